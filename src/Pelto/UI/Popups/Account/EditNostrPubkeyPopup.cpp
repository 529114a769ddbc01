#include "Pelto/UI/Popups/Account/EditNostrPubkeyPopup.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Popups/Account/AccountPopupParts.h"

namespace Orvak::Pelto::UI::Popups {

void EditNostrPubkeyPopup::Build() {
    BuildDialog({
        Theme::Centered(Tr("edit_nostr_npub_popup.title"), Theme::Heading),
        Theme::Centered(Tr("edit_nostr_npub_popup.description"), Theme::Muted),
        Theme::Field({
                         .ref = &_pubKeyInputField,
                         .onChanged = [this](std::string text) { FieldChanged(std::move(text)); },
                     })
            .Named("PubkeyField"),
        FieldError(&_errorLabel),
        Theme::Button({.ref = &_submitButton,
                          .label = &_submitButtonText,
                          .text = Tr("edit_nostr_npub_popup.submit"),
                          .onTap = Call(&EditNostrPubkeyPopupController::SubmitPubkey)})
            .Margin({0, Theme::SmallGap, 0, 0})
            .Named("SubmitButton"),
        Theme::Button({.ref = &_cancelButton,
                          .text = Tr("edit_nostr_npub_popup.cancel"),
                          .kind = Theme::ButtonKind::Secondary,
                          .onTap = Call(&EditNostrPubkeyPopupController::ClosePopup)})
            .Named("CancelButton"),
    });
}

void EditNostrPubkeyPopup::Setup(std::shared_ptr<EditNostrPubkeyPopupController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindScaleIn(Controller());
    Bind(_pubKeyInputField, Controller().PublicKey());
    Watch(Controller().Placeholder(),
        [field = _pubKeyInputField](const std::string& placeholder) { field->SetPlaceholder(placeholder); });
    Bind(_errorLabel, Controller().PublicKeyError());
    const IObservable<bool> valid =
        Controller().PublicKeyError().Map([](const std::string& error) { return error.empty(); });
    BindInactive(_errorLabel, valid);
    BindInteractable(_submitButton, valid);
    BindColor(_submitButton, valid.Map([](bool enabled) { return ConfirmFill(enabled); }));
    BindColor(_submitButtonText, valid.Map(ConfirmInk));
}

void EditNostrPubkeyPopup::FieldChanged(std::string text) const {
    if (const auto controller = SharedController()) controller->PubKeyFieldChanged(std::move(text));
}

} // namespace Orvak::Pelto::UI::Popups
