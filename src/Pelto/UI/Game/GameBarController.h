/*
 * Declares the controller that owns the three header controllers of the game's top bar and tells
 * the view which header to show. The view subscribes to BarActive for the background and to
 * ContainerActive for each header.
 */
#pragma once

#include "Pelto/Reactive/Observable.h"
#include "Pelto/UI/Game/ModeHeaders.h"
#include "Pelto/UI/Game/OrvakBarContent.h"

namespace Orvak::Pelto {
class PeltoCore;
class PeltoServices;
namespace UI::Arcade {
class RegisteredHeaderComponentController;
}
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI::Game {

// None stands for the time when the arcade is visible and no header shows.
enum class ActiveContainerType { Registered, ZenBar, LeagueBar, None };

/// The bar at the top of the game's screens. It shows the header of the game's mode, and hides for the arcade.
class GameBarController final {
public:
    GameBarController(PeltoCore& core, PeltoServices& services, IObservable<BarContentPointer> content,
        IObservable<bool> arcadeVisible);

    [[nodiscard]] const std::shared_ptr<Arcade::RegisteredHeaderComponentController>& RegisteredHeader() const {
        return _registeredHeader;
    }

    // These two headers are held by value and lent out by reference, so whoever keeps the
    // reference depends on this controller's lifetime.
    [[nodiscard]] const ZenBarHeaderComponentController& ZenHeader() const { return _zenHeader; }
    [[nodiscard]] const LeagueBarHeaderComponentController& LeagueHeader() const { return _leagueHeader; }

    [[nodiscard]] IObservable<bool> BarActive() const;
    [[nodiscard]] IObservable<ActiveContainerType> ActiveContainer();
    [[nodiscard]] IObservable<bool> ContainerActive(ActiveContainerType container);

private:
    // Not const, because choosing the league bar also passes the content to _leagueHeader.
    // ActiveContainer and ContainerActive aren't const for the same reason.
    ActiveContainerType ChooseContainer(const BarContentPointer& content, bool arcadeVisible);

    std::shared_ptr<Arcade::RegisteredHeaderComponentController> _registeredHeader;
    ZenBarHeaderComponentController _zenHeader;
    LeagueBarHeaderComponentController _leagueHeader;
    IObservable<BarContentPointer> _orvakBarContent;
    IObservable<bool> _arcadeVisible;
    // Declared last and therefore destroyed first, so the taps are disconnected before the header
    // controllers go.
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::UI::Game
