/*
 * Builds the dialog frame, binds its scale to the controller's animation and moves that animation
 * on with each `Update`.
 */
#include "Pelto/UI/Popups/PopupBase.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Popups/PopupBaseController.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Popups {

void PopupBase::BuildDialog(const Ui::Nodes& content) {
    Ui::Build(*this, Theme::Dialog(content).Ref(&_popupTransform).Named("Popup"));
}

void PopupBase::BindScaleIn(PopupBaseController& controller) {
    // A plain pointer that owns nothing: the controller must outlive the updates of this view.
    _animated = &controller;
    BindScale(_popupTransform, controller.Scale());
}

void PopupBase::Update() {
    // Null until `BindScaleIn` has run, so earlier updates do nothing.
    if (_animated) _animated->Refresh(Engine::Time::Delta());
}

} // namespace Orvak::Pelto::UI::Popups
