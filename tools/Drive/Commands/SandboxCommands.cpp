/*
 * Lets a script read and change the sandbox world around the game: its data trees, its network,
 * and the links and push messages it delivers. The database commands build a Location from the
 * first word and take the rest of the line as JSON, so the path has to be read first. FillIn
 * replaces the placeholders in both before they are used.
 */
#include "Base/Text.h"
#include "Drive/Command.h"
#include "Drive/Driver.h"
#include "Sandbox/State/TimedJson.h"
#include "Sandbox/World.h"

namespace Orvak::Drive {
namespace {

using Sandbox::World;
namespace TimedJson = Sandbox::TimedJson;

/// How long `db expect` lets writes that are under way arrive.
constexpr double SettleSeconds = 2;

std::string FillIn(std::string text) {
    World& world = World::Current();
    // The user is looked up only if the text asks for one, so commands without {uid} also work
    // while nobody is signed in.
    if (Text::Contains(text, "{uid}")) {
        const auto user = world.cloud.Auth().CurrentUser();
        if (!user) throw Failure("Nobody is signed in, so there is no {uid}.");
        text = Text::Replace(text, "{uid}", user->userId);
    }
    return Text::Replace(text, "{game}", world.backend.game.gameId);
}

/// "users/{uid}/profile" in the default database, or "esports:...", "documents:...", "ledger:..." or "device:...".
struct Location {
    // Placeholders are filled in before the text is split at its first colon. "device:a/b" selects
    // the tree "device" and leaves the path "a/b"; without a colon the whole text is a path in the
    // default database. A path there that contains a colon therefore has its first part taken for
    // a tree's name.
    explicit Location(Arguments& arguments) : path(FillIn(arguments.Word())) {
        const std::size_t colon = path.find(':');
        if (colon == std::string::npos) return;
        tree = World::Current().state.Find(path.substr(0, colon));
        if (!tree) throw Failure("There is no tree named " + path.substr(0, colon));
        path.erase(0, colon + 1);
    }

    // Reads the tree on each call, which is what lets `db expect` see a value that changes while
    // it waits.
    [[nodiscard]] Dynamic Value() const { return tree->Get(path); }

    // The default stays in place unless the constructor finds a tree name in front of the path.
    Sandbox::Tree* tree = &World::Current().state.database;
    std::string path;
};

Dynamic JsonArgument(Arguments& arguments) {
    // Takes all that is left of the line, so it has to be the last argument read; the JSON needs
    // no quotes around it.
    return TimedJson::Parse(FillIn(arguments.Rest()));
}

void DbGet(Driver&, Arguments& arguments) {
    fmt::print("{}\n", TimedJson::Write(Location(arguments).Value()));
}

void DbSet(Driver&, Arguments& arguments) {
    // A separate statement, so that the path is off the line before the JSON is read.
    const Location location(arguments);
    location.tree->Set(location.path, JsonArgument(arguments));
}

void DbExpect(Driver& driver, Arguments& arguments) {
    const Location location(arguments);
    const Dynamic expected = JsonArgument(arguments);
    // The expected value is parsed once, before the wait, while the actual one is read at each
    // check. The failure shows what the tree holds after the wait.
    if (!driver.WaitUntil([&] { return location.Value() == expected; }, SettleSeconds))
        throw Failure("The value is " + TimedJson::Write(location.Value()));
}

template <bool IsUp>
void NetSwitch(Driver&, Arguments&) {
    // Sets the state outright instead of toggling it, so "net down" twice still leaves the network
    // down.
    World::Current().network.SetUp(IsUp);
}

void NetReply(Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    const int status = static_cast<int>(arguments.Number());
    // The body may be left out, which gives an empty one. Placeholders are filled in here but not
    // in the path, which is passed on as typed.
    World::Current().network.ReplyOnce(path, status, arguments.AtEnd() ? "" : FillIn(arguments.Rest()));
}

void NetLoseReply(Driver&, Arguments& arguments) {
    World::Current().network.LoseReply(arguments.Word());
}

void NetHold(Driver&, Arguments& arguments) {
    World::Current().network.Hold(arguments.Word());
}

void NetRelease(Driver& driver, Arguments&) {
    World::Current().network.Release();
    driver.Step();
}

void Link(Driver& driver, Arguments& arguments) {
    // The link is read as one word, so one that contains spaces needs double quotes.
    World::Current().OpenLink(FillIn(arguments.Word()));
    driver.Step();
}

void Push(Driver& driver, Arguments& arguments) {
    World::Current().Push(JsonArgument(arguments));
    driver.Step();
}

constexpr Command Table[] = {
    {"link", "URL", "open a link in the game", Link},
    {"push", "JSON", "tap a push message with this data", Push},
    {"db get", "[TREE:]PATH", "print a value (trees: esports, documents, ledger, device)", DbGet},
    {"db set", "[TREE:]PATH JSON", "write one; {uid} and {game} are filled in", DbSet},
    {"db expect", "[TREE:]PATH JSON", "check one", DbExpect},
    {"net down", "", "cut the network", NetSwitch<false>},
    {"net up", "", "restore it", NetSwitch<true>},
    {"net reply", "PATH STATUS BODY", "answer the next request whose path ends so", NetReply},
    {"net lose-reply", "PATH", "let it arrive, but lose its reply", NetLoseReply},
    {"net hold", "PATH", "keep it open while the clock runs", NetHold},
    {"net release", "", "let held requests go on", NetRelease},
};

} // namespace

std::span<const Command> SandboxCommands() {
    return Table;
}

} // namespace Orvak::Drive
