/*
 * Draws one menu row whose button opens the game's Discord through the controller. Build creates
 * the whole card from fixed texts, so nothing needs binding when a controller is set.
 */
#include "Pelto/UI/Arcade/Sections/CommunitySection.h"

#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

void CommunitySectionController::OpenDiscord() const {
    // The address is read from the config at the tap. This is the game's own one, while the daily
    // draw's help section uses the support one.
    SupportUtility::OpenDiscord(_config.DiscordGameUrl());
}

void CommunitySection::Build() {
    const Ui::Node join = Theme::Button({.text = Tr("home_panel.community_button"),
                                            .small = true,
                                            .onTap = Call(&CommunitySectionController::OpenDiscord)})
                              .Named("CommunityButton");
    const Ui::Node row = Theme::MenuRow({
        .icon = "Chat",
        .color = PeltoSwatch::IndigoLight80,
        .title = Tr("home_panel.community_title"),
        .subtitle = Tr("home_panel.community_subtitle"),
        .trailing = join,
    });
    Ui::Build(*this, row.Named("CommunityCard"));
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
