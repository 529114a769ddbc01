/*
 * Fills the shared text entry dialog with the rename texts and ties it to a
 * `RenamePlayerPopupController`. Edits and taps go down to the controller; its username,
 * placeholder and error come back through the bindings that `Setup` makes.
 */
#include "Pelto/UI/Popups/Account/RenamePlayerPopup.h"

#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Popups {

void RenamePlayerPopup::Build() {
    BuildEntry({
        .title = Tr("rename_player_popup.title"),
        .description = Tr("rename_player_popup.description"),
        .submit = Tr("rename_player_popup.submit"),
        .cancel = Tr("rename_player_popup.cancel"),
        .fieldName = "UsernameField",
    });
}

void RenamePlayerPopup::Setup(std::shared_ptr<RenamePlayerPopupController> controller) {
    // `Controller()` is used only past this check; when `Rebind` returns false, nothing is bound.
    if (!Rebind(std::move(controller))) return;
    BindEntry(Controller(), {
                                .text = Controller().Username(),
                                .placeholder = Controller().Placeholder(),
                                .error = Controller().UsernameError(),
                            });
}

void RenamePlayerPopup::FieldChanged(std::string text) {
    if (const auto controller = SharedController()) controller->UsernameFieldChanged(std::move(text));
}

void RenamePlayerPopup::Submit() {
    if (const auto controller = SharedController()) controller->SubmitUsername();
}

void RenamePlayerPopup::Cancel() {
    // The local shared pointer keeps the controller alive through `ClosePopup`, which makes the
    // popup stack drop its own.
    if (const auto controller = SharedController()) controller->ClosePopup();
}

} // namespace Orvak::Pelto::UI::Popups
