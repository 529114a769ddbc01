#include "Pelto/UI/Popups/Account/RenamePlayerPopup.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Popups/Account/AccountPopupParts.h"

namespace Orvak::Pelto::UI::Popups {

void RenamePlayerPopup::Build() {
    BuildDialog({
        Theme::Centered(Tr("rename_player_popup.title"), Theme::Heading),
        Theme::Centered(Tr("rename_player_popup.description"), Theme::Muted),
        Theme::Field({
                         .ref = &_usernameInputField,
                         .onChanged = [this](std::string text) { FieldChanged(std::move(text)); },
                     })
            .Named("UsernameField"),
        FieldError(&_errorLabel),
        Theme::Button({.ref = &_submitButton,
                          .label = &_submitButtonText,
                          .text = Tr("rename_player_popup.submit"),
                          .onTap = Call(&RenamePlayerPopupController::SubmitUsername)})
            .Margin({0, Theme::SmallGap, 0, 0})
            .Named("SubmitButton"),
        Theme::Button({.ref = &_cancelButton,
                          .text = Tr("rename_player_popup.cancel"),
                          .kind = Theme::ButtonKind::Secondary,
                          .onTap = Call(&RenamePlayerPopupController::ClosePopup)})
            .Named("CancelButton"),
    });
}

void RenamePlayerPopup::Setup(std::shared_ptr<RenamePlayerPopupController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindScaleIn(Controller());
    Bind(_usernameInputField, Controller().Username());
    Watch(Controller().Placeholder(),
        [field = _usernameInputField](const std::string& placeholder) { field->SetPlaceholder(placeholder); });
    Bind(_errorLabel, Controller().UsernameError());
    const IObservable<bool> valid =
        Controller().UsernameError().Map([](const std::string& error) { return error.empty(); });
    BindInactive(_errorLabel, valid);
    BindInteractable(_submitButton, valid);
    BindColor(_submitButton, valid.Map([](bool enabled) { return ConfirmFill(enabled); }));
    BindColor(_submitButtonText, valid.Map(ConfirmInk));
}

void RenamePlayerPopup::FieldChanged(std::string text) const {
    // The field raises this only for the player's own edits, never for what the binding writes into it.
    if (const auto controller = SharedController()) controller->UsernameFieldChanged(std::move(text));
}

} // namespace Orvak::Pelto::UI::Popups
