#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddStoreViews(ArcadeViews&) {}

void ArcadeFactoryStack::OpenStorePanel() {}

void ArcadeFactoryStack::OpenSubscriptionPanel() {}

void ArcadeFactoryStack::OpenSubscriptionBenefitsPanel() {}

} // namespace Orvak::Pelto::UI::Arcade
