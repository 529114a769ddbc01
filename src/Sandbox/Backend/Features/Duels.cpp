/*
 * Plays bolt duels between a player and a made-up rival. StartDuel takes the entry fee, writes the
 * duel to the esports tree and leaves a plan for the rival in the ledger. As the clock moves,
 * MoveRivals carries out what is due of each plan: the rival joins, then plays. FinishDuel records
 * the player's score and sets when the rival answers, and ClaimRewards pays out the result, or
 * returns the fee if the rival never played.
 */
#include "Sandbox/Backend/Features/Duels.h"

#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/AvatarCatalogue.h"
#include "Sandbox/Backend/Features/Inventory.h"

#include <algorithm>

namespace Orvak::Sandbox {
namespace {

Dynamic Rules(const Backend& backend) {
    // Laid over the seed anew at each call, so a change in the ledger counts from the next call
    // on.
    return Overlaid(Seed("Duels"), backend.state.ledger.Get("duels"));
}

std::int64_t Milliseconds(const Dynamic& seconds) {
    return seconds.AsInt64() * 1000;
}

/// Both ends included.
int Within(Random& random, const Dynamic& range) {
    return random.Range(range.AsList().at(0).AsInt(), range.AsList().at(1).AsInt() + 1);
}

std::string DuelPath(const std::string& userId, const std::string& duelId) {
    return "matches/" + userId + "/duels/" + duelId;
}

/// The ledger's note of what a duel's rival has yet to do. It is settled at the start, so later rules do not reach it.
std::string RivalPlanPath(const std::string& userId, const std::string& duelId) {
    return PlayerPath(userId) + "/duelRivals/" + duelId;
}

void PlanRival(Backend& backend, const std::string& planPath, const Dynamic& duel, const Dynamic& rules) {
    const std::string& name = backend.random.Pick(Seed("Leagues").At("rivals").AsList()).AsString();
    // The rival's time to play is added to the player's deadline and not to the start. With 600
    // seconds to play, the player has until second 600 and the rival until second 1200.
    const std::int64_t playerDeadline = duel.At("attemptDeadline").AsInt64();
    const DynamicMap opponent{
        {"userId", "rival-" + name},
        {"orvakId", name},
        {"level", Within(backend.random, rules.At("rivalLevels"))},
        {"avatar", AvatarCatalogue::RandomAvatar(backend.random)},
        {"xpReward", duel.At("xpReward")},
        {"attemptDeadline", playerDeadline + Milliseconds(rules.At("secondsToPlay"))},
    };
    // The plan first has the rival play at the player's deadline, which is the case of a forfeit.
    // FinishDuel sets another time once the player has a score.
    DynamicMap plan{
        {"opponent", opponent},
        {"joinsAt", duel.At("joinedAt").AsInt64() + Milliseconds(rules.At("rivalJoinsAfterSeconds"))},
        {"playsAt", playerDeadline},
    };
    // Without a score in the plan the rival joins but never plays, and the duel ends by running
    // out. A fixed rivalScore wins over the random one, yet the random number is drawn either way.
    if (rules.At("rivalPlays").AsBool())
        plan.Set("score", rules["rivalScore"].IntOr(Within(backend.random, rules.At("rivalScores"))));
    backend.state.ledger.Set(planPath, plan);
}

/// A rival plays after the player, who forfeits by letting the deadline pass.
void MoveRival(Backend& backend, const std::string& userId, const std::string& duelId) {
    const std::string duelPath = DuelPath(userId, duelId);
    const Dynamic plan = backend.state.ledger.Get(RivalPlanPath(userId, duelId));
    // Each clock move starts here again until the plan is gone. After a long jump of the clock the
    // rival can join and play within one call.
    if (Backend::Now() < plan.At("joinsAt").AsInt64()) return;
    backend.state.esports.SetIfMissing(duelPath + "/opponent", plan.At("opponent"));

    if (Backend::Now() < plan.At("playsAt").AsInt64()) return;
    if (plan.Has("score")) {
        // Gives 0 to a player who let the deadline pass. A score that FinishDuel wrote stays.
        backend.state.esports.SetIfMissing(duelPath + "/score", 0);
        backend.state.esports.Set(duelPath + "/opponent/score", plan.At("score"));
    }
    // The plan goes even when it had no score, as the rival has nothing left to do.
    backend.state.ledger.Remove(RivalPlanPath(userId, duelId));
}

void MoveRivals(Backend& backend) {
    for (const std::string& userId : backend.state.esports.Keys("matches")) {
        for (const std::string& duelId : backend.state.ledger.Keys(PlayerPath(userId) + "/duelRivals"))
            MoveRival(backend, userId, duelId);
    }
}

void CreditXp(Backend& backend, const std::string& userId, std::int64_t xp) {
    const Dynamic bank = backend.state.esports.Get(EsportsBankPath(userId));
    // The xp is kept as text, so it is parsed here and written back as text below.
    const std::int64_t total = std::stoll(bank["xp"].StringOr("0")) + xp;
    const std::int64_t perLevel = Rules(backend).At("xpPerLevel").AsInt64();
    // With 100 xp per level, a total of 250 gives level 1 + 250 / 100 = 3 and a progress of 0.5.
    // The level never falls, even if the bank held a higher one than the xp accounts for.
    const DynamicMap progress{
        {"xp", std::to_string(total)},
        {"level", std::max(bank["level"].Int64Or(), 1 + total / perLevel)},
        {"nextLevelProgress", static_cast<double>(total % perLevel) / static_cast<double>(perLevel)},
    };
    backend.state.esports.Update(EsportsBankPath(userId), progress);
}

std::int64_t Winnings(const Dynamic& duel) {
    // A player without a score counts as 0, but the opponent's score has to be there; ClaimRewards
    // checks that before it calls.
    const std::int64_t lead = duel["score"].Int64Or() - duel["opponent"].At("score").AsInt64();
    const std::int64_t reward = duel.At("boltsReward").AsInt64();
    // A tie pays half, rounded down: 25 bolts give 12.
    if (lead == 0) return reward / 2;
    return lead > 0 ? reward : 0;
}

bool HasExpired(const Dynamic& duel) {
    // Until somebody joins, the time for joining counts; after that, the time that the opponent
    // has to play.
    const Dynamic& deadline = duel.Has("opponent") ? duel["opponent"].At("attemptDeadline") : duel.At("joinExpiresAt");
    return Backend::Now() >= deadline.AsInt64();
}

Reply ClaimRewards(Backend& backend, const Request& request) {
    Tree& esports = backend.state.esports;
    const std::string path = DuelPath(request.userId, request.Id("duelId"));
    const Dynamic duel = esports.Get(path);
    if (duel.IsNull()) Refuse(404, "No such duel");
    // A repeated claim succeeds but pays nothing more.
    if (duel["rewardsClaimed"].BoolOr()) return Reply::Ok();

    // The opponent's score is the last thing to be written to a duel, so its presence means that
    // both sides are done.
    const bool wasPlayed = duel["opponent"].Has("score");
    if (!wasPlayed && !HasExpired(duel)) Refuse(409, "The duel is not over");
    // A played duel pays its winnings, which may be 0. One that ran out without the rival's score
    // returns the entry fee and earns no xp.
    esports.Add(EsportsBankPath(request.userId) + "/bolts", wasPlayed ? Winnings(duel) : duel.At("entryFee").AsInt64());
    if (wasPlayed) CreditXp(backend, request.userId, duel.At("xpReward").AsInt64());
    esports.Set(path + "/rewardsClaimed", true);
    return Reply::Ok();
}

Reply ListTiers(Backend& backend, const Request&) {
    return Reply::Ok(DynamicMap{{"boltTiers", Rules(backend).At("tiers")}});
}

void TakeEntryFee(Backend& backend, const std::string& userId, const Dynamic& tier) {
    const Dynamic bank = backend.state.esports.Get(EsportsBankPath(userId));
    // The checks all come before the debit, so a refused round costs nothing. This one has to be
    // first, since the others read the tier.
    if (tier.IsNull()) RefuseRound("No such tier");
    if (bank["level"].Int64Or(1) < tier.At("minLevel").AsInt64()) RefuseRound("The tier is locked");
    if (bank["bolts"].Int64Or() < tier.At("entryFee").AsInt64()) RefuseRound("Not enough bolts");
    backend.state.esports.Add(EsportsBankPath(userId) + "/bolts", -tier.At("entryFee").AsInt64());
}

} // namespace

Dynamic StartDuel(Backend& backend, const Round& round) {
    const Dynamic rules = Rules(backend);
    const Dynamic tier = AvatarCatalogue::FindItem(rules.At("tiers").AsList(), round.intent["tierId"].StringOr());
    // Comes before anything is written, so that a refusal leaves no duel behind.
    TakeEntryFee(backend, round.userId, tier);

    // Clients drop the fraction of a second, and must not see a deadline pass before the backend does.
    const std::int64_t now = Backend::Now() / 1000 * 1000;
    const std::string duelId = backend.state.NewId("duel");
    const DynamicMap duel{
        {"type", "boltDuel"},
        {"roundId", round.id},
        {"joinedAt", now},
        {"joinExpiresAt", now + Milliseconds(rules.At("secondsToJoin"))},
        {"attemptDeadline", now + Milliseconds(rules.At("secondsToPlay"))},
        {"entryFee", tier.At("entryFee")},
        {"boltsReward", tier.At("reward")},
        {"xpReward", tier.At("xp")},
    };
    backend.state.esports.Set(DuelPath(round.userId, duelId), duel);
    // The duel has no opponent until the plan's joinsAt. With no plan it never gets one, and the
    // fee can be claimed back after joinExpiresAt.
    if (rules.At("rivalJoins").AsBool()) PlanRival(backend, RivalPlanPath(round.userId, duelId), duel, rules);
    return DynamicMap{{"type", "boltDuel"}, {"duelId", duelId}};
}

void FinishDuel(Backend& backend, const Round& round, int score) {
    const std::string& duelId = round.context.At("duelId").AsString();
    const std::string path = DuelPath(round.userId, duelId);
    // A score that comes at the deadline or later is dropped, and so is one for a duel that no
    // longer exists, whose deadline reads as 0.
    if (Backend::Now() >= backend.state.esports.Get(path + "/attemptDeadline").Int64Or()) return;
    backend.state.esports.Set(path + "/score", score);

    const std::string planPath = RivalPlanPath(round.userId, duelId);
    // Setting playsAt without a plan would create one that lacks the joinsAt which MoveRival
    // reads.
    if (!backend.state.ledger.Has(planPath)) return;
    const std::int64_t pause = Milliseconds(Rules(backend).At("rivalPlaysAfterSeconds"));
    // With a pause of 30 seconds, a player who finishes at second 100 of 600 gets the rival's
    // score from second 130, provided that the rival was due to join by then.
    backend.state.ledger.Set(planPath + "/playsAt", Backend::Now() + pause);
}

void AddDuels(Backend& backend) {
    backend.Route("GET", "/duels/bolt-tiers", ListTiers);
    backend.Route("POST", "/duels/claim-rewards", ClaimRewards);
    backend.ClockMoved.Add(MoveRivals);
    backend.PlayerDeleted.Add(
        [](Backend& backend, const std::string& userId) { backend.state.esports.Remove("matches/" + userId); });
}

} // namespace Orvak::Sandbox
