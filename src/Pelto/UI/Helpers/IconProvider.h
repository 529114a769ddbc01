#pragma once

#include "Engine/Graphics/Sprite.h"

namespace Orvak::Pelto::UI::IconProvider {

/// The icon of a tab. An unknown name is logged and gives a null sprite.
Engine::Sprite GetIcon(std::string_view iconName);

} // namespace Orvak::Pelto::UI::IconProvider
