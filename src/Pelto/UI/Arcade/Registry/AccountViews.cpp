#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Panels/DiscordVerify/DiscordVerifyPanel.h"
#include "Pelto/UI/Arcade/Panels/Referral/ReferralPanel.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddAccountViews(ArcadeViews& views) {
    views.panels.Shows<Panels::ReferralPanelController, Panels::ReferralPanel>();
    views.panels.Shows<Panels::DiscordVerifyPanelController, Panels::DiscordVerifyPanel>();
}

void ArcadeFactoryStack::OpenAccountPanel() {}

void ArcadeFactoryStack::OpenSettingsPanel() {}

void ArcadeFactoryStack::OpenTermsConditionsPanel(const std::string&) {}

void ArcadeFactoryStack::OpenReferralPanel() {
    Open<Panels::ReferralPanelController>(ArcadePanelType::Referral);
}

void ArcadeFactoryStack::OpenDiscordVerifyPanel() {
    Open<Panels::DiscordVerifyPanelController>(ArcadePanelType::DiscordVerify);
}

} // namespace Orvak::Pelto::UI::Arcade
