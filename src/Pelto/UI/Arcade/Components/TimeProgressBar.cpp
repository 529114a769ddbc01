/*
 * Fills a bar as time passes. The view asks its controller for the progress on each update, and
 * the controller works it out from the clock rather than by adding up frames.
 */
#include "Pelto/UI/Arcade/Components/TimeProgressBar.h"

#include "Pelto/Core/TimeUtility.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void TimeProgressBarController::StartCountdown(DateTime start) {
    _startTime = start;
    _running = true;
    _progress = 0;
}

float TimeProgressBarController::RefreshProgress() {
    // Before the first start this is 0, and after the end it stays 1 until the next start.
    if (_totalTime <= TimeSpan() || !_running) return _progress;
    const TimeSpan elapsed = TimeUtility::TimeNow() - _startTime;
    // Of 60 seconds, 15 give 0.25; at 61 the countdown stops and the result is 1.
    _running = elapsed <= _totalTime;
    _progress = _running ? static_cast<float>(TotalSeconds(elapsed) / TotalSeconds(_totalTime)) : 1;
    return _progress;
}

void TimeProgressBar::Build() {
    const Ui::Node bar = Ui::Shape{.ref = &_bar, .style = {.color = Theme::Accent, .radius = Theme::Round}};
    Ui::Build(
        *this, Ui::Box{.children = {bar}}.Height(6).Background({.color = Theme::Hairline, .radius = Theme::Round}));
    _bar->SetFillAmount(0);
}

void TimeProgressBar::Update() {
    if (HasController()) _bar->SetFillAmount(Controller().RefreshProgress());
}

} // namespace Orvak::Pelto::UI::Arcade
