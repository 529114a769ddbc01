/*
 * Loads the packaged JSON into one constant struct that is shared by all callers of Main. The
 * first call reads and converts the values; later calls return the same object, so a change to the
 * data shows only after a restart.
 */
#include "Game/Tessarin/Core/GameConfiguration.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"

namespace Orvak::Tessarin {
namespace {

GameConfiguration LoadConfiguration() {
    // There is no fallback here: `value()` relies on the resource being present.
    const Dynamic values = Json::Parse(Engine::Resources::Load("Data/GameConfiguration").value());
    const auto number = [&values](std::string_view name) { return values.At(name).AsInt(); };
    // Designated initializers must follow the order in which the fields are declared. A field left
    // out here would compile and quietly stay 0.
    return {
        .DefaultBubbleScore = number("DefaultBubbleScore"),
        .RemainingBubbleScore = number("RemainingBubbleScore"),
        .NumExtraBubbles = number("NumExtraBubbles"),
        .LivesRefillCost = number("LivesRefillCost"),
        .CrabRegularBubbleCost = number("CrabRegularBubbleCost"),
        .CrabBoosterCost = number("CrabBoosterCost"),
        .WinningCoinReward = number("WinningCoinReward"),
        .MaxLargeCoinReward = number("MaxLargeCoinReward"),
        .MaxSmallCoinReward = number("MaxSmallCoinReward"),
        .SuperAimBoosterAmount = number("SuperAimBoosterAmount"),
        .SuperAimBoosterPrice = number("SuperAimBoosterPrice"),
        .RainbowBubbleBoosterAmount = number("RainbowBubbleBoosterAmount"),
        .RainbowBubbleBoosterPrice = number("RainbowBubbleBoosterPrice"),
        .HorizontalBombBoosterAmount = number("HorizontalBombBoosterAmount"),
        .HorizontalBombBoosterPrice = number("HorizontalBombBoosterPrice"),
        .CircleBombBoosterAmount = number("CircleBombBoosterAmount"),
        .CircleBombBoosterPrice = number("CircleBombBoosterPrice"),
        .StartingLevelsTicketPrize = number("StartingLevelsTicketPrize"),
        .TicketsToIncrease = number("TicketsToIncrease"),
        .TicketsIncreaseLevelTreshold = number("TicketsIncreaseLevelTreshold"),
    };
}

} // namespace

const GameConfiguration& GameConfiguration::Main() {
    // A local static is initialized once, even when several threads make the first call. If
    // loading throws, the next call tries again.
    static const GameConfiguration configuration = LoadConfiguration();
    return configuration;
}

} // namespace Orvak::Tessarin
