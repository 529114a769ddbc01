/*
 * Lays out the dialog that confirms an account's deletion and ties its button to the typed word.
 * Each edit goes from the field through FieldChanged to the controller's ConfirmationString. Setup
 * derives one yes-or-no stream from that string, and the stream decides whether the delete button
 * can be tapped and how it is coloured.
 */
#include "Pelto/UI/Popups/Account/DeleteAccountPopup.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Popups/Account/AccountPopupParts.h"

namespace Orvak::Pelto::UI::Popups {

void DeleteAccountPopup::Build() {
    // Used both in the instructions and as the placeholder, so the player sees the same word that
    // Setup compares with.
    const std::string confirmationWord = Tr("delete_account_popup.delete_confirmation");
    BuildDialog({
        Theme::IconBadge("Trash", Theme::Bad, 56).AlignSelf(Ui::Align::Center),
        Theme::Centered(Tr("delete_account_popup.title"), Theme::Heading),
        Theme::Centered(Tr("delete_account_popup.instructions1"), Theme::Muted, &_instructionsLabel1),
        Theme::Centered(Tr("delete_account_popup.instructions2", {{"confirmationWord", confirmationWord}}), Theme::Body,
            &_instructionsLabel2),
        Theme::Field({
                         .ref = &_confirmationInputField,
                         .placeholder = confirmationWord,
                         .onChanged = [this](std::string text) { FieldChanged(std::move(text)); },
                     })
            .Named("ConfirmationField"),
        Theme::Button({.ref = &_deleteAccountButton,
                          .label = &_deleteAccountButtonText,
                          .text = Tr("delete_account_popup.delete_account"),
                          .kind = Theme::ButtonKind::Danger,
                          .onTap = Call(&DeleteAccountPopupController::SubmitAccountForDeletion)})
            .Margin({0, Theme::SmallGap, 0, 0})
            .Named("DeleteAccountButton"),
        Theme::Button({.ref = &_cancelButton,
                          .text = Tr("delete_account_popup.cancel"),
                          .kind = Theme::ButtonKind::Secondary,
                          .onTap = Call(&DeleteAccountPopupController::ClosePopup)})
            .Named("CancelButton"),
    });
}

void DeleteAccountPopup::Setup(std::shared_ptr<DeleteAccountPopupController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindScaleIn(Controller());
    // The field starts with the controller's text, so that it agrees with the state of the button.
    _confirmationInputField->SetText(Controller().ConfirmationString().Value());
    // The match is exact, so case and spaces count: if the word were DELETE, then "delete" or
    // "DELETE " would not do. Setup reads the same key as Build; changing one alone would ask for
    // a word that is not accepted.
    const IObservable<bool> confirmed = Controller().ConfirmationString().Map(
        [word = Tr("delete_account_popup.delete_confirmation")](const std::string& text) { return text == word; });
    BindInteractable(_deleteAccountButton, confirmed);
    // A match gives PinkDark40 in place of the default blue. Without one, ConfirmFill ignores that
    // argument and returns Darken40.
    BindColor(_deleteAccountButton,
        confirmed.Map([](bool enabled) { return ConfirmFill(enabled, PeltoSwatch::PinkDark40); }));
    BindColor(_deleteAccountButtonText, confirmed.Map(ConfirmInk));
}

void DeleteAccountPopup::FieldChanged(std::string text) const {
    // An edit that arrives while no controller is bound is dropped.
    if (const auto controller = SharedController()) controller->ConfirmationFieldChanged(std::move(text));
}

} // namespace Orvak::Pelto::UI::Popups
