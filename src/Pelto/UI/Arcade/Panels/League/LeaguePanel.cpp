/*
 * Shows the league with its data, leaderboard and attempts, under a header that can offer VIP. The
 * metadata given to the controller decides how the panel is left: either by the back button in the
 * header or by the start button in the footer. The header only reports a tap on its VIP button,
 * and the panel's controller answers by opening the subscription panel. Starting asks the league
 * service for the first attempt's popup and then leaves the panel.
 */
#include "Pelto/UI/Arcade/Panels/League/LeaguePanel.h"

#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Sections/League/LeagueAttemptSection.h"
#include "Pelto/UI/Arcade/Sections/League/LeagueDataSection.h"
#include "Pelto/UI/Arcade/Sections/League/LeagueLeaderboardSection.h"
#include "Pelto/UI/InterfaceConstants.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

using namespace Sections;

void LeagueHeaderComponent::Build() {
    const Ui::Node getVip = Theme::Button({
        .ref = &_vipButton,
        .text = Tr("league_panel.get_vip"),
        .kind = Theme::ButtonKind::Premium,
        .small = true,
        .onTap = Call(&LeagueHeaderComponentController::GetVip),
    });
    BuildBar(HeaderTitle(Tr("league_panel.title")), getVip);
}

void LeagueHeaderComponent::BindContents() {
    // The button is looked up by name and the result used at once, so the bar must hold an object
    // called "Back". The flag is a plain bool, so this is settled once.
    Owner().Find("Back")->SetActive(Controller().ShowBackButton());
    BindActive(_vipButton, Controller().CanPurchaseVip());
}

LeaguePanelController::LeaguePanelController(ArcadeFactoryStack& stack, LeaguePanelMetadata metadata)
    : PanelControllerBase(stack, ArcadePanelType::League, "panel_league"),
      _metadata(metadata),
      _leaderboardSection(std::make_shared<LeagueLeaderboardSectionController>(stack)),
      _attemptSection(std::make_shared<LeagueAttemptSectionController>(stack)) {
    const auto header = std::make_shared<LeagueHeaderComponentController>(
        Services().LeagueService().HasGameVip(), !metadata.ShowStartButton, HeaderComponentFader());
    // The handler captures `this`, so the subscription is tied to a group that belongs to this
    // controller.
    header->GetVipTrigger().Subscribe([this] { Stack().OpenSubscriptionPanel(); }).AddTo(_subscriptionGroup);
    UseCustomHeader(header);
}

void LeaguePanelController::StartLeaguesAndForceClosePanel() {
    // A tap that arrives while the panel is already closing is ignored. Without this, it would ask
    // for the popup again and leave a second time.
    if (IsClosing()) return;
    Services().LeagueService().RequestStartFirstAttemptPopup(_metadata.JustJoinedLeagues);
    LeaveToPlay();
}

void LeaguePanel::Build() {
    const Ui::Node start = Theme::Button({
        .text = Tr("league_panel.start"),
        .onTap = Call(&LeaguePanelController::StartLeaguesAndForceClosePanel),
    });
    const Ui::Node fitted = start.Grow().MaxWidth(InterfaceConstants::MainPanelWidth);
    BuildPanel({
        .name = "LeaguePanel",
        .gap = Theme::SmallGap,
        .footer =
            Ui::Row{.padding = Theme::Gutter, .justify = Ui::Justify::Center, .children = {fitted}}.Ref(&_panelFooter),
    });
}

void LeaguePanel::BindContents() {
    // The whole footer is switched and not just the button, so its padding goes as well.
    _panelFooter->SetActive(Controller().ShowStartButton());
    // This section's controller is made here, while the other two come from the panel's
    // controller, which made them in its constructor.
    AddSection<LeagueDataSection>(LeagueDataSectionController(Controller().Services().LeagueService()));
    AddSection<LeagueLeaderboardSection>(Controller().LeaderboardSection());
    AddSection<LeagueAttemptSection>(Controller().AttemptSection());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
