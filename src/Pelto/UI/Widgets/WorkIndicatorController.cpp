#include "Pelto/UI/Widgets/WorkIndicatorController.h"

#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::UI::Widgets {

IObservable<float> WorkIndicatorController::Alpha() const {
    return _alphaAnimation.Eased(Easing::Sinusoidal::Out);
}

IObservable<bool> WorkIndicatorController::Visible() const {
    return _alphaAnimation.Progress().Map([](float progress) { return progress > 0; });
}

std::string WorkIndicatorController::WorkLabelText(DateTime now) const {
    return _worksInProgress.WorkLabel(now).value_or("");
}

bool WorkIndicatorController::DimBackground(DateTime now) const {
    return _worksInProgress.BlockInput(now);
}

void WorkIndicatorController::Update(float deltaTime) {
    _worksInProgress.ShowIndicator(TimeUtility::TimeNow()) ? _alphaAnimation.Forward() : _alphaAnimation.Reverse();
    _alphaAnimation.Update(deltaTime);
}

} // namespace Orvak::Pelto::UI::Widgets
