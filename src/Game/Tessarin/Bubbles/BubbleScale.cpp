/*
 * Swings the scale between 0.85 and 1 in a triangle wave that repeats every 0.4 seconds, and
 * restores 1 on disabling.
 */
#include "Game/Tessarin/Bubbles/BubbleScale.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"

namespace Orvak::Tessarin {
namespace {

constexpr double AnimateSpeed = 5;
constexpr float MinScale = 0.85f;

} // namespace

void BubbleScale::Update() {
    const double pingPong = 1 - std::abs(std::fmod(Engine::Time::SinceStart() * AnimateSpeed, 2) - 1);
    Owner().SetScale(Lerp(MinScale, 1.0f, static_cast<float>(pingPong)));
}

void BubbleScale::OnDisabled() {
    Owner().SetScale(1);
}

} // namespace Orvak::Tessarin
