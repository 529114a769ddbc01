/*
 * Lays out the account panel and ties it to its controller. Build makes the rows, cards and
 * buttons and stores refs to the parts that change later. BindContents uses those refs to set
 * texts and to show or hide rows, so it needs Build to have run. Taps go straight to controller
 * methods, and the panel itself holds nothing but the refs.
 */
#include "Pelto/UI/Arcade/Panels/Account/AccountPanel.h"

#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Arcade::Panels {
namespace {

using Controller = AccountPanelController;

// One icon serves several buttons, so each gets its own name: the "Copy" icon appears as
// CopyOrvakId, CopyVersion, CopySdkVersion and CopyUserId.
Ui::Node SmallIconButton(std::string_view icon, std::string name, std::function<void()> onTap) {
    return Theme::IconButton(icon, std::move(onTap)).Named(std::move(name));
}

/// A caption over a value that players may need to quote, with a button that copies it. The value reads no markup.
Ui::Node CopyLine(std::string caption, Ui::LabelRef* value, std::string name, std::function<void()> copy) {
    // One name makes both object names: "UserId" gives "UserIdLabel" here and "CopyUserId" for the
    // button below. The label starts without text, and BindContents fills it through the ref.
    const Ui::Nodes texts{
        Ui::Label{.text = std::move(caption), .style = Theme::Caption},
        Ui::Label{.ref = value, .style = Theme::Body, .maxLines = 1, .markup = false}.Named(name + "Label"),
    };
    return Ui::Row{
        .gap = Theme::SmallGap,
        .children = {Ui::Column{.gap = 2, .children = texts}.Grow(), SmallIconButton("Copy", "Copy" + name, copy)},
    };
}

Ui::Node LinkButton(std::string text, std::function<void()> onTap) {
    return Theme::Button({.text = std::move(text),
        .kind = Theme::ButtonKind::Secondary,
        .small = true,
        .icon = Theme::Icon("External", Theme::MutedInk, 16),
        .onTap = std::move(onTap)});
}

} // namespace

