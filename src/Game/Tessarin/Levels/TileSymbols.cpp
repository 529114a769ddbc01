/*
 * Translates between the short symbols of level files and tile values, both ways from the same
 * strings. A character's position in its string is the value of the enumeration member, so Read
 * searches and Write indexes. ParseTile tries the strings one after another, and SymbolOf picks
 * one by the type the tile holds. No first character stands in two strings, so the order of the
 * tries does not decide the result.
 */
#include "Game/Tessarin/Levels/TileSymbols.h"

#include "Game/Tessarin/Core/Overloaded.h"

namespace Orvak::Tessarin {
namespace {

constexpr std::string_view Empty = ".";

/// One character for each member of the enumeration, in its order.
template <class Enum>
constexpr std::string_view Symbols;
template <>
constexpr std::string_view Symbols<ColorBubbleType> = "KBNGOPVRWY";
template <>
constexpr std::string_view Symbols<RandomBubbleType> = "1234567890";
template <>
constexpr std::string_view Symbols<BlockerBubbleType> = "sivg";
template <>
constexpr std::string_view Symbols<BoosterBubbleType> = "bhc";
template <>
constexpr std::string_view Symbols<CollectableBubbleType> = "f";
template <>
constexpr std::string_view Symbols<CoverType> = " *~";

template <class Enum>
std::optional<Enum> Read(char symbol) {
    // The position becomes the value: 'N' is at 2 among the colours, and '0' is at 9 among the
    // random slots, after '9'.
    const auto index = Symbols<Enum>.find(symbol);
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<Enum>(index);
}

template <class Enum>
std::string Write(Enum value) {
    // A value just past its string gives an empty symbol and a larger one throws, so a new member
    // needs a character.
    return std::string(Symbols<Enum>.substr(static_cast<std::size_t>(value), 1));
}

} // namespace

std::optional<TileInfo> ParseTile(std::string_view symbol) {
    if (symbol == Empty) return TileInfo{};
    if (symbol.empty() || symbol.size() > 2) return std::nullopt;

    const auto cover = symbol.size() == 2 ? Read<CoverType>(symbol[1]) : CoverType::None;
    if (!cover) return std::nullopt;
    if (const auto color = Read<ColorBubbleType>(symbol[0])) return BubbleTileInfo{*color, *cover};
    if (const auto slot = Read<RandomBubbleType>(symbol[0])) return RandomBubbleTileInfo{*slot, *cover};

    // Only colours and random slots take a cover: "R*" has been returned by now, while "s*" ends
    // here.
    if (cover != CoverType::None) return std::nullopt;
    if (const auto blocker = Read<BlockerBubbleType>(symbol[0])) return BlockerTileInfo{*blocker};
    if (const auto booster = Read<BoosterBubbleType>(symbol[0])) return BoosterTileInfo{*booster};
    if (const auto collectable = Read<CollectableBubbleType>(symbol[0])) return CollectableTileInfo{*collectable};
    return std::nullopt;
}

std::string SymbolOf(const TileInfo& tile) {
    return Match(
        tile, [](std::monostate) { return std::string(Empty); },
        [](BlockerTileInfo blocker) { return Write(blocker.BubbleType); },
        [](BoosterTileInfo booster) { return Write(booster.BubbleType); },
        [](CollectableTileInfo collectable) { return Write(collectable.Type); },
        [](const auto& colored) {
            return Write(colored.Type) + (colored.CoverType == CoverType::None ? "" : Write(colored.CoverType));
        });
}

} // namespace Orvak::Tessarin
