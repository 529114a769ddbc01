/*
 * Turns alert data into observable values and runs the button actions. `ShowAlert` picks the
 * controller type, wraps both actions so that they also close the alert, hands over the data and
 * only then opens the popup.
 */
#include "Pelto/UI/Popups/CommonAlertPopupController.h"

#include "Pelto/UI/Popups/PopupsStack.h"

namespace Orvak::Pelto::UI::Popups {

Color CommonAlertData::LabelStyleColor(PrimaryStyle style) {
    // Only a purchase gets the dark label; the other styles, `NoStyle` included, share the light
    // one.
    return style == PrimaryStyle::Purchase ? PeltoSwatch::Darken70 : PeltoSwatch::GreyWhite;
}

Color CommonAlertData::ButtonStyleColor(PrimaryStyle style) {
    switch (style) {
    case PrimaryStyle::Important: return PeltoSwatch::BrandBlue;
    case PrimaryStyle::Purchase: return PeltoSwatch::BrandOrange;
    case PrimaryStyle::NoStyle: break;
    }
    return PeltoSwatch::Grey80;
}

void CommonAlertPopupController::Setup(CommonAlertData data) {
    // Stored first because the values below are read from it, and because later taps take their
    // actions from it.
    _data = std::move(data);
    _title.SetValue(_data.Title);
    _description.SetValue(_data.Description);
    _primaryButtonTitle.SetValue(_data.PrimaryButtonTitle);
    _primaryButtonTitleColor.SetValue(CommonAlertData::LabelStyleColor(_data.Style));
    _primaryButtonColor.SetValue(CommonAlertData::ButtonStyleColor(_data.Style));
    _secondaryButtonTitle.SetValue(_data.SecondaryButtonTitle);
}

IObservable<bool> CommonAlertPopupController::HasSecondaryButton() const {
    return _secondaryButtonTitle.Map([](const std::string& title) { return !title.empty(); });
}

void CommonAlertPopupController::Run(std::function<void()> action) {
    if (action) action();
}

std::shared_ptr<CommonAlertPopupController> ShowAlert(
    PopupsStack& stack, CommonAlertData data, std::shared_ptr<PopupWidgetControllerBase> widget) {
    // Both branches become a pointer to the common type, but a custom alert remains a
    // `CustomAlertPopupController` underneath, so its own view can still be chosen for it.
    const auto alert = widget ? std::make_shared<CustomAlertPopupController>(stack, std::move(widget))
                              : std::make_shared<CommonAlertPopupController>(stack);
    // Empty slots are wrapped too, so a button without an action still closes the alert. The alert
    // stores these lambdas itself, so a strong pointer in them would keep it alive for good;
    // `Closer` holds a weak one.
    for (std::function<void()>* slot : {&data.PrimaryAction, &data.SecondaryAction}) {
        *slot = [action = std::move(*slot), close = alert->Closer()] {
            if (action) action();
            // Closing comes last. If the action opened another popup, that one is on top by now
            // and stays there.
            close();
        };
    }
    alert->Setup(std::move(data));
    stack.OpenPopup(alert);
    return alert;
}

} // namespace Orvak::Pelto::UI::Popups
