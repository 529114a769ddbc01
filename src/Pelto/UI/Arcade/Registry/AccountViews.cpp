/*
 * Connects the account panels to the arcade from both ends. AddAccountViews pairs each controller
 * type with the view that shows it, and the Open methods ask the stack for a panel by controller
 * type. A panel needs both: without its pair, creating the view logs an error and gives null.
 */
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Panels/Account/AccountPanel.h"
#include "Pelto/UI/Arcade/Panels/Account/SettingsPanel.h"
#include "Pelto/UI/Arcade/Panels/Account/TermsConditionsPanel.h"
#include "Pelto/UI/Arcade/Panels/DiscordVerify/DiscordVerifyPanel.h"
#include "Pelto/UI/Arcade/Panels/Referral/ReferralPanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

using namespace Panels;

// The controller type comes first and is what the lookup goes by; the view type follows.
void AddAccountViews(ArcadeViews& views) {
    views.panels.Shows<AccountPanelController, AccountPanel>();
    views.panels.Shows<SettingsPanelController, SettingsPanel>();
    views.panels.Shows<TermsConditionsPanelController, TermsConditionsPanel>();
    views.panels.Shows<ReferralPanelController, ReferralPanel>();
    views.panels.Shows<DiscordVerifyPanelController, DiscordVerifyPanel>();
}

// Controller type and enum value are given separately, so both must name the same panel.
void ArcadeFactoryStack::OpenAccountPanel() {
    Open<AccountPanelController>(ArcadePanelType::Account);
}

void ArcadeFactoryStack::OpenSettingsPanel() {
    Open<SettingsPanelController>(ArcadePanelType::Settings);
}

// Passes an event id along, which the other panels here don't take.
void ArcadeFactoryStack::OpenTermsConditionsPanel(const std::string& eventId) {
    Open<TermsConditionsPanelController>(ArcadePanelType::TermsConditions, eventId);
}

void ArcadeFactoryStack::OpenReferralPanel() {
    Open<ReferralPanelController>(ArcadePanelType::Referral);
}

void ArcadeFactoryStack::OpenDiscordVerifyPanel() {
    Open<DiscordVerifyPanelController>(ArcadePanelType::DiscordVerify);
}

} // namespace Orvak::Pelto::UI::Arcade
