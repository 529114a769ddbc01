/*
 * Gathers the command tables of all groups, finds the command that a line begins with and writes
 * the help text from the same tables.
 */
#include "Drive/Command.h"

#include "Drive/Arguments.h"

#include <fmt/format.h>

namespace Orvak::Drive {
namespace {

std::vector<std::span<const Command>> Groups() {
    return {
        ScreenCommands(),
        InputCommands(),
        AppCommands(),
        PlayCommands(),
        SandboxCommands(),
        MonkeyCommands(),
    };
}

} // namespace

const Command& TakeCommand(Arguments& line) {
    for (const auto group : Groups()) {
        for (const Command& command : group) {
            // The first match wins, so a command named just "net" in an earlier place would hide
            // "net down". The reference stays valid because the tables are static.
            if (line.Accept(command.name)) return command;
        }
    }
    throw Failure("There is no such command (see --help).");
}

std::string DescribeCommands() {
    std::string description;
    for (const auto group : Groups()) {
        for (const Command& command : group) {
            // Name and parameters are padded together to 30 characters, so the help texts line up
            // unless that part is longer.
            description +=
                fmt::format("  {:<30} {}\n", fmt::format("{} {}", command.name, command.parameters), command.help);
        }
    }
    return description;
}

} // namespace Orvak::Drive
