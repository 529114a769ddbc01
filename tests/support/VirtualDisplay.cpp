#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace Orvak::Testing {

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
    return pclose(std::exchange(_output, nullptr));
}

VirtualDisplay::VirtualDisplay() : _server("Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset") {
    const auto number = _server.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start.");
    setenv("DISPLAY", (":" + *number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

} // namespace Orvak::Testing
