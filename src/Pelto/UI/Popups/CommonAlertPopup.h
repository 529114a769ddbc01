/*
 * Declares the alert view and a variant with a widget, which reuses the same layout and bindings.
 */
#pragma once

#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupBase.h"

namespace Orvak::Pelto::UI::Popups {

class CommonAlertPopup : public ControllerView<CommonAlertPopupController, PopupBase> {
public:
    void Setup(std::shared_ptr<CommonAlertPopupController> controller);

protected:
    // Protected so that `CustomAlertPopup` can show and fill it.
    Ui::ObjectRef _popupWidgetContainer;

private:
    void Build() override;

    Ui::LabelRef _titleLabel;
    Ui::LabelRef _descriptionLabel;
    Ui::ButtonRef _primaryButton;
    Ui::LabelRef _primaryTitleLabel;
    Ui::ButtonRef _secondaryButton;
    Ui::LabelRef _secondaryTitleLabel;
};

class CustomAlertPopup final : public CommonAlertPopup {
public:
    // Hides the base `Setup` instead of overriding it, as the parameter type differs. A call
    // through `CommonAlertPopup` creates no widget.
    void Setup(std::shared_ptr<CustomAlertPopupController> controller);
};

} // namespace Orvak::Pelto::UI::Popups
