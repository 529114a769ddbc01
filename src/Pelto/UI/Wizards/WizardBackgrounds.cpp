/*
 * Turns the wizard's animation into the look of its two backgrounds. The controllers derive
 * height, opacity and spinner visibility from that one animation, and the views bind these to the
 * elements that Build made, so Build has to run before Setup. The streams rest on the animation
 * and not on the controller passed in, which may be a temporary.
 */
#include "Pelto/UI/Wizards/WizardBackgrounds.h"

#include "Pelto/UI/Animation/Easing.h"
#include "Pelto/UI/Theme/Theme.h"
#include "Pelto/UI/Widgets/BusySpinner.h"

namespace Orvak::Pelto::UI {
namespace {

IObservable<float> Fade(const AnimationController& animation) {
    return animation.Eased(Easing::IntervalOf(0.1f, 0.65f), Easing::Quartic::Out);
}

Ui::Node Ground() {
    return Ui::Shape{.style = {.color = Theme::Backdrop}}.Fill();
}

} // namespace

IObservable<float> WizardBackgroundController::HeightScale() const {
    // Full height comes at 0.75 of the animation, just where the contents fader starts, so pages
    // appear on a fully grown ground.
    return _animationController.Eased(Easing::IntervalOf(0, 0.75f), Easing::Quartic::Out);
}

IObservable<float> WizardBackgroundController::Alpha() const {
    return Fade(_animationController).Map([](float fade) { return 0.5f + 0.5f * fade; });
}

IObservable<float> WizardSpinnerBackgroundController::Alpha() const {
    return CombineLatest(Fade(_animationController), _animationController.Status())
        .Map([](float fade, AnimationStatus status) {
            const bool isRising = status == AnimationStatus::Dismissed || status == AnimationStatus::Forward;
            // While opening, a fade of 0.5 gives 0.7 + 0.3 * 0.5 = 0.85; while closing it gives
            // 0.5. At a fade of 1 both branches give 1, so nothing jumps when the opening
            // completes.
            return isRising ? InitialAlpha + (1 - InitialAlpha) * fade : fade;
        });
}

IObservable<bool> WizardSpinnerBackgroundController::ShowSpinner() const {
    return _animationController.Status().Map(
        [](AnimationStatus status) { return status == AnimationStatus::Dismissed; });
}

void WizardBackground::Build() {
    const Ui::Node ground = Ground().Ref(&_backgroundImage);
    Ui::Build(*this, Ui::Box{.children = {ground}}.Fill().BlocksTouches().Named("WizardBackground"));
}

void WizardBackground::Setup(const WizardBackgroundController& controller) {
    BindOpacity(_backgroundImage, controller.Alpha());
    // Grows from the middle: a scale of 0.5 spans 0.25 to 0.75 of the height.
    Watch(controller.HeightScale(),
        [this](float scale) { _backgroundImage->Place().anchors = {{0, 0.5f - scale / 2}, {1, 0.5f + scale / 2}}; });
}

void WizardSpinnerBackground::Build() {
    const Ui::Nodes layers{
        Ground().Ref(&_backgroundImage),
        Ui::Embed<Widgets::BusySpinner>().Ref(&_spinner).Anchor(Ui::At::Center).Named("WizardSpinner"),
    };
    Ui::Build(*this, Ui::Box{.children = layers}.Fill().BlocksTouches().Named("WizardSpinnerBackground"));
}

void WizardSpinnerBackground::Setup(const WizardSpinnerBackgroundController& controller) {
    BindOpacity(_backgroundImage, controller.Alpha());
    BindActive(_spinner, controller.ShowSpinner());
}

} // namespace Orvak::Pelto::UI
