#pragma once

#include "Base/Color.h"
#include "Base/Event.h"
#include "Pelto/UI/Animation/Faders.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"

namespace Orvak::Pelto::UI::Arcade {

class FooterComponentControllerBase;
class HeaderComponentControllerBase;
class HeaderControllerBase;
class StandardHeaderController;

/// The black backdrop that grows out of the top bar. Only a panel that lies directly over the game shows it.
class PanelBackgroundController final {
public:
    PanelBackgroundController(const AnimationController& animation, PanelBehaviourType type);

    [[nodiscard]] IReadableData<bool> CanEnable() const { return _canEnable; }
    [[nodiscard]] IReadableData<float> BackgroundScaleFactor() const;
    [[nodiscard]] IReadableData<float> BackgroundAlpha() const;
    void ChangeStackingBehaviour(PanelBehaviourType type);

private:
    const AnimationController& _animation;
    Variable<bool> _canEnable;
};

/// The colour behind a header, which darkens as the contents scroll under it.
class ScrollingHeaderFaderController final {
public:
    explicit ScrollingHeaderFaderController(bool allowColorFade) : _allowed(allowColorFade) {}

    [[nodiscard]] IReadableData<Color> FadeColor() const { return _fadeColor; }
    void SetFadeColor(Color color);
    void AllowColorFade(bool allow);

private:
    bool _allowed;
    Variable<Color> _fadeColor{Colors::Clear};
};

/// What every panel's controller has: its two animations, its header, and the hooks that the stack calls.
///
///     PrizesPanelController::PrizesPanelController(ArcadeFactoryStack& stack)
///         : PanelControllerBase(stack, ArcadePanelType::Prizes, "panel_prizes") {
///         UseStandardHeader(Tr("prizes_panel.your_prizes_title"));
///     }
class PanelControllerBase : public std::enable_shared_from_this<PanelControllerBase> {
public:
    struct BehaviourStats {
        float forwardDuration;
        float reverseDuration;
        Curve fade;
        Curve translation; ///< In halves of the screen's width.
    };

    static BehaviourStats CreateStackBehaviourStats(PanelBehaviourType type);
    static BehaviourStats CreateVisibleBehaviourStats();

    virtual ~PanelControllerBase();

    [[nodiscard]] ArcadePanelType PanelType() const { return _panelType; }
    [[nodiscard]] const std::string& PanelName() const { return _panelName; }
    [[nodiscard]] virtual std::string ActivePageName() const { return {}; }

    [[nodiscard]] ArcadeFactoryStack& Stack() const { return _stack; }
    [[nodiscard]] PeltoCore& Core() const { return _stack.Core(); }
    [[nodiscard]] PeltoServices& Services() const { return _stack.Services(); }

    void RequestClosePanel() { _stack.RequestClosePanel(*this); }
    /// Closes the whole stack. This panel and its header leave like a bottom panel, into the game's top bar.
    void LeaveToPlay();
    /// Of the panel and its header. The durations stay.
    void ChangeStackingBehaviour(PanelBehaviourType type);

    // For the stack.
    [[nodiscard]] bool IsClosing() const { return _closing; }
    void AnimatePanelIn();
    void AnimatePanelHidden();
    void AnimatePanelShow();
    void DestroyPanel(bool immediately);

    // For the view.
    [[nodiscard]] AnimationController& PanelStackingAnimation() { return _stackingAnimation; }
    [[nodiscard]] AnimationController& PanelVisibilityAnimation() { return _visibilityAnimation; }
    [[nodiscard]] const PanelBackgroundController& Background() const { return _background; }
    [[nodiscard]] IReadableData<float> StackingFade() const { return _stackingFader.Fade(); }
    [[nodiscard]] IReadableData<float> StackingTranslation() const { return _stackingTranslation.Translation(); }
    [[nodiscard]] IReadableData<float> VisibilityFade() const { return _visibilityFader.Fade(); }
    [[nodiscard]] IReadableData<float> VisibilityTranslation() const { return _visibilityTranslation.Translation(); }
    [[nodiscard]] ScrollingHeaderFaderController& ScrollingHeaderFader() { return _scrollingHeaderFader; }
    [[nodiscard]] const std::shared_ptr<HeaderControllerBase>& Header() const { return _header; }
    [[nodiscard]] const std::shared_ptr<FooterComponentControllerBase>& Footer() const { return _footer; }

    Event<> OnDestroyPanel;

protected:
    /// `name` is the screen's name in analytics.
    PanelControllerBase(ArcadeFactoryStack& stack, ArcadePanelType type, std::string name);

    /// On entering the stack, and on being uncovered. An override calls this one.
    virtual void PanelAboutToShow(bool stillInStack);
    /// Once, when it has entered.
    virtual void PanelHasShown() {}
    virtual void PanelAboutToHide(bool /*stillInStack*/) {}
    /// After an animated close only.
    virtual void PanelHasHidden() {}

    // The constructor of a panel calls one of these three.
    StandardHeaderController& UseStandardHeader(std::string title = {});
    /// Build the component with `HeaderComponentFader`.
    void UseCustomHeader(std::shared_ptr<HeaderComponentControllerBase> component);
    void UseHeader(std::shared_ptr<HeaderControllerBase> header) { _header = std::move(header); }
    [[nodiscard]] ContentsFaderController HeaderComponentFader() const;
    [[nodiscard]] std::function<void()> CloseAction();

    void UseCustomFooter(std::shared_ptr<FooterComponentControllerBase> component) { _footer = std::move(component); }

    /// For a coroutine that must keep the controller.
    template <class Self>
    [[nodiscard]] std::shared_ptr<Self> Shared(Self* self) {
        return {shared_from_this(), self};
    }

private:
    void StackingStatusChanged(AnimationStatus status);
    void LogScreenView() const;
    void Remove();

    ArcadeFactoryStack& _stack;
    ArcadePanelType _panelType;
    std::string _panelName;
    PanelBehaviourType _behaviourType;
    AnimationController _stackingAnimation;
    PanelBackgroundController _background{_stackingAnimation, _behaviourType};
    ContentsFaderController _stackingFader{_stackingAnimation, CreateStackBehaviourStats(_behaviourType).fade};
    ContentsTranslationController _stackingTranslation{
        _stackingAnimation, CreateStackBehaviourStats(_behaviourType).translation};
    AnimationController _visibilityAnimation;
    ContentsFaderController _visibilityFader{_visibilityAnimation, CreateVisibleBehaviourStats().fade};
    ContentsTranslationController _visibilityTranslation{
        _visibilityAnimation, CreateVisibleBehaviourStats().translation};
    ScrollingHeaderFaderController _scrollingHeaderFader{true};
    std::shared_ptr<HeaderControllerBase> _header;
    std::shared_ptr<FooterComponentControllerBase> _footer;
    bool _entering = false;
    bool _closing = false;
    SubscriptionGroup _animationSubscriptions;
};

} // namespace Orvak::Pelto::UI::Arcade
