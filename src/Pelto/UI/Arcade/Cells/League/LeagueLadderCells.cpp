/*
 * Shows the league ladder in two forms: a badge that is only the league's icon, and a table row
 * with icon, name and number. The controllers are snapshots, read once from LeagueDisplay, and the
 * cells copy them in Setup. A later change of league therefore needs new controllers and another
 * Setup.
 */
#include "Pelto/UI/Arcade/Cells/League/LeagueLadderCells.h"

#include "Pelto/League/LeagueDisplay.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

using namespace League;

LeagueBadgeCellController::LeagueBadgeCellController(
    const LeagueService& service, const LeagueConfig& league, bool isCurrent) {
    const LeagueDisplay display = LeagueDisplay::Of(service, league);
    LeagueIcon = display.Sprite(LeagueIconType::Outline).Value();
    // Only the tint depends on isCurrent; the outline sprite is the same either way.
    BadgeColor = isCurrent ? display.LeagueColor().Value() : PeltoSwatch::Lighten80;
}

void LeagueBadgeCell::Build() {
    Ui::Build(*this, Ui::Image{.ref = &_badgeIcon}.Size(20));
}

void LeagueBadgeCell::Setup(const LeagueBadgeCellController& controller) {
    _badgeIcon->SetSprite(controller.LeagueIcon);
    _badgeIcon->SetColor(controller.BadgeColor);
}

// The current league is found by its DisplayId, while the number is looked up by LeagueId. If no
// league matches currentDisplayId, no row is marked, and an empty ladder gives an empty table.
LeagueTable LeagueAboutCellController::CreateTable(
    const LeagueService& service, const LeaguesConfiguration& ladder, const std::string& currentDisplayId) {
    LeagueTable rows;
    for (const LeagueConfig& league : ladder.ConfigurationReverseOrder()) {
        const LeagueDisplay display = LeagueDisplay::Of(service, league);
        // Designated initialisers must follow the order in which the struct declares its fields.
        rows.push_back({
            .LeagueName = display.Name().Value(),
            .LeagueNumber = LeagueNumberText(ladder.LeagueNumberForId(league.LeagueId)),
            .LeagueColor = display.LeagueColor().Value(),
            .LeagueIcon = display.Sprite(LeagueIconType::Outline).Value(),
            .IsCurrentLeague = league.DisplayId == currentDisplayId,
        });
    }
    return rows;
}

void LeagueAboutCell::Build() {
    // The background is part of each row, and Setup switches it on for the current league.
    const Ui::Nodes row{
        Ui::Shape{.ref = &_background, .style = {.color = Theme::Hairline, .radius = Theme::SmallRadius}}.Fill(),
        Ui::Image{.ref = &_leagueIcon}.Size(28),
        Ui::Label{.ref = &_nameLabel, .style = Theme::Amount, .maxLines = 1}.Grow(),
        Ui::Label{.ref = &_numberLabel, .style = Theme::Muted},
    };
    Ui::Build(*this, Ui::Row{.padding = {Theme::Gap, 8}, .gap = Theme::Gap, .children = row});
}

// Sets the highlight and the number's colour in both cases, so a cell that showed the current
// league can take another row without keeping its look.
void LeagueAboutCell::Setup(const LeagueAboutCellController& controller) {
    _background->Owner().SetActive(controller.IsCurrentLeague);
    _leagueIcon->SetSprite(controller.LeagueIcon);
    _leagueIcon->SetColor(controller.LeagueColor);
    _nameLabel->SetText(controller.LeagueName);
    _numberLabel->SetText(controller.LeagueNumber);
    _numberLabel->SetColor(controller.IsCurrentLeague ? PeltoSwatch::GreyWhite : PeltoSwatch::Lighten60);
}

} // namespace Orvak::Pelto::UI::Arcade
