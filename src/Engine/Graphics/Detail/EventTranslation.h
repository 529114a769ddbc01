#pragma once

#include "Engine/Graphics/WindowEvent.h"

#include <SDL.h>

#include <optional>

namespace Orvak::Engine {

/// None for an event that means nothing on a phone.
std::optional<WindowEvent> Translate(const SDL_Event& event, const Affine& windowToScreen);

std::string SystemClipboard();

} // namespace Orvak::Engine
