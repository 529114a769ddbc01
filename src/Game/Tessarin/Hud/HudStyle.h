#pragma once

#include "Engine/Animation/Tweens.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Theme/Theme.h"

/// What the widgets of the HUD share.
namespace Orvak::Tessarin::HudStyle {

/// Names a figure on the blue bar.
inline constexpr Engine::TextStyle Caption{.size = 13, .bold = true, .color = Color::Rgb(0xEAF9FF)};

/// Makes the object bounce, from its resting size even if it was bouncing already.
inline void Punch(Engine::Object& object, float amount = 0.25f) {
    Engine::Tweens::Rewind(object);
    Engine::Tweens::PunchScale(object, {amount, amount}, 0.25f);
}

} // namespace Orvak::Tessarin::HudStyle
