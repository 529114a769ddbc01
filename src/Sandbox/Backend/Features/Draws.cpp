/*
 * Runs one prize draw per UTC day. Whenever the clock moves, RollOver compares the day's id with
 * the last one opened in the ledger; on a change it settles the old draw, writes the new event
 * with its rivals and boosts, and then publishes the id. Tickets of players and rivals alike go
 * through Enter, which keeps the event's totals in step with its entries. The draw's random
 * choices come from LuckAt, so the same seed, moment and entries give the same winners.
 */
#include "Sandbox/Backend/Features/Draws.h"

#include "Base/Runtime.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Boosts.h"
#include "Sandbox/Backend/Features/Rewards.h"

#include <algorithm>

namespace Orvak::Sandbox {
namespace {

constexpr std::chrono::days DrawLength{1};
// Settle knows a rival's entry by this prefix alone.
constexpr std::string_view RivalPrefix = "rival-";

struct Entry {
    std::string userId;
    std::int64_t tickets;
};

// This is where clients learn the id. The backend itself goes by OpenedDrawPath in the ledger.
std::string CurrentIdPath(const std::string& gameId) {
    return "prizeDraws/" + gameId + "/0/id";
}

std::string OpenedDrawPath(const std::string& gameId) {
    return "openedDraws/" + gameId;
}

std::string EntryPath(const std::string& eventId, const std::string& userId) {
    return EventPath(eventId) + "/entries/" + userId;
}

/// Midnight itself still belongs to the draw that it ends.
DateTime StartOfCurrentDraw() {
    // At exactly 00:00 on the 16th the step back lands on the 15th, so that draw is still the
    // current one. Settle agrees, as it waits until the time is past the end.
    return StartOfDay(Clock::UtcNow() - TimeSpan(1));
}

/// Depends on the run's seed and the moment alone, so that a draw takes nothing from the luck of other features.
Random LuckAt(DateTime moment) {
    return Random(Runtime::Current().Options().seed ^ Random(ToUnixSeconds(moment)).Next());
}

std::int64_t Enter(Tree& database, const std::string& eventId, const std::string& userId, std::int64_t tickets) {
    const std::string score = EntryPath(eventId, userId) + "/score";
    // No tickets means no entry, so the player is not counted either; the call just reads the
    // total.
    if (tickets == 0) return database.Get(score).Int64Or();
    // Has to be asked before the tickets are added, because that creates the score and the player
    // would then never be counted.
    if (!database.Has(score)) database.Add(EventPath(eventId) + "/stats/players", 1);
    database.Add(EventPath(eventId) + "/stats/scoreSum", tickets);
    return database.Add(score, tickets);
}

// Undoes what Enter did, in the running draw only: one player fewer, and their tickets off the
// sum. The entry is read before it is removed because the sum needs its score.
void RemoveEntry(Backend& backend, const std::string& userId) {
    Tree& database = backend.state.database;
    const std::string eventId = CurrentEventId(backend);
    const Dynamic entry = database.Get(EntryPath(eventId, userId));
    if (entry.IsNull()) return;
    database.Add(EventPath(eventId) + "/stats/players", -1);
    database.Add(EventPath(eventId) + "/stats/scoreSum", -entry["score"].Int64Or());
    database.Remove(EntryPath(eventId, userId));
}

void WriteEvent(Tree& database, const std::string& eventId, DateTime start) {
    const Dynamic& seed = Seed("Draws");
    const DynamicMap event{
        {"schedule", DynamicMap{{"start", ToUnixMilliseconds(start)}, {"end", ToUnixMilliseconds(start + DrawLength)}}},
        {"stats", DynamicMap{{"scoreSum", 0}, {"players", 0}}},
        {"prizes", seed.At("prizes")},
        {"draw", seed.At("draw")},
    };
    // Replaces the whole event and starts its totals at zero, so RollOver calls this only when
    // there is none, and before any entry is made.
    database.Set(EventPath(eventId), event);
}

void AddRivals(Tree& database, const std::string& eventId, Random& luck) {
    const Dynamic& rivals = Seed("Draws").At("rivals");
    // Range leaves out its upper end, hence the + 1 here and below.
    const int count = luck.Range(rivals.At("minCount").AsInt(), rivals.At("maxCount").AsInt() + 1);
    for (int number = 1; number <= count; ++number) {
        // Many play a level or two, and a few all day.
        const int ceiling = luck.Range(1, rivals.At("maxTickets").AsInt() + 1);
        // With maxTickets at 100, a ceiling of 10 allows 1 to 10 tickets. Over many rivals the
        // average is about 26, far below the middle of the range.
        Enter(database, eventId, fmt::format("{}{}", RivalPrefix, number), luck.Range(1, ceiling + 1));
    }
}

bool HasJackpots(const Backend& backend) {
    // The same overlay as in the boot-up reply, so that the prizes paid follow the setting that
    // clients were given.
    return Overlaid(Seed("Bootup"), backend.state.ledger.Get("bootup"))["gameBootupConfig"]["hasJackpots"].BoolOr();
}

/// The satoshis of each single prize, the largest first.
std::vector<std::int64_t> PrizesOf(const Backend& backend, const Dynamic& event) {
    std::vector<std::int64_t> prizes;
    const auto add = [&](const Dynamic& tiers, std::string_view amount) {
        // A tier with a count of 3 and an amount of 500 adds three prizes of 500. A negative count
        // is raised to 0, since insert would take it for a huge number.
        for (const Dynamic& tier : tiers.Items())
            prizes.insert(prizes.end(), std::max(tier["count"].IntOr(), 0), tier[amount].Int64Or());
    };
    if (HasJackpots(backend)) {
        add(event["draw"]["jackpots"], "amount");
        add(event["draw"]["runnersUp"], "amount");
    } else {
        add(event["prizes"], "prize");
    }
    std::ranges::sort(prizes, std::greater());
    return prizes;
}

/// Draws one of all the tickets. Its owner leaves `entries`, since nobody wins twice in a day.
std::string TakeWinner(std::vector<Entry>& entries, Random& luck) {
    // There must be at least one entry and each must hold tickets, or the remainder below would
    // divide by zero. Settle sees to both.
    std::uint64_t total = 0;
    for (const Entry& entry : entries) total += entry.tickets;
    // Lays the entries end to end and finds the one that the ticket falls in. With 5, 3 and 2
    // tickets, ticket 6 passes the first entry, becomes 1 and lands in the second.
    auto ticket = static_cast<std::int64_t>(luck.Next() % total);
    auto winner = entries.begin();
    for (; ticket >= winner->tickets; ++winner) ticket -= winner->tickets;
    const std::string userId = winner->userId;
    entries.erase(winner);
    return userId;
}

void Settle(Backend& backend, const std::string& eventId) {
    const Dynamic event = backend.state.database.Get(EventPath(eventId));
    const DateTime end = FromUnixMilliseconds(event["schedule"]["end"].Int64Or());
    // The end is tested first, so IsFirstTime is not asked about a draw that is still running.
    if (Clock::UtcNow() <= end || !backend.IsFirstTime("draws", eventId)) return;

    std::vector<Entry> entries;
    for (const auto& [userId, entry] : event["entries"].Entries()) {
        if (entry["score"].Int64Or() > 0) entries.push_back({userId, entry["score"].AsInt64()});
    }

    // A second before the end, because the end is also the start of the next draw, whose rivals
    // and boosts use the luck of that moment.
    Random luck = LuckAt(end - std::chrono::seconds(1));
    for (const std::int64_t sats : PrizesOf(backend, event)) {
        // With fewer entrants than prizes, the smallest prizes are left over.
        if (entries.empty()) break;
        const std::string winner = TakeWinner(entries, luck);
        // A rival uses up the prize that it wins. If the prizes are 500, 300 and 100 and only the
        // second winner is a player, just the 300 is granted.
        if (winner.starts_with(RivalPrefix)) continue;
        const std::string title = Seed("Draws").At("rewardTitle").AsString();
        GrantReward(backend, winner, {.type = "draw", .title = title, .sats = sats, .wonAt = end});
    }
}

void RollOver(Backend& backend, const std::string& gameId) {
    Tree& database = backend.state.database;
    const DateTime start = StartOfCurrentDraw();
    const std::string eventId = gameId + FormatTime(start, "-%Y-%m-%d");

    // The ledger decides, so that an id which is set by hand in the database stays until midnight.
    const std::string previousId = backend.state.ledger.Get(OpenedDrawPath(gameId)).StringOr();
    if (previousId == eventId) return;
    backend.state.ledger.Set(OpenedDrawPath(gameId), eventId);

    const bool isOwn = gameId == backend.game.gameId;
    // Only the last opened draw is settled. If the clock jumps over several days, the days between
    // never had a draw.
    if (isOwn && !previousId.empty()) Settle(backend, previousId);
    // Clients read an event once, on hearing its id, so the id is written last.
    if (!database.Has(EventPath(eventId))) {
        WriteEvent(database, eventId, start);
        Random luck = LuckAt(start);
        if (isOwn) AddRivals(database, eventId, luck);
        // Takes its luck from the generator that AddRivals has already used, so a change in how
        // many numbers the rivals draw changes the boosts too.
        if (isOwn) AddOpeningBoosts(backend, eventId, start, luck);
    }
    database.Set(CurrentIdPath(gameId), eventId);
}

} // namespace

std::string CurrentEventId(const Backend& backend) {
    return backend.state.ledger.Get(OpenedDrawPath(backend.game.gameId)).AsString();
}

std::int64_t CreditTickets(Backend& backend, const std::string& userId, std::int64_t tickets) {
    return Enter(backend.state.database, CurrentEventId(backend), userId, tickets);
}

void KeepDrawRunning(Backend& backend, const std::string& gameId) {
    // The id is captured by value because the handler outlives this call.
    backend.ClockMoved.Add([gameId](Backend& moved) { RollOver(moved, gameId); });
}

void AddDraws(Backend& backend) {
    KeepDrawRunning(backend, backend.game.gameId);
    backend.PlayerDeleted.Add(RemoveEntry);
}

} // namespace Orvak::Sandbox
