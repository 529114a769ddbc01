/*
 * Stands between the services and the top bar's view. Values flow to the view as observables,
 * while taps flow back through the Tapped methods into triggers that a header controller may
 * subscribe to. Whether a tap has an effect is thus up to the header: the home header listens to
 * the triggers, and a custom header does not. The home version adds a colour progress taken from
 * the panel's animation.
 */
#pragma once

#include "Pelto/UI/Animation/Faders.h"

#include <string>

namespace Orvak::Pelto {
class PeltoServices;
}

namespace Orvak::Pelto::UI::Arcade {

/// The menu button and the player's balances: the game's top bar, out of which every header grows.
class RegisteredHeaderComponentController {
public:
    /// Without a fader it is always opaque.
    explicit RegisteredHeaderComponentController(
        PeltoServices& services, std::optional<ContentsFaderController> fader = {})
        : _services(services), _fader(std::move(fader)) {}

    // Without a fader one value of 1 is given, so the view can bind its opacity the same way in
    // both cases.
    [[nodiscard]] IObservable<float> Fade() const { return _fader ? _fader->Fade() : Observable::Just(1.0f); }

    [[nodiscard]] IObservable<bool> ShowPrizeNotification() const;
    [[nodiscard]] IObservable<std::string> SatsText() const;
    [[nodiscard]] IObservable<std::string> TicketsText() const;
    [[nodiscard]] IObservable<std::string> CubesText() const;
    [[nodiscard]] IObservable<bool> HasCubes() const;

    // The triggers are handed out as observables, so that others can listen but only the Tapped
    // methods emit.
    [[nodiscard]] IObservable<VoidObject> MenuButtonTrigger() const { return _menuButtonTrigger; }
    [[nodiscard]] IObservable<VoidObject> CubesPillTrigger() const { return _cubesPillTrigger; }
    [[nodiscard]] IObservable<VoidObject> TicketsPillTrigger() const { return _ticketsPillTrigger; }
    [[nodiscard]] IObservable<VoidObject> SatsPillTrigger() const { return _satsPillTrigger; }

    void MenuButtonTapped() { _menuButtonTrigger.Emit(); }
    void CubesPillTapped() { _cubesPillTrigger.Emit(); }
    void TicketsPillTapped() { _ticketsPillTrigger.Emit(); }
    void SatsPillTapped() { _satsPillTrigger.Emit(); }

private:
    // Held by reference and read whenever a text or flag is asked for, so the services must
    // outlive this controller.
    PeltoServices& _services;
    // Empty on the home panel, where the bar does not fade.
    std::optional<ContentsFaderController> _fader;
    PublishSubject<VoidObject> _menuButtonTrigger;
    PublishSubject<VoidObject> _cubesPillTrigger;
    PublishSubject<VoidObject> _ticketsPillTrigger;
    PublishSubject<VoidObject> _satsPillTrigger;
};

/// On the home panel the bar stays, takes on colour, and its menu button turns into a cross.
class HomeRegisteredHeaderComponentController final : public RegisteredHeaderComponentController {
public:
    HomeRegisteredHeaderComponentController(PeltoServices& services, const AnimationController& animation)
        : RegisteredHeaderComponentController(services), _contentColorProgress(animation.Eased(Easing::Quintic::Out)) {}

    [[nodiscard]] IReadableData<float> ContentColorProgress() const { return _contentColorProgress; }

private:
    IReadableData<float> _contentColorProgress;
};

} // namespace Orvak::Pelto::UI::Arcade
