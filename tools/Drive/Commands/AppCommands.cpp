#include "Drive/Command.h"
#include "Drive/Driver.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoSDK.h"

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

template <bool Paused>
void SetPaused(Driver& driver, Arguments&) {
    driver.Application().SetPaused(Paused);
    driver.Step();
}

/// As the account panel's button does, without its alert.
void SignOut(Driver& driver, Arguments&) {
    Pelto::PeltoSDK::Instance().Core().AuthControl().SignOutUser();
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
    {"pause", "", "send it to the background, where no frames run", SetPaused<true>},
    {"resume", "", "bring it back", SetPaused<false>},
    {"sign-out", "", "sign the player out", SignOut},
    {"allow", "\"text\"", "announce errors that contain this text", Allow},
    {"include", "FILE", "run another script", Include},
};

} // namespace

std::span<const Command> AppCommands() {
    return Table;
}

} // namespace Orvak::Drive
