#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Orvak::Tessarin {

enum class ColorBubbleType { Black, Blue, Brown, Green, Orange, Pink, Purple, Red, White, Yellow };

/// A colour slot, not a colour: each play of a level hands its colours to the slots in a new order.
enum class RandomBubbleType {
    Random1,
    Random2,
    Random3,
    Random4,
    Random5,
    Random6,
    Random7,
    Random8,
    Random9,
    Random10
};

enum class BlockerBubbleType { Stone, IronBubble, VoidBubble, StickyBubble };
enum class BoosterBubbleType { Bomb, HorizontalBomb, ColorBomb };
enum class CollectableBubbleType { Fish };
enum class CoverType { None, Ice, Cloud };

/// How many members an enumeration of this file has. Their values run from 0 without gaps.
template <class Enum>
inline constexpr std::size_t CountOf = 0;
template <>
inline constexpr std::size_t CountOf<ColorBubbleType> = 10;
template <>
inline constexpr std::size_t CountOf<RandomBubbleType> = 10;
template <>
inline constexpr std::size_t CountOf<BlockerBubbleType> = 4;
template <>
inline constexpr std::size_t CountOf<BoosterBubbleType> = 3;
template <>
inline constexpr std::size_t CountOf<CollectableBubbleType> = 1;
template <>
inline constexpr std::size_t CountOf<CoverType> = 3;

template <class Enum>
constexpr std::array<Enum, CountOf<Enum>> AllOf() {
    std::array<Enum, CountOf<Enum>> values{};
    for (std::size_t i = 0; i < CountOf<Enum>; ++i) values[i] = static_cast<Enum>(i);
    return values;
}

/// One value for every member of an enumeration.
template <class Enum, class T>
struct EnumMap {
    std::array<T, CountOf<Enum>> values{};

    constexpr T& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }
};

/// The lower-case name that level files and picture names use.
constexpr std::string_view NameOf(ColorBubbleType color) {
    constexpr EnumMap<ColorBubbleType, std::string_view> names{
        {"black", "blue", "brown", "green", "orange", "pink", "purple", "red", "white", "yellow"}};
    return names[color];
}

constexpr std::string_view NameOf(RandomBubbleType slot) {
    constexpr EnumMap<RandomBubbleType, std::string_view> names{{"random1", "random2", "random3", "random4", "random5",
        "random6", "random7", "random8", "random9", "random10"}};
    return names[slot];
}

/// The ids of the boosters that the player buys. They are also their keys in the save.
namespace PurchasableBoosterBubbleType {

inline constexpr std::string_view SuperAim = "superAim";
inline constexpr std::string_view RainbowBubble = "rainbowBubble";
inline constexpr std::string_view HorizontalBomb = "horizontalBomb";
inline constexpr std::string_view CircleBomb = "circleBomb";
inline constexpr std::array Values{SuperAim, RainbowBubble, HorizontalBomb, CircleBomb};

/// The position of `type` in `Values`, or -1.
constexpr int IndexOf(std::string_view type) {
    for (std::size_t i = 0; i < Values.size(); ++i) {
        if (Values[i] == type) return static_cast<int>(i);
    }
    return -1;
}

} // namespace PurchasableBoosterBubbleType

} // namespace Orvak::Tessarin
