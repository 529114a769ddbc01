#pragma once

#include "Base/Dynamic.h"

#include <array>

namespace Orvak {
class Random;
}

/// The avatar items that the backend can give, which are those of the game's packaged catalogue.
namespace Orvak::Sandbox::AvatarCatalogue {

/// How one kind of item is named on the wire.
struct Kind {
    const char* one;    ///< As a member of an avatar.
    const char* many;   ///< As a list of the catalogue, the shop or an inventory.
    const char* titled; ///< Inside a longer name.
    const char* titledMany;
};

inline constexpr Kind Bodies{"body", "bodies", "Body", "Bodies"};
inline constexpr Kind Screens{"screen", "screens", "Screen", "Screens"};
inline constexpr Kind ColorPalettes{"colorPalette", "colorPalettes", "ColorPalette", "ColorPalettes"};
inline constexpr std::array Kinds{Bodies, Screens, ColorPalettes};

const DynamicList& Items(const Kind& kind);
DynamicList ItemsOfRarity(const Kind& kind, std::string_view rarity);
/// A copy of the item with that id, or null.
Dynamic FindItem(const DynamicList& items, std::string_view id);

/// Picks a rarity by the published odds, then any item of it.
Dynamic Draw(const Kind& kind, Random& random);
/// The chance that `Draw` gives an item whose id is not a key of `owned`.
double ChanceOfNewItem(const Kind& kind, const DynamicMap& owned);

/// A record of "body", "screen" and "colorPalette", as a spin would give it.
Dynamic RandomAvatar(Random& random);

} // namespace Orvak::Sandbox::AvatarCatalogue
