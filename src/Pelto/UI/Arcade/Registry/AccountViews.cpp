#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddAccountViews(ArcadeViews&) {}

void ArcadeFactoryStack::OpenAccountPanel() {}

void ArcadeFactoryStack::OpenSettingsPanel() {}

void ArcadeFactoryStack::OpenTermsConditionsPanel(const std::string&) {}

void ArcadeFactoryStack::OpenReferralPanel() {}

void ArcadeFactoryStack::OpenDiscordVerifyPanel() {}

} // namespace Orvak::Pelto::UI::Arcade
