/*
 * Gathers problems from the log hook and from direct calls to Note, and holds them until Check
 * throws those that no allowed text covers.
 */
#include "Drive/Problems.h"

#include "Base/Text.h"
#include "Drive/Arguments.h"

#include <utility>

namespace Orvak::Drive {

Problems::Problems()
    : _hook([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Exception || message.starts_with("Missing text key")) Note(std::string(message));
      }) {}

void Problems::Note(std::string problem) {
    const std::lock_guard lock(_mutex);
    _noted.push_back(std::move(problem));
}

void Problems::Allow(std::string text) {
    _allowed.push_back(std::move(text));
}

void Problems::Check() {
    const std::lock_guard lock(_mutex);
    // Emptied before the throw, so a problem is reported at most once and an allowed one is
    // forgotten here.
    std::vector<std::string> problems = std::exchange(_noted, {});
    std::erase_if(problems, [this](const std::string& problem) {
        return std::ranges::any_of(_allowed, [&](const std::string& text) { return Text::Contains(problem, text); });
    });
    if (!problems.empty()) throw Failure("Not allowed: " + Text::Join(problems, "\n  "));
}

} // namespace Orvak::Drive
