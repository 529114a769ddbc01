#pragma once

#include "Base/Geometry.h"

#include <string>

namespace Orvak::Engine {
class Picture;
}

namespace Orvak::Pelto {

/// The system's share sheet, which on Android is not anchored to the tap. Elsewhere nothing happens.
namespace SharePlugin {

void ShareMessage(const std::string& message, Vec2 tapPosition = {});
void ShareImage(const Engine::Picture& texture, const std::string& message, Vec2 tapPosition = {});

} // namespace SharePlugin

} // namespace Orvak::Pelto
