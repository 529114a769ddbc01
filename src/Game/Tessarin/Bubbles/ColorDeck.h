#pragma once

#include "Game/Tessarin/Levels/BubbleTypes.h"

#include <span>
#include <vector>

namespace Orvak::Tessarin {

/// The cards from which the launcher's colours are dealt.
class ColorDeck final {
public:
    static constexpr int CardsOfSameColorInDeck = 3;

    /// The last card is dealt next.
    [[nodiscard]] const std::vector<ColorBubbleType>& Cards() const { return _cards; }

    /// Shuffles in cards of each of the colours that has none yet.
    void Include(std::span<const ColorBubbleType> colors);
    void KeepOnly(std::span<const ColorBubbleType> colors);
    /// Leaves exactly these cards.
    void Fill(std::span<const ColorBubbleType> colors) { _cards.assign(colors.begin(), colors.end()); }

    /// The dealt card returns into the far half of the deck, which must not be empty.
    ColorBubbleType Deal();

private:
    std::vector<ColorBubbleType> _cards;
};

} // namespace Orvak::Tessarin
