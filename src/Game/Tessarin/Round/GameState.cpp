/*
 * Keeps the counts of the current round. Popped bubbles, collectables and leaves arrive as events
 * and are added up by the handlers, while booster counts are raised by id through two tables of
 * member pointers.
 */
#include "Game/Tessarin/Round/GameState.h"

#include "Base/Ids.h"
#include "Base/Text.h"

namespace Orvak::Tessarin {
namespace {

// Both in the order of the booster ids.
constexpr std::array Used{&RoundCounters::usedSuperAimBoosters, &RoundCounters::usedRainbowBubbleBoosters,
    &RoundCounters::usedHorizontalBombBoosters, &RoundCounters::usedCircleBombBoosters};
// A position here must mean the same booster as in Used, so a new booster id needs an entry in
// both.
constexpr std::array Purchased{&RoundCounters::purchasedSuperAimBoosters,
    &RoundCounters::purchasedRainbowBubbleBoosters, &RoundCounters::purchasedHorizontalBombBoosters,
    &RoundCounters::purchasedCircleBombBoosters};

} // namespace

void GameState::Reset() {
    // Assigns only the counters' base, which sets every field not named here back to its default
    // and leaves the event listener bases alone.
    static_cast<RoundCounters&>(*this) = {
        .RoundId = Text::Replace(Ids::Guid(), "-", ""),
        .FirstMoveTime = Clock::UtcNow(),
    };
}

void GameState::IncrementUsedBoosterAmount(std::string_view type) {
    // A negative index marks an unknown id and must not reach the table.
    if (const int index = PurchasableBoosterBubbleType::IndexOf(type); index >= 0) ++(this->*Used[index]);
}

void GameState::IncrementPurchasedBoosterAmount(std::string_view type) {
    if (const int index = PurchasableBoosterBubbleType::IndexOf(type); index >= 0) ++(this->*Purchased[index]);
}

int GameState::GetUsedBoosterAmount(std::string_view type) const {
    const int index = PurchasableBoosterBubbleType::IndexOf(type);
    return index >= 0 ? this->*Used[index] : 0;
}

void GameState::HandleEvent(const BubblesCollectedEvent& event) {
    ExplodedBubbles[event.Type] += event.Amount;
}

void GameState::HandleEvent(const CollectablesCollectedEvent& event) {
    CollectedCollectables[event.Type] += event.Amount;
}

void GameState::HandleEvent(const LeavesCollectedEvent& event) {
    CollectedLeaves += event.Amount;
}

} // namespace Orvak::Tessarin
