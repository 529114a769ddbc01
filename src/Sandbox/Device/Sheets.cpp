/*
 * Queues questions for the player and shows the front one until it is answered. `Ask` appends a
 * question and awaits its task; `Choose` and `Dismiss` end in `Answer`, which takes the front
 * question away, completes its task and presents whatever comes next.
 */
#include "Sandbox/Device/Sheets.h"

#include "Base/Runtime.h"

#include <algorithm>

namespace Orvak::Sandbox {

Task<std::optional<std::size_t>> Sheets::Ask(Sheet sheet) {
    // The app is never paused from inside its own call, but a sheet that follows an answer leaves no gap.
    if (!_isAnswering) co_await Yield();
    const auto answer = _questions.emplace_back(Question{std::move(sheet)}).answer.GetTask();
    if (_questions.size() == 1 && !_isAnswering) Present();
    co_return co_await answer;
}

Task<> Sheets::Tell(std::string app, std::string title, std::string text, std::string quote) {
    return Ask({.app = app, .title = title, .text = text, .quote = quote, .dismiss = "Close"});
}

const Sheet* Sheets::Current() const {
    return _questions.empty() ? nullptr : &_questions.front().sheet;
}

TimeSpan Sheets::TimeLocked() const {
    if (!Current()) return {};
    // Shown at 10 s with a countdown of 5 s, a sheet has 3 s left at 12 s; once the time has
    // passed, the maximum holds the result at zero.
    return std::max(TimeSpan(), _shownAt + Current()->countdown - Runtime::Current().Elapsed());
}

bool Sheets::Choose(std::string_view label) {
    if (!Current() || TimeLocked() > TimeSpan()) return false;
    const auto& choices = Current()->choices;
    const auto found = std::ranges::find(choices, label, &Sheet::Choice::label);
    if (found == choices.end()) return false;
    Answer(static_cast<std::size_t>(found - choices.begin()));
    return true;
}

void Sheets::Dismiss() {
    if (Current()) Answer(std::nullopt);
}

void Sheets::Answer(std::optional<std::size_t> choice) {
    const auto answer = _questions.front().answer;
    _questions.pop_front();
    // A continuation that runs within `TrySetResult` may call `Ask`. The flag keeps that call from
    // yielding or presenting; the `Present` below covers its sheet.
    _isAnswering = true;
    answer.TrySetResult(choice);
    _isAnswering = false;
    Present();
}

void Sheets::Present() {
    _shownAt = Runtime::Current().Elapsed();
    Changed();
}

} // namespace Orvak::Sandbox
