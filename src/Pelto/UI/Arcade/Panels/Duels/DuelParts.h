#pragma once

#include "Engine/Ui/Ui.h"

namespace Orvak::Pelto::UI::Arcade {

struct DuelReward {
    std::optional<std::int64_t> bolts; ///< None for the loser.
    std::int64_t xp = 0;
};

/// A card with what one side gets.
struct DuelPrize {
    [[nodiscard]] Ui::Node Describe(std::string title, Color titleColor);
    void Show(const DuelReward& reward) const;

    Ui::ObjectRef boltsContainer;
    Ui::LabelRef bolts;
    Ui::LabelRef xp;
};

Ui::Node DuelHeading(std::string title, std::string subtitle);

/// A card with a caption and a number of bolts.
Ui::Node EntryFeeCard(std::string title, Ui::LabelRef* titleRef, Ui::LabelRef* amount);

/// Keeps what stands at the bottom of a panel as wide as its cards.
Ui::Node DuelFooter(const Ui::Node& content);

} // namespace Orvak::Pelto::UI::Arcade
