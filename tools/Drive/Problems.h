#pragma once

#include "Base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Orvak::Drive {

/// Collects what fails a script wherever it happens: exceptions in the log, missing texts and missing assets.
class Problems final {
public:
    Problems();

    /// Any thread.
    void Note(std::string problem);
    void Allow(std::string text);

    /// Throws a `Failure` for the problems since the last call that were not allowed.
    void Check();

private:
    std::mutex _mutex;
    std::vector<std::string> _noted;
    std::vector<std::string> _allowed;
    Log::Hook _hook;
};

} // namespace Orvak::Drive
