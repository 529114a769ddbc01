#pragma once

#include <memory>

namespace Orvak::Engine {
class Object;
}

namespace Orvak::Pelto::UI {

class LeaguePageControllerBase;

namespace LeaguePageFactory {
/// Ignores a page of no known kind.
void CreatePage(const std::shared_ptr<LeaguePageControllerBase>& controller, Engine::Object& parent);
} // namespace LeaguePageFactory

} // namespace Orvak::Pelto::UI
