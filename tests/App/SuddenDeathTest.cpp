#include "Base/Dynamic.h"
#include "Base/Files.h"
#include "Base/Random.h"
#include "Base/Text.h"
#include "Sandbox/State/StateFile.h"
#include "support/DriveProcess.h"

#include <gmock/gmock.h>

namespace Orvak::App {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The real game, driven as a process of its own, so that it can be killed as a phone kills an app.
class Game final {
public:
    Game(const fs::path& data, const fs::path& script, int seed)
        : _process(data, {"--seed", std::to_string(seed)}, script, data.parent_path() / "drive.log") {}

    std::optional<int> EndsBefore(Clock::time_point moment) { return _process.EndsBefore(moment); }
    int Wait() { return _process.Wait(); }
    void Kill() { _process.Kill(); }

private:
    Testing::DriveProcess _process;
};

/// What the sandbox keeps, as "tree:path" and the value as text.
using Rows = std::map<std::string, std::string>;

/// Throws if the file is damaged, which is what a torn write would leave.
Rows Read(const fs::path& data) {
    Rows rows;
    const Sandbox::StateFile file(data, [&](std::string_view tree, std::string_view path, const Dynamic& value) {
        rows[std::string(tree) + ':' + std::string(path)] = value.IsString() ? value.AsString() : value.ToString();
    });
    return rows;
}

/// The values of the rows whose key starts with `prefix` and ends with `suffix`.
std::vector<std::string> Values(const Rows& rows, std::string_view prefix, std::string_view suffix = "") {
    std::vector<std::string> found;
    for (auto at = rows.lower_bound(std::string(prefix)); at != rows.end() && at->first.starts_with(prefix); ++at) {
        if (at->first.ends_with(suffix)) found.push_back(at->second);
    }
    return found;
}

std::int64_t Number(const Rows& rows, const std::string& key) {
    const auto found = rows.find(key);
    return found == rows.end() ? 0 : std::stoll(found->second);
}

/// What must hold however the program was stopped.
struct Ledger {
    explicit Ledger(const Rows& rows) {
        const std::string user = Values(rows, "database:users/").empty() ? "" : UserOf(rows);
        const std::string account = "database:users/" + user + "/games/velmora/account/";
        roundsPlayed = Number(rows, account + "save/totalRoundsPlayed");
        levelsWon = static_cast<int>(Values(rows, account + "save/levels/", "/stars").size());
        tickets = Number(rows, "database:events/velmora-2030-01-15/entries/" + user + "/score");
        sales = static_cast<int>(Values(rows, "ledger:storeSales/").size());
        deliveries = static_cast<int>(Values(rows, "ledger:once/purchases/").size());
        purchases = static_cast<int>(Values(rows, account + "bank/purchasedProducts/", "/productId").size());
        for (const auto& [key, status] : rows) {
            if (!key.starts_with("documents:")) continue;
            const std::string path = key.substr(0, key.rfind('/'));
            if (key.starts_with("documents:rewards/") && key.ends_with("/status")) {
                const std::int64_t sats = Number(rows, path + "/payout/user");
                granted += sats;
                if (status == "withdrawn") withdrawn += sats;
            }
            if (key.starts_with("documents:transactions/") && key.ends_with("/status") && status == "payment_success")
                paid += Number(rows, path + "/sats");
        }
    }

    static std::string UserOf(const Rows& rows) {
        const std::string first = rows.lower_bound("database:users/")->first;
        return Text::Split(first.substr(std::string_view("database:users/").size()), '/').front();
    }

