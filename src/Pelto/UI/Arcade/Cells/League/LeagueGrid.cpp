/*
 * Draws a day's attempts as a small square of three columns, telling the states apart by colour,
 * size and roundness. Build creates the shapes and gives them the default look; SetData only
 * restyles them, so it needs a built grid.
 */
#include "Pelto/UI/Arcade/Cells/League/LeagueGrid.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

using League::AttemptState;

Color ColorOf(AttemptState state) {
    switch (state) {
    case AttemptState::Available: return PeltoSwatch::GreyWhite;
    case AttemptState::Missed: return PeltoSwatch::BrandPink;
    case AttemptState::ScorePosted: return PeltoSwatch::BrandGreen;
    case AttemptState::BlockedByTime: break;
    }
    return PeltoSwatch::Grey60;
}

} // namespace

void LeagueGrid::Build() {
    // A side of 28 gives a gap of 2 and cells of (28 - 4) / 3 = 8, which add up to 28 again.
    const float gap = _side / 14;
    std::vector<Ui::Column> periods(3, {.gap = gap});
    for (std::size_t index = 0; index < _gridImages.size(); ++index) {
        // Fills a column before starting the next: indexes 0 to 2 go to the first, 3 to 5 to the
        // second.
        periods[index / 3].children.push_back(Ui::Shape{.ref = &_gridImages[index]}.Size((_side - 2 * gap) / 3));
    }
    Ui::Build(*this, Ui::Row{.gap = gap, .children = {periods.begin(), periods.end()}}.Size(_side));
    SetDefaults();
}

void LeagueGrid::SetData(const League::AttemptGrid& states) {
    // SetDefaults calls back with exactly the right count, so the two methods cannot call each
    // other endlessly.
    if (states.size() != _gridImages.size()) return SetDefaults();
    for (std::size_t index = 0; index < states.size(); ++index) {
        const bool isBlock = states[index] == AttemptState::ScorePosted;
        _gridImages[index]->SetStyle({.color = ColorOf(states[index]), .radius = isBlock ? _side / 14 : Theme::Round});
        _gridImages[index]->Owner().SetScale(isBlock ? 1 : 0.6f);
    }
}

void LeagueGrid::SetDefaults() {
    SetData(League::AttemptGrid(_gridImages.size(), AttemptState::BlockedByTime));
}

} // namespace Orvak::Pelto::UI::Arcade
