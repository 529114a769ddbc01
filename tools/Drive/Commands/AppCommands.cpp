#include "Drive/Command.h"
#include "Drive/Driver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Orvak::Drive {
namespace {

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Number());
}

void Skip(Driver& driver, Arguments& arguments) {
    Runtime::Current().Skip(Seconds(arguments.Number()));
    driver.Step();
}

void Restart(Driver& driver, Arguments&) {
    driver.Restart();
}

/// Ends the process as a phone kills an app: what the game has not written by now is lost. Whatever runs the driver
/// sees it end by SIGKILL.
[[noreturn]] void Kill(Driver&, Arguments&) {
    std::fflush(nullptr);
    std::raise(SIGKILL);
    std::abort();
}

template <bool Paused>
void SetPaused(Driver& driver, Arguments&) {
    driver.Application().SetPaused(Paused);
    driver.Step();
}

void Allow(Driver& driver, Arguments& arguments) {
    driver.Allow(arguments.Word());
}

void Include(Driver& driver, Arguments& arguments) {
    driver.RunFile(arguments.Word());
}

constexpr Command Table[] = {
    {"wait", "SECONDS", "run frames", Wait},
    {"skip", "SECONDS", "move the calendar without running them", Skip},
    {"restart", "", "quit the game and launch it again", Restart},
    {"kill", "", "end the process at once, saving nothing", Kill},
    {"pause", "", "send it to the background, where no frames run", SetPaused<true>},
    {"resume", "", "bring it back", SetPaused<false>},
    {"allow", "\"text\"", "announce errors that contain this text", Allow},
    {"include", "FILE", "run another script", Include},
};

} // namespace

std::span<const Command> AppCommands() {
    return Table;
}

} // namespace Orvak::Drive
