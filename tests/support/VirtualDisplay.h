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

} // namespace Orvak::Testing
