#include "support/VirtualDisplay.h"

#include "Base/Files.h"
#include "Base/Text.h"

#include <cstdlib>
#include <stdexcept>

namespace Orvak::Testing {

// Only the abstract socket: a socket in the file system would make /tmp/.X11-unix, which outlives the tests and is
// owned by whoever ran them first.
VirtualDisplay::VirtualDisplay() : _server("Xvfb -displayfd 1 -nolisten unix -screen 0 1280x1024x24 -noreset") {
    const auto number = _server.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start.");
    setenv("DISPLAY", (":" + *number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

DisplaySockets SocketsOf(const std::string& number) {
    const std::string socket = "/tmp/.X11-unix/X" + number + "\n";
    const std::string sockets = Files::Read("/proc/net/unix").value();
    return {.isAbstract = Text::Contains(sockets, " @" + socket),
        .isInTheFileSystem = Text::Contains(sockets, " " + socket)};
}

} // namespace Orvak::Testing
