/*
 * Declares the account panel, whose refs are filled by Build and then used by BindContents.
 */
#pragma once

#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Account/AccountPanelController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

class AccountPanel final : public Panel<AccountPanelController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::LabelRef _orvakIdLabel;
    Ui::LabelRef _pushNotificationButtonLabel;
    Ui::ObjectRef _verifyOnDiscordButton;
    Ui::ObjectRef _manageSubscriptionButton;
    Ui::ObjectRef _restorePurchasesButton;
    // One of these two columns shows at a time, by whether the tournament is valid.
    Ui::ObjectRef _privacyAndTermsButtons;
    Ui::ObjectRef _privacyOnlyButtons;
    Ui::LabelRef _versionLabel;
    Ui::LabelRef _engineLabel;
    Ui::LabelRef _userIdLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
