/*
 * Takes a panel from entry to removal by means of two animations. The stacking animation brings it
 * in and out, and the visibility animation hides it while it stays in the stack. Faders and
 * translations turn their progress into opacity and movement for the view. The stack starts the
 * animations, and the status of the stacking animation leads to the hooks that wait for its end.
 * An animated close reaches `Remove` when that animation is dismissed; an immediate one calls it
 * directly.
 */
#include "Pelto/UI/Arcade/Framework/PanelControllerBase.h"

#include "Engine/Scene/Application.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/UI/Arcade/Headers/HeaderControllers.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

AnimationController AnimationFor(const PanelControllerBase::BehaviourStats& stats) {
    return {0, stats.forwardDuration, stats.reverseDuration};
}

} // namespace

PanelBackgroundController::PanelBackgroundController(const AnimationController& animation, PanelBehaviourType type)
    : _animation(animation) {
    ChangeStackingBehaviour(type);
}

// The growth takes the first three quarters of the animation and is fast at first: at a progress
// of 0.375 the scale is already 0.9375.
IReadableData<float> PanelBackgroundController::BackgroundScaleFactor() const {
    return _animation.Eased(Easing::IntervalOf(0, 0.75f), Easing::Quartic::Out);
}

IReadableData<float> PanelBackgroundController::BackgroundAlpha() const {
    return _animation.Eased(
        Easing::IntervalOf(0.1f, 0.65f), [](float v) { return 0.5f + 0.5f * Easing::Quartic::Out(v); });
}

void PanelBackgroundController::ChangeStackingBehaviour(PanelBehaviourType type) {
    _canEnable.SetValue(type == PanelBehaviourType::InitialPanel);
}

void ScrollingHeaderFaderController::SetFadeColor(Color color) {
    if (_allowed) _fadeColor.SetValue(color);
}

// Colours that arrive while the fade is forbidden are dropped, not kept. After it is allowed again
// the header stays clear until the next call of `SetFadeColor`.
void ScrollingHeaderFaderController::AllowColorFade(bool allow) {
    _allowed = allow;
    if (!allow) _fadeColor.SetValue(Colors::Clear);
}

// A panel over the game does not move, and fades in during the last quarter, when its backdrop has
// finished growing. Any other panel slides in from the right, from 1 to 0: at half the progress it
// is about 0.29 halves of the screen away.
PanelControllerBase::BehaviourStats PanelControllerBase::CreateStackBehaviourStats(PanelBehaviourType type) {
    if (type == PanelBehaviourType::InitialPanel) return {0.5f, 0.25f, Curve::Rising(0.75f, 1), Curve::Constant(0)};
    return {0.3f, 0.3f, Curve::Rising(0, 1, Easing::Quartic::In),
        {.easing = [](float v) { return Easing::Sinusoidal::In(1 - v); }}};
}

// Progress 0 is visible and 1 is hidden. All of the change lies in the first half: at 0.25 the
// opacity is 0.875 and the shift -0.125. On the way back the panel therefore stays hidden for the
// first half of the time.
PanelControllerBase::BehaviourStats PanelControllerBase::CreateVisibleBehaviourStats() {
    const FloatMapping firstHalf = Easing::IntervalOf(0, 0.5f);
    return {0.3f, 0.3f, {firstHalf, [](float v) { return 1 - Easing::Cubic::In(v); }},
        {firstHalf, [](float v) { return -0.25f * v; }}};
}

// The faders, translations and background are initialised in the header from `_stackingAnimation`,
// `_behaviourType` and `_visibilityAnimation`, so those must stay declared before them.
PanelControllerBase::PanelControllerBase(ArcadeFactoryStack& stack, ArcadePanelType type, std::string name)
    : _stack(stack),
      _panelType(type),
      _panelName(std::move(name)),
      _behaviourType(stack.CurrentStackingBehaviour()),
      _stackingAnimation(AnimationFor(CreateStackBehaviourStats(_behaviourType))),
      _visibilityAnimation(AnimationFor(CreateVisibleBehaviourStats())) {
    _stackingAnimation.Status()
        .Subscribe([this](AnimationStatus status) { StackingStatusChanged(status); })
        .AddTo(_animationSubscriptions);
}

