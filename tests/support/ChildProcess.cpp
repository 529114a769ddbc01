/*
 * Runs a shell command through a pipe, reads its output line by line and ends it with a signal.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <stdexcept>
#include <utility>

namespace Orvak::Testing {

// The shell prints its own process id first, and exec keeps that id for the command, so the signal
// in Stop reaches the program itself.
ChildProcess::ChildProcess(const std::string& command) : _output(popen(("echo $$; exec " + command).c_str(), "r")) {
    if (!_output) throw std::runtime_error("Cannot run " + command);
    _id = std::stoi(ReadLine().value());
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int c = std::fgetc(_output); c != '\n'; c = std::fgetc(_output)) {
        if (c == EOF) return std::nullopt;
        line += static_cast<char>(c);
    }
    return line;
}

int ChildProcess::Stop() {
    if (!_output) return 0;
    kill(_id, SIGTERM);
    // It may still write while it shuts down.
    while (ReadLine()) {
    }
    // The null makes a later Stop, such as the destructor's, return 0 at once.
    return pclose(std::exchange(_output, nullptr));
}

} // namespace Orvak::Testing
