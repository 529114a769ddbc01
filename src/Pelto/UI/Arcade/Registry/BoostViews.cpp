#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Registry/ArcadeViews.h"

namespace Orvak::Pelto::UI::Arcade {

void AddBoostViews(ArcadeViews&) {}

void ArcadeFactoryStack::OpenBoostsPanel() {}

} // namespace Orvak::Pelto::UI::Arcade
