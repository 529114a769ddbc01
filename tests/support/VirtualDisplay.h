#pragma once

#include "support/ChildProcess.h"

namespace Orvak::Testing {

/// An X server of the test's own, which is the display for as long as it lives. It leaves nothing behind.
class VirtualDisplay final {
public:
    VirtualDisplay();
    ~VirtualDisplay();

private:
    ChildProcess _server;
};

/// Where the X server of a display listens. A socket in the file system makes /tmp/.X11-unix, a folder that outlives
/// the server and is owned by whoever ran it first; the abstract socket lives only as long as the server.
struct DisplaySockets {
    bool isAbstract = false;
    bool isInTheFileSystem = false;
};

/// Of the display with this number.
DisplaySockets SocketsOf(const std::string& number);

} // namespace Orvak::Testing
