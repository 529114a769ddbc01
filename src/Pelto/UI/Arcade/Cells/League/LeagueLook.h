#pragma once

#include "Engine/Ui/Ui.h"
#include "Pelto/League/Models/LeaguesConfiguration.h"

/// What the league's views share of their look.
namespace Orvak::Pelto::UI::Arcade::LeagueLook {

/// Paints `shape` as a card in a league's colour, dark enough for white text.
void PaintCard(Ui::ShapeWidget& shape, Color leagueColor);

/// Shows an arrow up, right or down; `bright` is for the player's own.
void PaintAction(Ui::ImageWidget& image, League::LeagueAction action, bool bright = true);

} // namespace Orvak::Pelto::UI::Arcade::LeagueLook
