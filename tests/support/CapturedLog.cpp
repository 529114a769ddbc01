/*
 * Registers a log hook that stores each message with its level, under a mutex that the readers
 * take too, and hands out copies by level.
 */
#include "support/CapturedLog.h"

#include "Base/Text.h"

#include <algorithm>

namespace Orvak::Testing {

CapturedLog::CapturedLog()
    : _hook([this](LogLevel level, std::string_view message) {
          const std::lock_guard lock(_mutex);
          _lines.emplace_back(level, message);
      }) {}

std::vector<std::string> CapturedLog::Lines(LogLevel level) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> messages;
    for (const auto& [lineLevel, message] : _lines) {
        if (lineLevel == level) messages.push_back(message);
    }
    return messages;
}

std::vector<std::string> CapturedLog::Take(LogLevel level) {
    // Lines locks the mutex itself, and std::mutex is not recursive, so this call has to return
    // before the lock below is taken.
    std::vector<std::string> messages = Lines(level);
    const std::lock_guard lock(_mutex);
    std::erase_if(_lines, [level](const auto& line) { return line.first == level; });
    return messages;
}

bool CapturedLog::Contains(LogLevel level, std::string_view part) const {
    return std::ranges::any_of(Lines(level), [part](const std::string& line) { return Text::Contains(line, part); });
}

} // namespace Orvak::Testing
