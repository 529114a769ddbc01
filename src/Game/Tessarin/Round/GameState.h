#pragma once

#include "Base/Time.h"
#include "Game/Tessarin/Core/EventManager.h"
#include "Game/Tessarin/Round/GameplayEvents.h"

#include <string>

namespace Orvak::Tessarin {

/// Everything that is counted in one round.
struct RoundCounters {
    /// Names the round in analytics: 32 hexadecimal digits.
    std::string RoundId;
    int Score = 0;
    /// Shots of every kind.
    int Moves = 0;
    DateTime FirstMoveTime;
    int UsedBoosters = 0;
    /// Colour bubbles shot from the deck.
    int UsedBubbles = 0;
    int UsedEnergyOrbs = 0;

    EnumMap<ColorBubbleType, int> ExplodedBubbles;
    EnumMap<CollectableBubbleType, int> CollectedCollectables;
    int CollectedLeaves = 0;

    float timeInForeground = 0;

    int usedSuperAimBoosters = 0;
    int usedRainbowBubbleBoosters = 0;
    int usedHorizontalBombBoosters = 0;
    int usedCircleBombBoosters = 0;
    int purchasedSuperAimBoosters = 0;
    int purchasedRainbowBubbleBoosters = 0;
    int purchasedHorizontalBombBoosters = 0;
    int purchasedCircleBombBoosters = 0;

    int starsEarned = 0;
    int coinsSpent = 0;
    int ticketEarned = 0;
    int ticketsSpawned = 0;
    int coinsEarned = 0;
    /// "pass", "fail" or "quit"; empty until the round ends.
    std::string lvlResult;
    /// The level's own bubbles, without extras.
    int givenBubblesNumber = 0;
    int purchasedPlus5BubblesBundles = 0;
};

/// The record of the round being played. It counts what the event bus reports as collected.
class GameState final : public RoundCounters,
                        EventListener<BubblesCollectedEvent>,
                        EventListener<CollectablesCollectedEvent>,
                        EventListener<LeavesCollectedEvent> {
public:
    static constexpr int BubblesInBundle = 5;

    GameState() { Reset(); }

    /// Begins a new round.
    void Reset();

    void SetLevelDuration(float seconds) { timeInForeground = seconds; }

    /// These three ignore a text that is no booster id.
    void IncrementUsedBoosterAmount(std::string_view type);
    void IncrementPurchasedBoosterAmount(std::string_view type);
    [[nodiscard]] int GetUsedBoosterAmount(std::string_view type) const;

    [[nodiscard]] int getNotUsedBubblesNumber() const { return std::max(givenBubblesNumber - UsedBubbles, 0); }
    [[nodiscard]] int getUsedPlus5BubblesNumber() const { return std::max(UsedBubbles - givenBubblesNumber, 0); }
    [[nodiscard]] int purchasedPlus5Bubbles() const { return purchasedPlus5BubblesBundles * BubblesInBundle; }

private:
    void HandleEvent(const BubblesCollectedEvent& event) override;
    void HandleEvent(const CollectablesCollectedEvent& event) override;
    void HandleEvent(const LeavesCollectedEvent& event) override;
};

} // namespace Orvak::Tessarin
