/*
 * Lays out the forced update screen: a loading header above a title, a description and one button
 * that opens the store. Build leaves the description empty, because the game's name is only known
 * once Setup has a controller.
 */
#include "Pelto/UI/Loading/ForceUpdatePanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Loading/ForceUpdateController.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {

void ForceUpdatePanel::Build() {
    const Ui::Nodes content{
        Theme::Centered(Tr("force_update_panel.title"), Theme::Title),
        Theme::Centered({}, Theme::Muted, &_description).Margin({0, 0, 0, Theme::SmallGap}),
        Theme::Button({.text = Tr("force_update_panel.update"),
            .icon = Theme::Icon("Download"),
            .onTap = Call(&ForceUpdateController::OnOpenStoreClick)}),
    };
    Ui::Build(*this, _header.Above(content));
}

void ForceUpdatePanel::Setup(std::shared_ptr<ForceUpdateController> controller) {
    // Nothing is filled in when Rebind returns false.
    if (!Rebind(std::move(controller))) return;
    _header.Setup(Controller().LoadingHeaderController());
    _description->SetText(Tr("force_update_panel.description", {{"gameName", Controller().GameName()}}));
}

} // namespace Orvak::Pelto::UI
