#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddPrizeViews(ArcadeViews&) {}

void ArcadeFactoryStack::OpenClaimPanel() {}

void ArcadeFactoryStack::OpenPrizesPanel() {}

void ArcadeFactoryStack::OpenDailyDrawPanel() {}

} // namespace Orvak::Pelto::UI::Arcade
