#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Panels/Account/AccountPanel.h"
#include "Pelto/UI/Arcade/Panels/Account/SettingsPanel.h"
#include "Pelto/UI/Arcade/Panels/Account/TermsConditionsPanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

using namespace Panels;

void AddAccountViews(ArcadeViews& views) {
    views.panels.Shows<AccountPanelController, AccountPanel>();
    views.panels.Shows<SettingsPanelController, SettingsPanel>();
    views.panels.Shows<TermsConditionsPanelController, TermsConditionsPanel>();
}

void ArcadeFactoryStack::OpenAccountPanel() {
    Open<AccountPanelController>(ArcadePanelType::Account);
}

void ArcadeFactoryStack::OpenSettingsPanel() {
    Open<SettingsPanelController>(ArcadePanelType::Settings);
}

void ArcadeFactoryStack::OpenTermsConditionsPanel(const std::string& eventId) {
    Open<TermsConditionsPanelController>(ArcadePanelType::TermsConditions, eventId);
}

void ArcadeFactoryStack::OpenReferralPanel() {}

void ArcadeFactoryStack::OpenDiscordVerifyPanel() {}

} // namespace Orvak::Pelto::UI::Arcade
