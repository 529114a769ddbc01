/*
 * Shows three links for help above the draw's legal text. The help part depends on whether the
 * game has jackpots, while the legal text is shown either way. That choice is made once per
 * accepted controller, from plain config values rather than observed data.
 */
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawHelpSection.h"

#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"

namespace Orvak::Pelto::UI::Arcade::Sections {
namespace {

// Builds one tappable card with an icon above its name. nameKey is a translation key, not the text
// itself, and open is moved into the card as its tap handler.
Ui::Node Link(std::string_view icon, Color color, std::string_view nameKey, std::function<void()> open) {
    const Ui::Nodes parts{Theme::IconBadge(icon, color), Theme::Centered(Tr(nameKey), Theme::Strong.WithSize(13))};
    return Theme::Card(Ui::Column{.gap = Theme::SmallGap, .children = parts})
        .Padding(Theme::Gap)
        .OnTap(std::move(open));
}

} // namespace

bool DailyDrawHelpSectionController::HasJackpots() const {
    return _config.HasJackpots();
}

void DailyDrawHelpSectionController::OpenDiscord() const {
    SupportUtility::OpenDiscord(_config.DiscordSupportUrl());
}

void DailyDrawHelpSection::Build() {
    // Two links call static helpers directly. Discord goes through the controller, because its
    // address comes from the config.
    const Ui::Nodes links{
        Link("Friends", Theme::Accent, "daily_draw_panel.telegram", SupportUtility::OpenTelegram),
        Link("Chat", PeltoSwatch::IndigoLight80, "daily_draw_panel.discord",
            Call(&DailyDrawHelpSectionController::OpenDiscord)),
        Link("Bell", PeltoSwatch::BlueLight60, "daily_draw_panel.twitter", SupportUtility::OpenTwitter),
    };
    const Ui::Nodes help{
        SectionTitle(Tr("daily_draw_panel.help_title")), Ui::Grid{.columns = 3, .gap = Theme::Gap, .children = links}};
    Ui::Build(*this, Ui::Column{
                         .gap = Theme::Gutter,
                         .children =
                             {
                                 Ui::Column{.gap = Theme::Gap, .children = help}.Ref(&_helpContainer),
                                 Theme::Centered(PeltoStrings::PrizeLegalText(), Theme::Caption),
                             },
                     });
}

void DailyDrawHelpSection::Setup(std::shared_ptr<DailyDrawHelpSectionController> controller) {
    // Only the help column carries this ref, so a game without jackpots loses the links but keeps
    // the legal text below them.
    if (Rebind(std::move(controller))) _helpContainer->SetActive(Controller().HasJackpots());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
