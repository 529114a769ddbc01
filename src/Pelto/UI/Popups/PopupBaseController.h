#pragma once

#include "Base/Event.h"
#include "Pelto/UI/Animation/AnimationController.h"

namespace Orvak::Pelto::UI::Popups {

class PopupBaseController;

class IPopupContainer {
public:
    virtual void RemoveFromStack(PopupBaseController& controller) = 0;

protected:
    ~IPopupContainer() = default;
};

class PopupBaseController : public std::enable_shared_from_this<PopupBaseController> {
public:
    virtual ~PopupBaseController() = default;

    [[nodiscard]] IObservable<float> Scale() const;

    /// The popup goes at once. Closing it again does nothing.
    void ClosePopup() { _popupContainer.RemoveFromStack(*this); }

    /// An action that closes this popup, without keeping it alive.
    [[nodiscard]] std::function<void()> Closer();

    void OpenPopup() { _scaleAnimation.Forward(); }
    void ResetToDefaults() { _scaleAnimation.ResetToInitialValue(); }
    void Refresh(float deltaTime) { _scaleAnimation.Update(deltaTime); }

    /// For a popup that somebody waits on, which must not just vanish.
    Event<> RemovedByBackKey;

protected:
    explicit PopupBaseController(IPopupContainer& popupContainer) : _popupContainer(popupContainer) {}

private:
    IPopupContainer& _popupContainer;
    AnimationController _scaleAnimation{0, 0.35f, 0.25f};
};

} // namespace Orvak::Pelto::UI::Popups
