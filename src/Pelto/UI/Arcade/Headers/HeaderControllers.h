/*
 * Defines the controllers behind a panel's header and the curves that blend it with the top bar.
 * The base keeps the close action and the subscriptions. A custom header pairs the balances with
 * one component, and its subclasses differ just in the component they make. CreateHeader picks the
 * views by testing for the home or the custom type, so a new kind of header should derive from one
 * that it knows.
 */
#pragma once

#include "Pelto/UI/Arcade/ArcadePanelType.h"
#include "Pelto/UI/Arcade/Headers/ComponentControllers.h"
#include "Pelto/UI/Arcade/Headers/RegisteredHeaderComponentController.h"

namespace Orvak::Pelto::UI::Arcade {

class ArcadeFactoryStack;

/// A panel's header. It runs on the panel's stacking animation.
class HeaderControllerBase {
public:
    using ClosePanelAction = std::function<void()>;

    // Both curves run over the same progress, so where one ends and the other starts decides
    // whether the balances and the component are seen together.
    struct HeaderBehaviourStats {
        Curve fadeOut; ///< Of the balances.
        Curve fadeIn;  ///< Of the panel's own component.
    };

    static HeaderBehaviourStats CreateStandardBehaviourStats(PanelBehaviourType type);

    virtual ~HeaderControllerBase() = default;

    // Does nothing if the header was given an empty action.
    void ClosePanel() const;
    // Empty for headers whose look does not depend on the panel's place in the stack, such as the
    // home header.
    virtual void ChangeStackingBehaviour(PanelBehaviourType /*type*/) {}

protected:
    explicit HeaderControllerBase(ClosePanelAction close) : _close(std::move(close)) {}

    // Ties the triggers of the components to this header's callbacks, which capture `this`.
    SubscriptionGroup _subscriptions;

private:
    ClosePanelAction _close;
};

/// Cross-fades the top bar's balances, which are only shown, into a component of the panel's.
class CustomHeaderController : public HeaderControllerBase {
public:
    // `type` sets the curve of the balances alone. The component must come with its fade-in curve
    // already on its fader, and must not be null.
    CustomHeaderController(const AnimationController& animation, PanelBehaviourType type, PeltoServices& services,
        std::shared_ptr<HeaderComponentControllerBase> component, ClosePanelAction close);

    [[nodiscard]] const std::shared_ptr<RegisteredHeaderComponentController>& Registered() const { return _registered; }
    [[nodiscard]] const std::shared_ptr<HeaderComponentControllerBase>& Component() const { return _component; }

    void ChangeStackingBehaviour(PanelBehaviourType type) override;

private:
    // Must stay declared before _registered, whose initialiser reads it. Members are initialised
    // in the order of declaration.
    ContentsFaderController _registeredFader;
    std::shared_ptr<RegisteredHeaderComponentController> _registered;
    std::shared_ptr<HeaderComponentControllerBase> _component;
};

/// A back button and a title.
class StandardHeaderController final : public CustomHeaderController {
public:
    StandardHeaderController(
        const AnimationController& animation, PanelBehaviourType type, PeltoServices& services, ClosePanelAction close);

    // Can be called before or after the view exists, because the title is kept in the component's
    // controller and the view binds to it.
    void SetTitle(std::string title);
};

/// Shows the game's icon, and no way back.
class StaticHeaderComponentController final : public HeaderComponentControllerBase {
public:
    StaticHeaderComponentController(ContentsFaderController fader, std::string gameIconPath)
        : HeaderComponentControllerBase(std::move(fader)), _gameIconPath(std::move(gameIconPath)) {}

    [[nodiscard]] const std::string& GameIconPath() const { return _gameIconPath; }

private:
    std::string _gameIconPath;
};

// Takes the whole stack, because the icon's path comes from the core's config and not from the
// services.
class StaticHeaderController final : public CustomHeaderController {
public:
    StaticHeaderController(const AnimationController& animation, PanelBehaviourType type, ArcadeFactoryStack& stack,
        ClosePanelAction close);
};

/// The balances, which lead to their panels.
class HomeHeaderController final : public HeaderControllerBase {
public:
    // Takes no panel type, since the balances stay in view here and have no fade curve to choose.
    HomeHeaderController(const AnimationController& animation, ArcadeFactoryStack& stack, ClosePanelAction close);

    [[nodiscard]] const std::shared_ptr<HomeRegisteredHeaderComponentController>& Registered() const {
        return _registered;
    }

private:
    std::shared_ptr<HomeRegisteredHeaderComponentController> _registered;
};

} // namespace Orvak::Pelto::UI::Arcade
