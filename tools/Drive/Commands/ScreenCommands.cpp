/*
 * Checks what is on the screen, and prints or saves it. Until and Gone wait through the Driver for
 * a target to appear or vanish, while Expect and Absent look just once. Each of the four searches
 * with `Target::FindAll`, for which an empty result means that the target is not there.
 */
#include "Drive/Command.h"
#include "Drive/Driver.h"
#include "Drive/Target.h"

namespace Orvak::Drive {
namespace {

// In seconds, for Until and Gone when the script gives no time of its own.
constexpr double UsualPatience = 30;

void Until(Driver& driver, Arguments& arguments) {
    const Target target = arguments.Target();
    // The time is read before the wait starts, so a word that is not a number fails at once. One
    // match is enough.
    if (!driver.WaitUntil([&] { return !target.FindAll().empty(); }, arguments.NumberOr(UsualPatience))) {
        throw Failure(target.ToString() + " did not appear.");
    }
}

void Gone(Driver& driver, Arguments& arguments) {
    const Target target = arguments.Target();
    // Every match must have gone. A target that was never there passes too.
    if (!driver.WaitUntil([&] { return target.FindAll().empty(); }, arguments.NumberOr(UsualPatience))) {
        throw Failure(target.ToString() + " did not go away.");
    }
}

void Expect(Driver&, Arguments& arguments) {
    const Target target = arguments.Target();
    if (target.FindAll().empty()) throw Failure(target.ToString() + " is not on the screen.");
}

void Absent(Driver&, Arguments& arguments) {
    const Target target = arguments.Target();
    if (!target.FindAll().empty()) throw Failure(target.ToString() + " is on the screen.");
}

void Tree(Driver&, Arguments&) {
    fmt::print("{}", DescribeScreen());
}

void Shot(Driver& driver, Arguments& arguments) {
    // A relative name is resolved against the working directory of the process.
    const auto file = std::filesystem::absolute(arguments.Word());
    const auto scale = static_cast<float>(arguments.NumberOr(0.5));
    Files::WriteAtomic(file, driver.Application().CaptureScreen(scale).EncodePng());
}

constexpr Command Table[] = {
    {"until", "TARGET [SECONDS]", "wait until it is on the screen", Until},
    {"gone", "TARGET [SECONDS]", "wait until it is not", Gone},
    {"expect", "TARGET", "check that it is on the screen now", Expect},
    {"absent", "TARGET", "check that it is not", Absent},
    {"tree", "", "print the visible objects with their texts, centres and sizes", Tree},
    {"shot", "FILE.png [SCALE]", "save the screen, at half its size unless told otherwise", Shot},
};

} // namespace

std::span<const Command> ScreenCommands() {
    return Table;
}

} // namespace Orvak::Drive
