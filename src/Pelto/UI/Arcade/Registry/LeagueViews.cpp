#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddLeagueViews(ArcadeViews&) {}

void ArcadeFactoryStack::OpenLeaguePanel(LeaguePanelMetadata) {}

void ArcadeFactoryStack::OpenAboutLeaguesPanel() {}

void ArcadeFactoryStack::OpenLeagues() {}

} // namespace Orvak::Pelto::UI::Arcade
