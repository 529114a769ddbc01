/*
 * Stores the odds and the counts of owned items, then turns them into sentences on request. The
 * text methods read these stored numbers alone, so RefreshWithInventory has to run again after a
 * change to the inventory or the odds.
 */
#include "Pelto/Avatar/AvatarRulesOdds.h"

#include "Base/Text.h"
#include "Pelto/Avatar/Models/AvatarInventoryData.h"

#include <cmath>
#include <fmt/format.h>

namespace Orvak::Pelto::Avatar {
namespace {

/// Rounds down, so that no chance is overstated.
std::string DoublePercentage(double value) {
    // Takes a fraction and keeps two decimals of the percentage: 0.12349 becomes 1234.9, is cut to
    // 1234 and prints as 12.34%.
    return fmt::format("{:.2f}%", std::floor(value * 10000) / 100);
}

// The numbered placeholders let one argument appear several times, so the argument order must
// match the numbers in the text: {0} is the singular and {1} the plural.
std::string DescribeOdds(std::string_view one, std::string_view many, std::size_t owned, std::int64_t total,
    double newProbability, const AvatarRarityProbabilityMetadata& probability) {
    return fmt::format("You currently possess {2} {1}. "
                       "Out of the {3} {1} available, your odds of winning a new {0} are {4}. "
                       "The odds of receiving a {0} from each rarity category are as follows:\n\n"
                       "Common: {5}\nRare: {6}\nEpic: {7}",
        one, many, owned, Text::Thousands(total), DoublePercentage(newProbability),
        DoublePercentage(probability.common), DoublePercentage(probability.rare), DoublePercentage(probability.epic));
}

} // namespace

void AvatarRulesOdds::RefreshWithInventory(
    const AvatarInventoryData& inventoryData, const std::optional<AvatarRulesOddsMetadata>& rulesOddsMetadata) {
    // Without metadata the odds go back to their defaults, so figures from an earlier refresh do
    // not linger.
    _odds = rulesOddsMetadata.value_or(AvatarRulesOddsMetadata{});
    _currentBodiesCount = inventoryData.Bodies().size();
    _currentScreensCount = inventoryData.Screens().size();
    _currentColorPalettesCount = inventoryData.ColorPalettes().size();
    // Set last, so that an observer reacting to the flag finds the new odds and counts in place.
    // With known odds, 3 bodies, 2 screens and 0 palettes still give true.
    _isInventoryDirty.SetValue(
        !rulesOddsMetadata || _currentBodiesCount == 0 || _currentScreensCount == 0 || _currentColorPalettesCount == 0);
}

std::string AvatarRulesOdds::BodiesOdds() const {
    return DescribeOdds("body", "bodies", _currentBodiesCount, _odds.totalNumberOfBodies, _odds.newBodyProbability,
        _odds.bodyProbability);
}

std::string AvatarRulesOdds::ScreensOdds() const {
    return DescribeOdds("screen", "screens", _currentScreensCount, _odds.totalNumberOfScreens,
        _odds.newScreenProbability, _odds.screenProbability);
}

// Color palettes are called themes in the texts.
std::string AvatarRulesOdds::ThemesOdds() const {
    return DescribeOdds("theme", "themes", _currentColorPalettesCount, _odds.totalNumberOfColorPalettes,
        _odds.newColorPaletteProbability, _odds.colorPaletteProbability);
}

// Uses the totals of the collection alone, so what the player owns does not affect it.
std::string AvatarRulesOdds::CollectionOdds() const {
    return fmt::format("Our collection consists of {} body combinations, {} screens, and {} themes, "
                       "each categorized by three levels of rarity: Common, Rare and Epic. "
                       "Please be aware that it is possible to receive an item that you have previously won. "
                       "The probability of winning a new item is also provided below.",
        Text::Thousands(_odds.totalNumberOfBodies), Text::Thousands(_odds.totalNumberOfScreens),
        Text::Thousands(_odds.totalNumberOfColorPalettes));
}

} // namespace Orvak::Pelto::Avatar