PanelControllerBase::~PanelControllerBase() = default;

void PanelControllerBase::LeaveToPlay() {
    // The curves must change before the close starts, because the reversed animation plays through
    // them.
    ChangeStackingBehaviour(PanelBehaviourType::InitialPanel);
    _stack.RequestCloseAll(*this);
}

void PanelControllerBase::ChangeStackingBehaviour(PanelBehaviourType type) {
    const BehaviourStats stats = CreateStackBehaviourStats(type);
    _background.ChangeStackingBehaviour(type);
    _stackingFader.SetCurve(stats.fade);
    _stackingTranslation.SetCurve(stats.translation);
    if (_header) _header->ChangeStackingBehaviour(type);
}

void PanelControllerBase::AnimatePanelIn() {
    LogScreenView();
    // Set before the animation starts, so that its completion is taken for an entry.
    _entering = true;
    PanelAboutToShow(false);
    _stackingAnimation.Forward();
    // Its pictures are made on a thread while it comes in, instead of in the frames that bring each into sight.
    Engine::Application::Current().Prepare();
}

void PanelControllerBase::AnimatePanelHidden() {
    PanelAboutToHide(true);
    _visibilityAnimation.Forward();
}

void PanelControllerBase::AnimatePanelShow() {
    LogScreenView();
    PanelAboutToShow(true);
    _visibilityAnimation.Reverse();
}

void PanelControllerBase::DestroyPanel(bool immediately) {
    // Must be set before the animation is reversed, since a dismissed animation removes the panel
    // only with this flag.
    _closing = true;
    PanelAboutToHide(false);
    if (immediately) {
        // Without this, a later status of the animation could call `Remove` a second time.
        _animationSubscriptions.Terminate();
        Remove();
    } else {
        _stackingAnimation.Reverse();
    }
}

void PanelControllerBase::PanelAboutToShow(bool /*stillInStack*/) {
    _stack.PanelAboutToShow(_panelType);
}

StandardHeaderController& PanelControllerBase::UseStandardHeader(std::string title) {
    const auto header =
        std::make_shared<StandardHeaderController>(_stackingAnimation, _behaviourType, Services(), CloseAction());
    header->SetTitle(std::move(title));
    UseHeader(header);
    return *header;
}

void PanelControllerBase::UseCustomHeader(std::shared_ptr<HeaderComponentControllerBase> component) {
    UseHeader(std::make_shared<CustomHeaderController>(
        _stackingAnimation, _behaviourType, Services(), std::move(component), CloseAction()));
}

ContentsFaderController PanelControllerBase::HeaderComponentFader() const {
    return {_stackingAnimation, HeaderControllerBase::CreateStandardBehaviourStats(_behaviourType).fadeIn};
}

// Captures a bare `this`, as it is called from constructors, where `shared_from_this` does not
// work yet. The action must not be run after the controller is gone.
std::function<void()> PanelControllerBase::CloseAction() {
    return [this] { RequestClosePanel(); };
}

void PanelControllerBase::StackingStatusChanged(AnimationStatus status) {
    // The exchange clears the flag, so that `PanelHasShown` runs once per entry.
    if (status == AnimationStatus::Completed && std::exchange(_entering, false)) PanelHasShown();
    if (status == AnimationStatus::Dismissed && _closing) {
        PanelHasHidden();
        Remove();
    }
}

void PanelControllerBase::LogScreenView() const {
    AnalyticsManager::LogScreenView(_panelName, ActivePageName());
}

void PanelControllerBase::Remove() {
    // The stack may let go of its pointer in `PanelHasClosed`, and the event fired after it is a
    // member of this object. This needs a controller that is owned by a shared pointer.
    const auto keepAlive = shared_from_this();
    _stack.PanelHasClosed(*this);
    OnDestroyPanel();
}

} // namespace Orvak::Pelto::UI::Arcade
