/*
 * Drives the scale of an exclamation picture from the global clock, so all such marks move
 * together.
 */
#include "Game/Tessarin/Widgets/ExclamationWidget.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Scene/Time.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Tessarin {
namespace {

constexpr float MinScale = 1;
constexpr float MaxScale = 1.4f;
constexpr double CycleDuration = 2;
constexpr float AnimationSpeed = 1.4f;

} // namespace

void ExclamationWidget::OnCreated() {
    Ui::Build(*this, Theme::Picture("Ui/Exclamation", 24));
}

void ExclamationWidget::Update() {
    // The remainder runs from 0 to 2 s and the clamp holds its second half at 1, so the mark rests
    // for a second before it jumps back to scale 1.4.
    const float time = Clamp01(static_cast<float>(std::fmod(Engine::Time::SinceStart(), CycleDuration)));
    Owner().SetScale(Lerp(MaxScale, MinScale, Engine::Evaluate(Engine::Ease::OutBounce, AnimationSpeed * time)));
}

} // namespace Orvak::Tessarin
