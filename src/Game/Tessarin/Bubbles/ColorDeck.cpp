/*
 * Deals from the back of a vector and puts each dealt card back in, so dealing never shrinks the
 * deck.
 */
#include "Game/Tessarin/Bubbles/ColorDeck.h"

#include "Base/Random.h"

#include <algorithm>

namespace Orvak::Tessarin {

void ColorDeck::Include(std::span<const ColorBubbleType> colors) {
    for (const ColorBubbleType color : colors) {
        if (std::ranges::count(_cards, color) > 0) continue;
        for (int i = 0; i < CardsOfSameColorInDeck; ++i) {
            _cards.insert(_cards.begin() + Random::Shared().Range(0, static_cast<int>(_cards.size()) + 1), color);
        }
    }
}

void ColorDeck::KeepOnly(std::span<const ColorBubbleType> colors) {
    std::erase_if(_cards, [colors](ColorBubbleType card) { return std::ranges::count(colors, card) == 0; });
}

ColorBubbleType ColorDeck::Deal() {
    const ColorBubbleType card = _cards.at(_cards.size() - 1);
    // The bound uses the size before the pop: with 6 cards it is 3, so the card lands near the
    // front and other cards come first.
    const int index = Random::Shared().Range(0, static_cast<int>(_cards.size()) / 2);
    _cards.pop_back();
    _cards.insert(_cards.begin() + index, card);
    return card;
}

} // namespace Orvak::Tessarin
