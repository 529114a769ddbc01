#pragma once

#include "Base/Runtime.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "support/SignedInFixture.h"

namespace Orvak::Testing {

/// A signed-in player who has the sandbox's welcome prize.
class PrizesFixture : public SignedInFixture {
protected:
    static constexpr std::int64_t WelcomeSats = 25;

    using SignedInFixture::SignedInFixture;

    static Pelto::Claim::CloudPrizes& Prizes() { return Sdk().CloudPrizes(); }
    static Sandbox::Tree& Documents() { return World().state.documents; }

    /// Writes a reward of the player's, with `changes` laid over it.
    static void AddReward(const std::string& id, TimeSpan expiresIn, const DynamicMap& changes = {}) {
        DynamicMap reward{
            {"userId", UserId()},
            {"prize", DynamicMap{{"gameId", Sdk().GameId()}}},
            {"type", "draw"},
            {"status", "available"},
            {"payout", DynamicMap{{"user", 1000}}},
            {"createdAt", StartTime},
            {"expiresAt", Clock::UtcNow() + expiresIn},
        };
        Documents().Set("rewards/" + id, reward.Merge(changes));
    }

    /// Moves the calendar, and lets the sandbox and the ticker catch up.
    static void Skip(TimeSpan span) {
        Runtime::Current().Skip(span);
        Advance(2.5);
    }
};

} // namespace Orvak::Testing