    std::int64_t roundsPlayed = 0;
    int levelsWon = 0;
    std::int64_t tickets = 0; ///< In the day's draw.
    int sales = 0, deliveries = 0, purchases = 0;
    std::int64_t granted = 0, withdrawn = 0, paid = 0;
};

struct Activity {
    std::string name;
    /// The lines that run it from the home screen, given the number of the attempt.
    std::function<std::string(int)> script;
    Files::TemporaryFolder folder;
    fs::path data = folder.Path() / "data";
    double seconds = 0; ///< How long a whole run took, the last time that one ran to its end.
    int kills = 0;
};

/// The line that includes a journey. Its path is quoted, since a checkout's folder may hold spaces or quotes.
std::string Journey(std::string_view name) {
    std::string quoted;
    for (const char c : (Files::ProgramFolder() / "journeys" / name).string()) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return "include \"" + quoted + "\"\n";
}

/// A level of its own for each attempt of the activity, which has every third, so that each win earns tickets. The
/// server is busy when the score comes, so that some kills fall between the win and the score's arrival.
std::string PlayNewLevel(int attempt) {
    return fmt::format("until #PlayButton 30\n"
                       R"(net reply /submit-score 503 {{"status": 503, "msg": "Too many requests at once"}})"
                       "\nlevel {}\n",
               attempt / 3 + 1) +
           Journey("restarts/play.drive");
}

/// Another prize for the player to cash out, for each attempt.
std::string Prize(int attempt) {
    return fmt::format(
        R"(db set documents:rewards/kill-{:03} {{"userId": "{{uid}}", "prize": {{"gameId": "{{game}}"}}, )"
        R"("type": "draw", "title": {{"en": "Prize"}}, "payout": {{"user": 25}}, "status": "available", )"
        R"("createdAt": {{"$time": "2030-01-15T11:00:00Z"}}, "expiresAt": {{"$time": "2030-02-15T11:00:00Z"}}}})"
        "\n",
        attempt);
}

fs::path Write(const Activity& activity, int attempt) {
    const fs::path script = activity.folder.Path() / "script.drive";
    Files::WriteAtomic(script, activity.script(attempt));
    return script;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// How far past the length of a whole run a blow may fall. A run that ends before its blow tells how long one takes at
/// the load of that moment, so the blows follow the machine however busy it becomes, in either direction.
constexpr double BlowReach = 1.25;

/// The first win of a level earns it: once its score has arrived, the draw holds at least this for each level won.
constexpr std::int64_t TicketsOfFirstWin = 10;

/// What must hold once the game has come back and settled what was under way.
void ExpectSettled(const Ledger& settled) {
    EXPECT_EQ(settled.purchases, settled.sales) << "A purchase that was paid for was never delivered.";
    EXPECT_GE(settled.tickets, settled.levelsWon * TicketsOfFirstWin) << "The tickets of a won level never arrived.";
}

/// Starts the game and leaves it alone for a while, so that what was under way can end.
fs::path Settle(const Activity& activity) {
    const fs::path script = activity.folder.Path() / "settle.drive";
    Files::WriteAtomic(script, "until #PlayButton 30\nwait 5\nskip 60\nwait 5\n");
    return script;
}

TEST(SuddenDeathTest, KilledAtRandomMomentsTheGameKeepsItsSaveAndDeliversAndPaysOnce) {
    constexpr int Kills = 100;
    std::array<Activity, 3> activities{{
        {.name = "play", .script = PlayNewLevel},
        {.name = "purchase", .script = [](int) { return Journey("restarts/purchase.drive"); }},
        {.name = "cash-out",
            .script =
                [](int attempt) {
                    return "until #PlayButton 30\n" + Prize(attempt) + Journey("restarts/cash_out.drive");
                }},
    }};
    for (Activity& activity : activities) {
        ASSERT_EQ(Game(activity.data, Files::ProgramFolder() / "journeys" / "at_home.drive", 1).Wait(), 0);
        const auto before = Clock::now();
        ASSERT_EQ(Game(activity.data, Write(activity, 0), 1).Wait(), 0)
            << activity.name << ": " << Files::Read(activity.folder.Path() / "drive.log").value_or("");
        activity.seconds = SecondsSince(before);
    }

    // Each activity takes its third of the kills, however often its game happens to end before the blow.
    const auto shareOf = [](std::size_t index) { return Kills / 3 + (index < Kills % 3 ? 1 : 0); };
    Random random(2030);
    int kills = 0;
    for (int attempt = 1; kills < Kills && attempt < 6 * Kills; ++attempt) {
        const auto index = static_cast<std::size_t>(attempt % 3);
        Activity& activity = activities[index];
        if (activity.kills == shareOf(index)) continue;
        SCOPED_TRACE(fmt::format("{}, attempt {}", activity.name, attempt));
        const Ledger before(Read(activity.data));
        {
            if (attempt % 10 == 0) {
                // Now and then the game is started and left alone: it comes back, and settles what was under way.
                Game game(activity.data, Settle(activity), attempt);
                EXPECT_EQ(game.Wait(), 0) << Files::Read(activity.folder.Path() / "drive.log").value_or("");
                ExpectSettled(Ledger(Read(activity.data)));
            } else {
                Game game(activity.data, Write(activity, attempt), attempt);
                const auto started = Clock::now();
                const auto blow = started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                                random.NextDouble() * activity.seconds * BlowReach));
                if (const std::optional<int> status = game.EndsBefore(blow)) {
                    if (status == 0) activity.seconds = SecondsSince(started);
                } else {
                    game.Kill();
                    ++kills;
                    ++activity.kills;
                }
            }
        }
        Rows rows;
        ASSERT_NO_THROW(rows = Read(activity.data)) << "The saved state did not survive.";
        const Ledger after(rows);
        EXPECT_GE(after.roundsPlayed, before.roundsPlayed) << "Rounds were forgotten.";
        EXPECT_GE(after.levelsWon, before.levelsWon) << "A won level was forgotten.";
        EXPECT_EQ(after.purchases, after.deliveries) << "A purchase was delivered other than once.";
        EXPECT_LE(after.deliveries, after.sales);
        EXPECT_EQ(after.paid, after.withdrawn) << "What was paid differs from the prizes that were marked.";
        EXPECT_LE(after.withdrawn, after.granted) << "A prize was paid more than once.";
    }
    EXPECT_EQ(kills, Kills);

    // Started once more and left alone, each game comes back to its home screen and settles what was under way.
    for (std::size_t index = 0; index < activities.size(); ++index) {
        Activity& activity = activities[index];
        SCOPED_TRACE(activity.name);
        EXPECT_EQ(Game(activity.data, Settle(activity), 7).Wait(), 0)
            << Files::Read(activity.folder.Path() / "drive.log").value_or("");
        const Ledger settled(Read(activity.data));
        ExpectSettled(settled);
        EXPECT_EQ(settled.paid, settled.withdrawn);
        EXPECT_EQ(activity.kills, shareOf(index));
    }
}

} // namespace
} // namespace Orvak::App
