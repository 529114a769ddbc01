#pragma once

#include "Base/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvak::Testing {

/// Collects the log for as long as it lives.
class CapturedLog final {
public:
    CapturedLog();

    [[nodiscard]] std::vector<std::string> Lines(LogLevel level) const;
    /// Returns the lines of that level and forgets them.
    std::vector<std::string> Take(LogLevel level);
    [[nodiscard]] bool Contains(LogLevel level, std::string_view part) const;

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<LogLevel, std::string>> _lines;
    Log::Hook _hook;
};

} // namespace Orvak::Testing
