/*
 * Shows an alert on the popups stack with one cancelling action for two ways out, and hands the
 * caller the means to close it.
 */
#include "Pelto/UI/SignIn/CancelSignInPopup.h"

#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"

namespace Orvak::Pelto::UI {

std::function<void()> OpenCancelSignInPopup(PeltoCore& core) {
    // Holds a reference to the auth control and not to `core`; the auth control must outlive the
    // popup.
    const auto cancel = [&auth = core.AuthControl()] { auth.CancelSignIn(); };
    const auto popup =
        Popups::ShowAlert(core.PopupsStack(), {
                                                  .Title = Tr("cancel_sign_in_popup.title"),
                                                  .PrimaryButtonTitle = Tr("cancel_sign_in_popup.cancel"),
                                                  .PrimaryAction = cancel,
                                                  .Style = Popups::CommonAlertData::PrimaryStyle::NoStyle,
                                              });
    // Removal by the back key has an event of its own, apart from `PrimaryAction`, so the same
    // action is added here.
    popup->RemovedByBackKey.Add(cancel);
    return popup->Closer();
}

} // namespace Orvak::Pelto::UI
