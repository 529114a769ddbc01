/*
 * Lays out an alert with a title and a single button, whose tap runs the controller's cancel
 * action.
 */
#include "Pelto/UI/SignIn/CancelSignInPanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {

void CancelSignInPanel::Build() {
    BuildAlert({
        Theme::Centered(Tr("cancel_sign_in_popup.title"), Theme::Heading),
        Theme::Button({.text = Tr("cancel_sign_in_popup.cancel"),
            .kind = Theme::ButtonKind::Secondary,
            .onTap = Call(&CancelSignInController::Cancel)}),
    });
}

void CancelSignInPanel::Setup(std::shared_ptr<CancelSignInController> controller) {
    // The alert is bound only if `Rebind` returns true, and after it, so that `Controller()` is
    // the new one.
    if (Rebind(std::move(controller))) BindAlert(Controller());
}

} // namespace Orvak::Pelto::UI
