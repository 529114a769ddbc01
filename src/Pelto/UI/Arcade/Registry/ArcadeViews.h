#pragma once

#include "Pelto/UI/Binding/ViewFactory.h"

namespace Orvak::Pelto::UI::Arcade {

class FooterComponentControllerBase;
class HeaderComponentControllerBase;
class PanelControllerBase;

/// Which view shows which controller. Each feature adds its own, in the file that also opens its panels.
struct ArcadeViews {
    ViewFactory<PanelControllerBase> panels;
    ViewFactory<HeaderComponentControllerBase> headers;
    ViewFactory<FooterComponentControllerBase> footers;
};

void AddAccountViews(ArcadeViews& views);
void AddAvatarViews(ArcadeViews& views);
void AddBoostViews(ArcadeViews& views);
void AddDuelViews(ArcadeViews& views);
void AddHomeViews(ArcadeViews& views);
void AddLeagueViews(ArcadeViews& views);
void AddPrizeViews(ArcadeViews& views);
void AddStoreViews(ArcadeViews& views);

// Each gives the new view's object. A controller of an unknown type is logged, and gives null.
namespace PanelsFactory {
Engine::Object* CreatePanel(const std::shared_ptr<PanelControllerBase>& controller, Engine::Object& container);
}
namespace HeaderComponentsFactory {
Engine::Object* CreateHeaderComponent(
    const std::shared_ptr<HeaderComponentControllerBase>& controller, Engine::Object& container);
}
namespace FooterComponentsFactory {
Engine::Object* CreateFooterComponent(
    const std::shared_ptr<FooterComponentControllerBase>& controller, Engine::Object& container);
}

} // namespace Orvak::Pelto::UI::Arcade
