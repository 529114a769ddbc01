#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Orvak::Drive {

class Arguments;
class Driver;

/// Something that a script can say. It reports a failure by throwing.
struct Command {
    std::string_view name; ///< One word or two, as in "net down".
    std::string_view parameters;
    std::string_view help;
    void (*run)(Driver&, Arguments&);
};

// Each group is a file in Commands/, and is listed in Command.cpp.
std::span<const Command> InputCommands();
std::span<const Command> ScreenCommands();
std::span<const Command> AppCommands();
std::span<const Command> PlayCommands();
std::span<const Command> SandboxCommands();
std::span<const Command> MonkeyCommands();

/// Takes a command's name off the front of a line.
const Command& TakeCommand(Arguments& line);

std::string DescribeCommands();

} // namespace Orvak::Drive
