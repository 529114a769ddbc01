#pragma once

#include "Pelto/UI/Popups/PopupBaseController.h"

namespace Orvak::Pelto::UI::Popups {

/// The run's modal popups. Only the top one is shown.
class PopupsStack final : public IPopupContainer {
public:
    PopupsStack();

    /// Null while no popup is open.
    [[nodiscard]] IReadableData<std::shared_ptr<PopupBaseController>> TopPopupController() const {
        return _topPopupController;
    }
    [[nodiscard]] IObservable<float> BackgroundFade() const;

    void OpenPopup(std::shared_ptr<PopupBaseController> controller);
    void RemoveFromStack(PopupBaseController& controller) override;
    void CloseCurrentPopup();

    /// Takes the top popup away without running its buttons' actions. Returns whether there was one.
    bool RequestNavigateBack();

    void Update(float deltaTime) { _fadeAnimation.Update(deltaTime); }

private:
    Variable<std::shared_ptr<PopupBaseController>> _topPopupController;
    AnimationController _fadeAnimation{0, 0.25f, 0.15f};
    std::vector<std::shared_ptr<PopupBaseController>> _popupControllerStack;
    SubscriptionGroup _rxSubscriptionGroup;
};

} // namespace Orvak::Pelto::UI::Popups