void AccountPanel::Build() {
    // The name is text that the player can change, so markup is off and tags in it show as typed.
    const Ui::Nodes playerId{
        Ui::Row{
            .gap = Theme::SmallGap,
            .children =
                {
                    Ui::Label{.text = Tr("account_panel.player_id"), .style = Theme::Caption}.Grow(),
                    SmallIconButton("Copy", "CopyOrvakId", Call(&Controller::CopyOrvakId)),
                    SmallIconButton("Edit", "RenameOrvakId", Call(&Controller::RenameOrvakId)),
                },
        },
        Ui::Label{.ref = &_orvakIdLabel, .style = Theme::Title, .maxLines = 1, .fit = true, .markup = false}.Named(
            "OrvakIdLabel"),
    };
    // The push row has no fixed title, as its text switches between enabling and disabling;
    // BindContents fills it through the title's ref. Rows with a `Ref` can be hidden as a whole,
    // while the prizes and advanced settings rows have none and stay.
    const Ui::Nodes account{
        Theme::MenuRow({.icon = "Bell",
                           .color = Theme::Accent,
                           .titleRef = &_pushNotificationButtonLabel,
                           .onTap = Call(&Controller::TogglePushNotifications)})
            .Named("PushNotifications"),
        Theme::MenuRow({.icon = "Shield",
                           .color = PeltoSwatch::IndigoLight80,
                           .title = Tr("account_panel.verify_on_discord"),
                           .onTap = Call(&Controller::VerifyOnDiscord)})
            .Ref(&_verifyOnDiscordButton)
            .Named("VerifyOnDiscord"),
        Theme::MenuRow({.icon = "Gift",
                           .color = Theme::Sats,
                           .title = Tr("account_panel.view_prizes"),
                           .onTap = Call(&Controller::ViewPrizes)})
            .Named("ViewPrizes"),
        Theme::MenuRow({.icon = "Crown",
                           .color = Theme::Vip,
                           .title = Tr("account_panel.manage_subscription"),
                           .onTap = Call(&Controller::ManageVipSubscription)})
            .Ref(&_manageSubscriptionButton)
            .Named("ManageSubscription"),
        Theme::MenuRow({.icon = "Refresh",
                           .color = Theme::Vip,
                           .title = Tr("account_panel.restore_purchases"),
                           .onTap = Call(&Controller::RestorePurchases)})
            .Ref(&_restorePurchasesButton)
            .Named("RestorePurchases"),
        Theme::MenuRow({.icon = "Settings",
                           .color = Theme::MutedInk,
                           .title = Tr("account_panel.advanced_settings"),
                           .onTap = Call(&Controller::OpenAdvancedSettings)})
            .Named("AdvancedSettings"),
    };
    // Static controller methods are passed as plain functions. OpenDiscord needs the controller,
    // whose core supplies the link, and so goes through `Call`; the rest of the panel keeps to the
    // same split.
    const Ui::Nodes community{
        LinkButton(Tr("account_panel.telegram"), &Controller::OpenTelegram),
        LinkButton(Tr("account_panel.discord"), Call(&Controller::OpenDiscord)),
        LinkButton(Tr("account_panel.twitter"), &Controller::OpenTwitter),
        LinkButton(Tr("account_panel.facebook"), &Controller::OpenFacebook),
    };
    // A function rather than a node, because the privacy row is needed twice, once in each legal
    // column, and each call makes a separate one.
    const auto privacy = [] {
        return Theme::MenuRow({.icon = "Lock",
            .color = Theme::MutedInk,
            .title = Tr("account_panel.privacy_policy"),
            .trailing = Theme::Icon("External", Theme::FaintInk, 20),
            .onTap = &Controller::OpenPrivacyPolicy});
    };
    const Ui::Nodes privacyAndTerms{
        privacy(),
        Theme::MenuRow({.icon = "Document",
                           .color = Theme::MutedInk,
                           .title = Tr("account_panel.terms_and_conditions"),
                           .onTap = Call(&Controller::ShowTermsAndConditions)})
            .Named("TermsAndConditions"),
    };
    const Ui::Nodes about{
        CopyLine(Tr("account_panel.version"), &_versionLabel, "Version", &Controller::CopyVersionNumber),
        Theme::Divider(),
        CopyLine(Tr("account_panel.sdk_version"), &_engineLabel, "SdkVersion", &Controller::CopyPeltoVersion),
        Theme::Divider(),
        CopyLine(Tr("account_panel.user_id"), &_userIdLabel, "UserId", Call(&Controller::CopyUserId)),
    };
    // Both legal columns are placed here, one after the other, and BindContents shows one of them.
    // The legal title needs no ref, since there is a privacy row in either column.
    BuildPanel({
        .name = "AccountPanel",
        .background = TopGlow(PeltoSwatch::BrandBlue),
        .contents =
            {
                Theme::Card(Ui::Column{.gap = 2, .children = playerId}).Named("PlayerIdCard"),
                Ui::Column{.gap = 8, .children = account},
                SectionTitle(Tr("account_panel.community_title")),
                Ui::Grid{.columns = 2, .gap = 8, .children = community}.Named("Community"),
                SectionTitle(Tr("account_panel.legal_title")),
                Ui::Column{.gap = 8, .children = privacyAndTerms}
                    .Ref(&_privacyAndTermsButtons)
                    .Named("PrivacyAndTerms"),
                Ui::Column{.children = {privacy()}}.Ref(&_privacyOnlyButtons).Named("PrivacyOnly"),
                SectionTitle(Tr("account_panel.about_title")),
                Theme::Card(Ui::Column{.gap = Theme::SmallGap, .children = about}),
                Theme::Button({.text = Tr("account_panel.sign_out"),
                                  .kind = Theme::ButtonKind::Secondary,
                                  .icon = Theme::Icon("SignOut", Theme::Bad, 20),
                                  .onTap = Call(&Controller::SignOutAccount)})
                    .Margin({0, Theme::Gap, 0, 0})
                    .Named("SignOut"),
            },
    });
}

// In these methods `Controller()` is the panel's accessor, not the alias that the `&Controller::`
// expressions in Build use.
void AccountPanel::BindContents() {
    Bind(_orvakIdLabel, Controller().OrvakId());
    // The label names what a tap will do, not the present state: with notifications enabled it
    // reads the text for disabling them.
    Bind(_pushNotificationButtonLabel, Controller().PushNotificationsEnabled().Map([](bool enabled) {
        return Tr(enabled ? "account_panel.disable_push_notifications" : "account_panel.enable_push_notifications");
    }));
    // A plain bool, set once here, unlike the bound rows below, which follow their observables.
    _verifyOnDiscordButton->SetActive(Controller().CanVerifyOnDiscord());
    BindActive(_manageSubscriptionButton, Controller().HasSubscription());
    BindActive(_restorePurchasesButton, Controller().CanRestorePurchases());
    // Both versions come as plain strings, not observables, so they are set and not bound.
    _versionLabel->SetText(Controller().VersionNumber());
    _engineLabel->SetText(Controller().EngineVersion());
    Bind(_userIdLabel, Controller().UserId());
    // The two conditions are opposites of one value, so one column is active at a time: a valid
    // tournament shows privacy and terms, an invalid one privacy alone. The terms belong to an
    // event, which is why they wait for a tournament.
    BindActive(_privacyAndTermsButtons, Controller().HasValidTournament());
    BindActive(_privacyOnlyButtons, Controller().HasInvalidTournament());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
