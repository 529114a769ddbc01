/*
 * Builds a Nostr key card, the row for deleting the account and a debug section, and binds what is
 * seen to the controller. Build stores the refs, and BindContents needs them filled. The key card
 * switches between having a key and having none, and the Nostr and debug sections can each vanish
 * together with their titles.
 */
#include "Pelto/UI/Arcade/Panels/Account/SettingsPanel.h"

#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

using Controller = SettingsPanelController;

void SettingsPanel::Build() {
    // The key and the hint for a missing one share this column, and BindContents shows one at a
    // time.
    const Ui::Nodes key{
        Ui::Label{.text = Tr("settings_panel.nostr_pubkey_title"), .style = Theme::Caption},
        Ui::Label{.ref = &_nostrPubkeyLabel, .style = Theme::Strong, .maxLines = 1, .markup = false}.Named(
            "NostrPubkeyLabel"),
        Ui::Label{.text = Tr("settings_panel.nostr_pubkey_empty"), .style = Theme::Muted}
            .Ref(&_noNostrPubkeyLabel)
            .Named("NoNostrPubkey"),
    };
    // The copy button has a ref because it is hidden when there is no key to copy. The edit button
    // has none and stays, so that a first key can be entered.
    const Ui::Node nostr = Theme::Card(Ui::Row{
        .gap = Theme::Gap,
        .children =
            {
                Theme::IconBadge("Key", PeltoSwatch::BrandPurple),
                Ui::Column{.gap = 2, .children = key}.Grow(),
                Theme::IconButton("Copy", Call(&Controller::CopyNostrPubkey))
                    .Ref(&_copyNostrPubkeyButton)
                    .Named("CopyNostrPubkey"),
                Theme::IconButton("Edit", Call(&Controller::EditNostrPubkey)).Named("EditNostrPubkey"),
            },
    });
    const Ui::Node debugger = Theme::MenuRow({.icon = "Gamepad",
                                                 .color = Theme::MutedInk,
                                                 .title = Tr("settings_panel.ad_mediations"),
                                                 .onTap = Call(&Controller::ShowAdMediations)})
                                  .Ref(&_adMediationButton)
                                  .Named("AdMediations");
    // In the Nostr and debug sections the title and the content share one column with one ref, so
    // hiding the section leaves no title behind. The account section is not switched and needs no
    // ref.
    BuildPanel({
        .name = "SettingsPanel",
        .background = TopGlow(PeltoSwatch::BrandBlue),
        .contents =
            {
                Ui::Column{
                    .gap = Theme::Gap,
                    .children = {SectionTitle(Tr("settings_panel.nostr_title")), nostr.Named("NostrPubkey")},
                }
                    .Ref(&_nostrPubkeyContainer),
                SectionTitle(Tr("settings_panel.account_title")),
                Theme::MenuRow({.icon = "Trash",
                                   .color = Theme::Bad,
                                   .title = Tr("settings_panel.delete_account"),
                                   .subtitle = Tr("settings_panel.delete_account_subtitle"),
                                   .onTap = Call(&Controller::DeleteAccount)})
                    .Named("DeleteAccount"),
                Ui::Column{.gap = Theme::Gap, .children = {SectionTitle(Tr("settings_panel.debug_title")), debugger}}
                    .Ref(&_debugContainer)
                    .Named("Debug"),
            },
    });
}

void SettingsPanel::BindContents() {
    BindActive(_nostrPubkeyContainer, Controller().NostrPubkeyActive());
    Bind(_nostrPubkeyLabel, Controller().NostrPubkey());
    // One condition drives three parts: any key shows the label and the copy button and hides the
    // hint, and an empty one does the reverse.
    const IObservable<bool> hasKey =
        Controller().NostrPubkey().Map([](const std::string& key) { return !key.empty(); });
    BindActive(_nostrPubkeyLabel, hasKey);
    BindActive(_copyNostrPubkeyButton, hasKey);
    BindInactive(_noNostrPubkeyLabel, hasKey);
    // Both conditions rest on the same ability, so the row shows whenever its section does.
    BindActive(_debugContainer, Controller().ShowDebugSection());
    BindActive(_adMediationButton, Controller().ShowAdMediationsButton());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
