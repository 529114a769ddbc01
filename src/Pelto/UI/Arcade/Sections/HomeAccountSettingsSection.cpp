/*
 * Builds a single menu row that opens the account panel when tapped. Its text is fixed when the
 * row is built, so no label ref or binding is needed.
 */
#include "Pelto/UI/Arcade/Sections/HomeAccountSettingsSection.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

void HomeAccountSettingsSection::Build() {
    const Ui::Node row = Theme::MenuRow({
        .icon = "Settings",
        .color = Theme::MutedInk,
        .title = Tr("home_panel.account_settings"),
        .onTap = Call(&HomeAccountSettingsSectionController::OpenAccountPanel),
    });
    Ui::Build(*this, row.Named("AccountSettingsRow"));
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
