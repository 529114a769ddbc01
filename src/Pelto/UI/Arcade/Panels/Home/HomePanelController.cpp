#include "Pelto/UI/Arcade/Panels/Home/HomePanelController.h"

#include "Pelto/UI/Arcade/Headers/HeaderControllers.h"
#include "Pelto/UI/Arcade/Sections/HomeAccountSettingsSection.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

using namespace Sections;

HomePanelController::HomePanelController(ArcadeFactoryStack& stack, std::optional<ArcadePanelType> openPanelRequest)
    : PanelControllerBase(stack, ArcadePanelType::Home, "panel_home"), _openPanelRequest(openPanelRequest) {
    UseHeader(std::make_shared<HomeHeaderController>(PanelStackingAnimation(), stack, CloseAction()));
    _cards.accountSettings = std::make_shared<HomeAccountSettingsSectionController>(stack);
}

void HomePanelController::PanelHasShown() {
    if (const auto request = std::exchange(_openPanelRequest, std::nullopt)) Stack().OpenRequestedPanel(*request);
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
