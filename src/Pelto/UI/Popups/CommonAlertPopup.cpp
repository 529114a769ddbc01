/*
 * Shows an alert's title, description, optional widget and one or two buttons. `Build` creates
 * every part up front with no texts, and `Setup` then binds them to the controller, hiding those
 * that have nothing to show. `CustomAlertPopup` fills the widget container first and leaves the
 * rest to the common `Setup`.
 */
#include "Pelto/UI/Popups/CommonAlertPopup.h"

#include "Pelto/UI/Popups/PopupWidgets.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Popups {

void CommonAlertPopup::Build() {
    BuildDialog({
        Theme::Centered({}, Theme::Heading, &_titleLabel),
        Theme::Centered({}, Theme::Muted, &_descriptionLabel),
        Ui::Box{.align = Ui::Align::Center}.Ref(&_popupWidgetContainer).Hidden(),
        Theme::Button({.ref = &_primaryButton,
                          .label = &_primaryTitleLabel,
                          .onTap = Call(&CommonAlertPopupController::PrimaryButtonTapped)})
            .Margin({0, Theme::SmallGap, 0, 0})
            .Named("PrimaryButton"),
        Theme::Button({.ref = &_secondaryButton,
                          .label = &_secondaryTitleLabel,
                          .kind = Theme::ButtonKind::Secondary,
                          .onTap = Call(&CommonAlertPopupController::SecondaryButtonTapped)})
            .Named("SecondaryButton"),
    });
}

void CommonAlertPopup::Setup(std::shared_ptr<CommonAlertPopupController> controller) {
    if (!Rebind(std::move(controller))) return;
    const auto isEmpty = [](const std::string& text) { return text.empty(); };
    BindScaleIn(Controller());
    Bind(_titleLabel, Controller().Title());
    // An empty title hides its label altogether, so an alert can do with a description alone. The
    // description is treated the same way.
    BindInactive(_titleLabel, Controller().Title().Map(isEmpty));
    Bind(_descriptionLabel, Controller().Description());
    BindInactive(_descriptionLabel, Controller().Description().Map(isEmpty));
    Bind(_primaryTitleLabel, Controller().PrimaryButtonTitle());
    BindColor(_primaryTitleLabel, Controller().PrimaryButtonTitleColor());
    BindColor(_primaryButton, Controller().PrimaryButtonColor());
    // Follows the secondary title: the button is there only while that title is not empty.
    BindActive(_secondaryButton, Controller().HasSecondaryButton());
    Bind(_secondaryTitleLabel, Controller().SecondaryButtonTitle());
}

void CustomAlertPopup::Setup(std::shared_ptr<CustomAlertPopupController> controller) {
    // `Build` leaves the container hidden, which is how it stays for a common alert.
    _popupWidgetContainer->SetActive(true);
    // This has to come before the common `Setup`, because the controller is moved away there and
    // would be null afterwards.
    PopupWidgetFactory::CreatePopupWidget(controller->PopupWidgetController(), *_popupWidgetContainer);
    CommonAlertPopup::Setup(std::move(controller));
}

} // namespace Orvak::Pelto::UI::Popups
