#pragma once

#include "Base/Time.h"
#include "Pelto/UI/Animation/AnimationController.h"

namespace Orvak::Pelto {
class WorksInProgress;
}

namespace Orvak::Pelto::UI::Widgets {

/// Fades the busy indicator in while some work has outlasted its delay.
class WorkIndicatorController final {
public:
    explicit WorkIndicatorController(const WorksInProgress& worksInProgress) : _worksInProgress(worksInProgress) {}

    [[nodiscard]] IObservable<float> Alpha() const;
    [[nodiscard]] IObservable<bool> Visible() const;
    [[nodiscard]] std::string WorkLabelText(DateTime now) const;
    [[nodiscard]] bool DimBackground(DateTime now) const;

    void Update(float deltaTime);

private:
    const WorksInProgress& _worksInProgress;
    AnimationController _alphaAnimation{0, 0.3f, 0.2f};
};

} // namespace Orvak::Pelto::UI::Widgets
