/*
 * Splits a time bar into a controller, which holds the start and the total time, and a view that
 * draws the fraction. The controller does not advance by itself: its progress changes when the
 * view asks for it.
 */
#pragma once

#include "Base/Time.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

class TimeProgressBarController final {
public:
    explicit TimeProgressBarController(TimeSpan totalTime) : _totalTime(totalTime) {}

    void StartCountdown(DateTime start);
    /// The part of the total time that has passed.
    float RefreshProgress();

private:
    TimeSpan _totalTime;
    DateTime _startTime;
    bool _running = false;
    float _progress = 0;
};

class TimeProgressBar final : public ControllerView<TimeProgressBarController> {
public:
    void Setup(std::shared_ptr<TimeProgressBarController> controller) { Rebind(std::move(controller)); }

private:
    void Build() override;
    void Update() override;

    Ui::ShapeRef _bar;
};

} // namespace Orvak::Pelto::UI::Arcade
