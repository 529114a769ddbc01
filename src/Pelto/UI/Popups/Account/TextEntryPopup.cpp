/*
 * Lays out the one-line text dialog and binds its parts to a controller's values. `BuildEntry`
 * fills the element references that `BindEntry` then uses, so it has to run first. Edits and taps
 * leave through the virtual methods of the derived popup.
 */
#include "Pelto/UI/Popups/Account/TextEntryPopup.h"

#include "Pelto/UI/Popups/Account/AccountPopupParts.h"

namespace Orvak::Pelto::UI::Popups {

void TextEntryPopup::BuildEntry(Texts texts) {
    BuildDialog({
        Theme::Centered(std::move(texts.title), Theme::Heading),
        Theme::Centered(std::move(texts.description), Theme::Muted),
        Theme::Field({.ref = &_field, .onChanged = [this](std::string text) { FieldChanged(std::move(text)); }})
            .Named(std::move(texts.fieldName)),
        FieldError(&_errorLabel),
        Theme::Button({.ref = &_submitButton,
                          .label = &_submitButtonText,
                          .text = std::move(texts.submit),
                          .onTap = [this] { Submit(); }})
            .Margin({0, Theme::SmallGap, 0, 0})
            .Named("SubmitButton"),
        Theme::Button({.ref = &_cancelButton,
                          .text = std::move(texts.cancel),
                          .kind = Theme::ButtonKind::Secondary,
                          .onTap = [this] { Cancel(); }})
            .Named("CancelButton"),
    });
}

void TextEntryPopup::BindEntry(PopupBaseController& controller, const Values& values) {
    BindScaleIn(controller);
    Bind(_field, values.text);
    // The lambda captures a copy of the field reference, so it does not depend on `this`.
    Watch(values.placeholder, [field = _field](const std::string& placeholder) { field->SetPlaceholder(placeholder); });
    Bind(_errorLabel, values.error);
    // The error text alone decides whether the entry can be sent. An empty one gives true, which
    // hides the error label and enables the button; "Too short" gives false, which shows the
    // label, blocks the button and switches both of its colours.
    const IObservable<bool> valid = values.error.Map([](const std::string& error) { return error.empty(); });
    BindInactive(_errorLabel, valid);
    BindInteractable(_submitButton, valid);
    BindColor(_submitButton, valid.Map([](bool enabled) { return ConfirmFill(enabled); }));
    BindColor(_submitButtonText, valid.Map(ConfirmInk));
}

} // namespace Orvak::Pelto::UI::Popups
