#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddDuelViews(ArcadeViews&) {}

void ArcadeFactoryStack::OpenDuelsPanel() {}

void ArcadeFactoryStack::OpenDuelTiersPanel() {}

void ArcadeFactoryStack::OpenDuelStartPanel(const Betting::BoltTierMetadata&) {}

void ArcadeFactoryStack::OpenDuelResultPanel(const Betting::DuelMatchData&) {}

} // namespace Orvak::Pelto::UI::Arcade
