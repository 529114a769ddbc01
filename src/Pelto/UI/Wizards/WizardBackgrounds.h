#pragma once

#include "Pelto/UI/Animation/AnimationController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI {

/// The dark ground that grows over the screen as a wizard opens.
class WizardBackgroundController final {
public:
    explicit WizardBackgroundController(const AnimationController& animation) : _animationController(animation) {}

    /// The share of the screen's height that is covered.
    [[nodiscard]] IObservable<float> HeightScale() const;
    [[nodiscard]] IObservable<float> Alpha() const;

private:
    const AnimationController& _animationController;
};

/// The dim ground with a spinner that precedes a wizard, and then turns into its background.
class WizardSpinnerBackgroundController final {
public:
    static constexpr float InitialAlpha = 0.7f;

    explicit WizardSpinnerBackgroundController(const AnimationController& animation)
        : _animationController(animation) {}

    [[nodiscard]] IObservable<float> Alpha() const;
    [[nodiscard]] IObservable<bool> ShowSpinner() const;

private:
    const AnimationController& _animationController;
};

// Both views keep every touch from what lies beneath the wizard. Neither keeps its controller.

class WizardBackground final : public View {
public:
    void Setup(const WizardBackgroundController& controller);

private:
    void Build() override;

    Ui::ElementRef _backgroundImage;
};

class WizardSpinnerBackground final : public View {
public:
    void Setup(const WizardSpinnerBackgroundController& controller);

private:
    void Build() override;

    Ui::ObjectRef _backgroundImage;
    Ui::ObjectRef _spinner;
};

} // namespace Orvak::Pelto::UI
