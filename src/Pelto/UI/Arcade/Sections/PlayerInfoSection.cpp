/*
 * Draws the card with the player's portrait, greeting and balance, and connects it to the
 * controller. Build lays out the parts, of which several start as empty refs, and Setup binds them
 * once a controller is accepted. Taps on the portrait, the account button and the withdraw button
 * are routed to controller methods that open panels. The online state of payouts drives two parts
 * at once: the withdraw button and the offline notice.
 */
#include "Pelto/UI/Arcade/Sections/PlayerInfoSection.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Components/SatsHero.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

void PlayerInfoSection::Build() {
    // The notice has two refs: one for its text and one for the whole block, so that it can be
    // hidden together with its frame.
    const Ui::Nodes parts{Player(), Balance(), OfflinePayoutsNotice(&_offlinePayoutsLabel).Ref(&_offlinePayouts)};
    Ui::Build(*this, Ui::Column{.gap = Theme::Gap, .children = parts}.Named("PlayerCard"));
}

Ui::Node PlayerInfoSection::Portrait() {
    constexpr float Size = 64;
    // Both badges take the same corner and offset. The warning therefore comes after the edit
    // badge in the layers, to lie over it while it is active.
    const auto badge = [](std::string_view icon, Color color) {
        return Theme::Icon(icon, Theme::Ink, 24)
            .Padding(5)
            .Background({.color = color, .radius = Theme::Round})
            .Anchor(Ui::At::BottomRight, {5, -5});
    };
    // The order of the layers matters: the robot head lies at the bottom and serves as the picture
    // while the avatar renderer above it is inactive.
    const Ui::Nodes layers{
        Theme::Icon("RobotHead", Theme::FaintInk, Size)
            .Padding(Theme::Gap)
            .Background({.color = Theme::Hairline, .radius = 9}),
        Ui::Embed(&_avatarRenderer),
        badge("Edit", Theme::Accent),
        badge("Warning", Theme::Bad).Ref(&_editAvatarWarning).Named("EditAvatarWarning"),
    };
    return Ui::Box{.children = layers}
        .Size(Size)
        .OnTap(Call(&PlayerInfoSectionController::OpenAvatarProfilePanel))
        .Named("EditAvatar");
}

Ui::Node PlayerInfoSection::Player() {
    const Ui::Nodes texts{
        Ui::Label{.ref = &_playerNameLabel, .style = Theme::Title, .fit = true, .markup = false},
        Ui::Label{.ref = &_playerInfoSubtitle, .style = Theme::Muted},
    };
    const Ui::Node account = Theme::IconButton("User", Call(&PlayerInfoSectionController::OpenAccountPanel));
    return Ui::Row{
        .padding = {0, Theme::SmallGap},
        .gap = Theme::Gap,
        .children =
            {
                Portrait().Margin({0, 0, 4, 0}).Ref(&_avatarPlayerInfo),
                Ui::Column{.gap = 2, .children = texts}.Grow(),
                account.Background({.color = Theme::Hairline, .radius = Theme::Round}).Named("AccountButton"),
            },
    };
}

Ui::Node PlayerInfoSection::Balance() {
    const Ui::Nodes amount{
        Ui::Label{.text = Tr("home_panel.your_sats"), .style = Theme::Muted.WithSize(13)},
        Theme::Figure(Theme::Emblem::Sats, &_totalSatsLabel, Theme::Display.WithSize(30)),
    };
    const Ui::Node withdraw =
        StandardButton({.ref = &_prizeWithdrawButton, .onTap = Call(&PlayerInfoSectionController::OpenClaimPanel)});
    const Ui::Nodes parts{
        Ui::Column{.gap = 2, .children = amount}.Grow(), withdraw.Height(44).MinWidth(104).Named("Withdraw")};
    return Theme::Card(Ui::Row{.gap = Theme::Gap, .children = parts}, Theme::Raised, Theme::Surface);
}

void PlayerInfoSection::Setup(std::shared_ptr<PlayerInfoSectionController> controller) {
    // When Rebind returns false, the method ends here and no bindings are added.
    if (!Rebind(std::move(controller))) return;
    // HasAvatars is a plain bool read at this moment, so a later change shows only after another
    // Setup that gets past the check above. Without avatars the whole portrait is hidden, its tap
    // area included, and the renderer is not set up.
    _avatarPlayerInfo->SetActive(Controller().HasAvatars());
    if (Controller().HasAvatars()) {
        _avatarRenderer->Setup(Controller().AvatarPicture());
        // One flag drives both in opposite ways: with no avatar the renderer is hidden and the
        // warning shown, and otherwise the reverse.
        BindInactive(_avatarRenderer, Controller().AvatarIsNull());
        BindActive(_editAvatarWarning, Controller().AvatarIsNull());
    }
    Bind(_playerNameLabel, Controller().PlayerName());
    Bind(_playerInfoSubtitle, Controller().PlayerInfoSubtitle());
    Bind(_totalSatsLabel, Controller().TotalUnclaimedSats());
    // Visibility, enabled state and caption are three separate conditions. A player with prize
    // history but no earlier claim, while payouts are offline, sees the button with the claim
    // caption, disabled, and the notice below.
    BindActive(_prizeWithdrawButton, Controller().CanShowPrizesButton());
    _prizeWithdrawButton->BindEnabled(Controller().PayoutsOnline());
    Bind(_prizeWithdrawButton->Label(), Controller().HasPreviouslyClaimed().Map([](bool claimed) {
        return Tr(claimed ? "home_panel.my_prizes" : "home_panel.claim");
    }));
    // The same flag that enables the button hides the notice, so a disabled button comes with its
    // explanation.
    BindInactive(_offlinePayouts, Controller().PayoutsOnline());
    Bind(_offlinePayoutsLabel, Controller().DisabledPayoutsDescription());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
