/*
 * Plain value types that carry inventory data from JSON to the rest of the program. Each is filled
 * in one go by its static FromJson and has no link back to the JSON afterwards. What may be absent
 * is optional, what must be there is a plain member, and numbers start at zero. The source file
 * fills most of them by position, so reordering members here means changing it as well.
 */
#pragma once

#include "Pelto/Avatar/Models/AvatarItems.h"

#include <vector>

namespace Orvak {
// A declaration is enough, since the records take the JSON only by reference.
class Dynamic;
}

/// The records of the inventory API and of the packaged catalogue. In their JSON an absent member reads as empty, and
/// one of the wrong type throws.
namespace Orvak::Pelto::Avatar {

/// An item as the shop sells it.
template <class Item>
struct Premium : Item {
    std::int64_t priceCubes = 0;
    std::int64_t orderInShop = 0;

    // IsValid is inherited from the item and ignores both shop fields, so an item with price 0 can
    // still be valid.
    static Premium FromJson(const Dynamic& json);
};

using PremiumScreenMetadata = Premium<ScreenMetadata>;
using PremiumColorPaletteMetadata = Premium<ColorPaletteMetadata>;

struct CurrentAvatarCategories {
    std::optional<BodyMetadata> body;
    std::optional<ScreenMetadata> screen;
    std::optional<ColorPaletteMetadata> colorPalette;

    static CurrentAvatarCategories FromJson(const Dynamic& json);
    // Copies the items. With one missing, the result is returned all the same, but its IsValid is
    // false.
    [[nodiscard]] CombinedMetadata Combined() const { return {body, screen, colorPalette}; }
};

/// What one spin has won. All three are required.
struct SpinInventoryMetadata {
    // Being present does not make an item valid: its id, rarity or components may still be empty.
    BodyMetadata body;
    ScreenMetadata screen;
    ColorPaletteMetadata colorPalette;

    static SpinInventoryMetadata FromJson(const Dynamic& json);
};

// Inherits Combined(), so a bundle can be shown like any avatar. Its own FromJson hides the
// base's, which would leave the price out.
struct DailyAvatarBundleMetadata : CurrentAvatarCategories {
    std::int64_t priceCubes = 0;

    static DailyAvatarBundleMetadata FromJson(const Dynamic& json);
};

struct DailyAvatarBundles {
    // Each place is optional by itself, so a later bundle can be set while an earlier one is not.
    std::optional<DailyAvatarBundleMetadata> firstBundle;
    std::optional<DailyAvatarBundleMetadata> secondBundle;
    std::optional<DailyAvatarBundleMetadata> thirdBundle;
};

struct DailyAvatarOfferMetadata {
    std::int64_t expiresAt = 0; ///< Unix milliseconds.
    DailyAvatarBundles bundles;

    static DailyAvatarOfferMetadata FromJson(const Dynamic& json);
};

struct AvatarOffersMetadata {
    std::int64_t avatarSpinPriceCubes = 0;
    std::vector<PremiumScreenMetadata> screens;
    std::vector<PremiumColorPaletteMetadata> colorPalettes;
    // Empty if the shop has no daily offer, which is different from an offer whose bundles are all
    // missing.
    std::optional<DailyAvatarOfferMetadata> dailyAvatarOffer;

    static AvatarOffersMetadata FromJson(const Dynamic& json);
};

struct InitialInventoryBodies {
    std::optional<BodyMetadata> initialBody1;
    std::optional<BodyMetadata> initialBody2;
    std::optional<BodyMetadata> initialBody3;
};

struct InitialInventoryScreens {
    std::optional<ScreenMetadata> initialScreen1;
};

struct InitialInventoryColorPalettes {
    std::optional<ColorPaletteMetadata> initialColorPalette1;
    std::optional<ColorPaletteMetadata> initialColorPalette2;
    std::optional<ColorPaletteMetadata> initialColorPalette3;
};

// Mirrors the nesting of the "avatars" object, where each category holds named entries and not a
// list.
struct InitialInventoryCategories {
    InitialInventoryBodies bodies;
    InitialInventoryScreens screens;
    InitialInventoryColorPalettes colorPalettes;
};

/// What a new player starts with.
struct InitialInventoryMetadata {
    InitialInventoryCategories avatars;
    std::int64_t initialCubes = 0;
    std::int64_t initialAvatarSpins = 0;

    static InitialInventoryMetadata FromJson(const Dynamic& json);
};

/// The catalogue of all that the slot machine can give.
struct GeneratedInventoryMetadata {
    std::vector<BodyMetadata> bodies;
    std::vector<ScreenMetadata> screens;
    std::vector<ColorPaletteMetadata> colorPalettes;

    static GeneratedInventoryMetadata FromJson(const Dynamic& json);
};

// Nothing here checks that the four values add up to a whole; a rarity missing from the JSON reads
// as 0.
struct AvatarRarityProbabilityMetadata {
    double common = 0;
    double rare = 0;
    double epic = 0;
    double legendary = 0;
};

struct AvatarRulesOddsMetadata {
    std::int64_t totalNumberOfBodies = 0;
    std::int64_t totalNumberOfScreens = 0;
    std::int64_t totalNumberOfColorPalettes = 0;
    AvatarRarityProbabilityMetadata bodyProbability;
    AvatarRarityProbabilityMetadata screenProbability;
    AvatarRarityProbabilityMetadata colorPaletteProbability;
    // Single numbers for each category, unlike the groups above, which are split by rarity.
    double newBodyProbability = 0;
    double newScreenProbability = 0;
    double newColorPaletteProbability = 0;

    static AvatarRulesOddsMetadata FromJson(const Dynamic& json);
};

struct ClaimVipBonusCubesMetadata {
    // Also 0 if the answer does not name an amount.
    std::int64_t claimedCubes = 0;

    static ClaimVipBonusCubesMetadata FromJson(const Dynamic& json);
};

} // namespace Orvak::Pelto::Avatar
