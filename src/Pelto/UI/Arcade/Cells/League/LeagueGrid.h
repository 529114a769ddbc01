#pragma once

#include "Pelto/League/Models/DailyGroupAttempt.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// A day's nine attempts at a glance, a column for each period: a block for a score, and otherwise a dot.
class LeagueGrid final : public View {
public:
    explicit LeagueGrid(float side) : _side(side) {}

    /// Anything but nine states gives the defaults.
    void SetData(const League::AttemptGrid& states);
    void SetDefaults();

private:
    void Build() override;

    float _side;
    std::array<Ui::ShapeRef, League::DailyGroupAttempt::PerDay> _gridImages;
};

} // namespace Orvak::Pelto::UI::Arcade
