#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddAvatarViews(ArcadeViews&) {}

void ArcadeFactoryStack::OpenAvatarSlotMachinePanel(bool) {}

void ArcadeFactoryStack::OpenAvatarProfilePanel() {}

void ArcadeFactoryStack::OpenAvatarRulesOddsPanel() {}

void ArcadeFactoryStack::OpenAvatarTermsConditionsPanel() {}

} // namespace Orvak::Pelto::UI::Arcade
