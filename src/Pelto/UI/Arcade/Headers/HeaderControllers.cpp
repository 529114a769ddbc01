/*
 * Wires each kind of header to its panel's animation and to what its buttons do. A custom header
 * gives the balances one curve and its component another over the same animation, and turns the
 * component's back trigger into ClosePanel. The standard and static headers only supply a
 * component to it. The home header has no such component: its menu button closes the panel, and
 * its pills open other panels through the stack.
 */
#include "Pelto/UI/Arcade/Headers/HeaderControllers.h"

#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"

namespace Orvak::Pelto::UI::Arcade {
namespace {

// Needed while the arguments of the base constructor are still being made, which is why the curves
// come from a static function.
ContentsFaderController FadingIn(const AnimationController& animation, PanelBehaviourType type) {
    return {animation, HeaderControllerBase::CreateStandardBehaviourStats(type).fadeIn};
}

} // namespace

HeaderControllerBase::HeaderBehaviourStats HeaderControllerBase::CreateStandardBehaviourStats(PanelBehaviourType type) {
    const bool overTheGame = type == PanelBehaviourType::InitialPanel;
    // The halves meet but do not overlap: the balances fall from 0 to 0.5 of the animation, and
    // the component rises from 0.5 to 1. Only an InitialPanel starts over the visible balances.
    // Other panels hold them at 0 throughout.
    return {.fadeOut = overTheGame ? Curve::Falling(0, 0.5f) : Curve::Constant(0), .fadeIn = Curve::Rising(0.5f, 1)};
}

void HeaderControllerBase::ClosePanel() const {
    if (_close) _close();
}

CustomHeaderController::CustomHeaderController(const AnimationController& animation, PanelBehaviourType type,
    PeltoServices& services, std::shared_ptr<HeaderComponentControllerBase> component, ClosePanelAction close)
    : HeaderControllerBase(std::move(close)),
      _registeredFader(animation, CreateStandardBehaviourStats(type).fadeOut),
      _registered(std::make_shared<RegisteredHeaderComponentController>(services, _registeredFader)),
      _component(std::move(component)) {
    // The component is shared and may outlive this header, so the callback, which holds a bare
    // `this`, is tied to the header's own subscriptions. The component is used at once and must
    // not be null.
    _component->NavigateBackTrigger().Subscribe([this] { ClosePanel(); }).AddTo(_subscriptions);
}

// Swaps the curves and leaves the views and controllers in place. Since fadeIn is the same for
// every type, a change from InitialPanel only turns the balances' falling curve into a constant 0.
void CustomHeaderController::ChangeStackingBehaviour(PanelBehaviourType type) {
    const HeaderBehaviourStats stats = CreateStandardBehaviourStats(type);
    _registeredFader.SetCurve(stats.fadeOut);
    _component->Fader().SetCurve(stats.fadeIn);
}

StandardHeaderController::StandardHeaderController(
    const AnimationController& animation, PanelBehaviourType type, PeltoServices& services, ClosePanelAction close)
    : CustomHeaderController(animation, type, services,
          std::make_shared<StandardHeaderComponentController>(FadingIn(animation, type)), std::move(close)) {}

void StandardHeaderController::SetTitle(std::string title) {
    // The cast holds because the constructor makes this very type and nothing replaces the
    // component later.
    static_cast<StandardHeaderComponentController&>(*Component()).SetTitle(std::move(title));
}

StaticHeaderController::StaticHeaderController(
    const AnimationController& animation, PanelBehaviourType type, ArcadeFactoryStack& stack, ClosePanelAction close)
    : CustomHeaderController(animation, type, stack.Services(),
          std::make_shared<StaticHeaderComponentController>(
              FadingIn(animation, type), stack.Core().PeltoConfig().gameIcon),
          std::move(close)) {}

HomeHeaderController::HomeHeaderController(
    const AnimationController& animation, ArcadeFactoryStack& stack, ClosePanelAction close)
    : HeaderControllerBase(std::move(close)),
      _registered(std::make_shared<HomeRegisteredHeaderComponentController>(stack.Services(), animation)) {
    _registered->MenuButtonTrigger().Subscribe([this] { ClosePanel(); }).AddTo(_subscriptions);
    // The pills' callbacks keep a reference to `stack`, so it must outlive this header.
    _registered->CubesPillTrigger().Subscribe([&stack] { stack.OpenStorePanel(); }).AddTo(_subscriptions);
    _registered->TicketsPillTrigger().Subscribe([&stack] { stack.OpenDailyDrawPanel(); }).AddTo(_subscriptions);
    _registered->SatsPillTrigger().Subscribe([&stack] { stack.OpenClaimPanel(); }).AddTo(_subscriptions);
}

} // namespace Orvak::Pelto::UI::Arcade
