/*
 * Keeps prizes as documents under "rewards/" and decides which of them a player can cash out.
 * Joining grants a first prize through the same GrantReward that other features call, and deleting
 * the player removes the documents. The "status" field carries a reward's progress: it starts as
 * "available", and the cash-out code moves it on. IsClaimable is the one test of that state, which
 * ClaimableSats applies to each document that DocumentsOf finds.
 */
#include "Sandbox/Backend/Features/Rewards.h"

#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"

namespace Orvak::Sandbox {
namespace {

/// So that cashing out can be tried at once.
void GrantWelcomePrize(Backend& backend, const std::string& userId) {
    const Dynamic& prize = Seed("Payouts").At("welcomePrize");
    // No wonAt is given, so the time to claim runs from this moment.
    GrantReward(
        backend, userId, {.type = "welcome", .title = prize.At("title").AsString(), .sats = prize.At("sats").AsInt()});
}

void DeleteRewards(Backend& backend, const std::string& userId) {
    for (const std::string& path : DocumentsOf(backend, "rewards", userId)) backend.state.documents.Remove(path);
}

} // namespace

void GrantReward(Backend& backend, const std::string& userId, const Reward& reward) {
    const DynamicMap document{
        {"userId", userId},
        {"prize", DynamicMap{{"gameId", backend.game.gameId}}},
        {"type", reward.type},
        {"title", DynamicMap{{"en", reward.title}}},
        {"payout", DynamicMap{{"user", reward.sats}}},
        {"status", "available"},
        {"createdAt", reward.wonAt},
        {"expiresAt", reward.wonAt + std::chrono::days(Seed("Payouts").At("daysToClaim").AsInt())},
    };
    backend.state.documents.Set("rewards/" + backend.state.NewId("reward"), document);
}

// A failed withdrawal leaves its reward claimable, while one in "processing" or "withdrawn" is
// not, so no prize is reserved twice.
bool IsClaimable(const Backend& backend, const Dynamic& reward) {
    return reward["prize"]["gameId"] == backend.game.gameId && reward["expiresAt"].TimeOr() >= Clock::UtcNow() &&
           (reward["status"] == "available" || reward["status"] == "withdraw_failed");
}

// With rewards of 100 sats "available", 50 "withdraw_failed" and 70 "processing", none expired,
// the sum is 150.
std::int64_t ClaimableSats(const Backend& backend, const std::string& userId) {
    std::int64_t sats = 0;
    for (const std::string& path : DocumentsOf(backend, "rewards", userId)) {
        const Dynamic reward = backend.state.documents.Get(path);
        if (IsClaimable(backend, reward)) sats += reward["payout"]["user"].Int64Or();
    }
    return sats;
}

// The paths are collected before they are returned, so a caller such as DeleteRewards can remove
// documents while it loops over them.
std::vector<std::string> DocumentsOf(const Backend& backend, const std::string& collection, const std::string& userId) {
    std::vector<std::string> paths;
    for (const auto& [id, document] : backend.state.documents.Get(collection).Entries()) {
        if (document["userId"] == userId) paths.push_back((collection + '/').append(id));
    }
    return paths;
}

void AddRewards(Backend& backend) {
    backend.PlayerJoined.Add(GrantWelcomePrize);
    backend.PlayerDeleted.Add(DeleteRewards);
}

} // namespace Orvak::Sandbox
