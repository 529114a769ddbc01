/*
 * Shows a spinner image whose angle is computed afresh from the clock on each update, so no error
 * builds up.
 */
#include "Pelto/UI/Arcade/Components/ProcessingSpinner.h"

#include "Engine/Scene/Time.h"
#include "Pelto/UI/Animation/Easing.h"
#include "Pelto/UI/Theme/Theme.h"

#include <cmath>

namespace Orvak::Pelto::UI::Arcade {

void ProcessingSpinner::Build() {
    Ui::Build(*this, Ui::Image{.sprite = Theme::Emblem::Spinner}.Size(_size).Named("Spinner"));
}

void ProcessingSpinner::Update() {
    // Keeps the part of the current second: 12.25 gives 0.25.
    const auto fraction = static_cast<float>(std::fmod(Engine::Time::UnscaledSinceStart(), 1.0));
    Owner().SetRotation(-360 * Easing::Sinusoidal::InOut(fraction));
}

} // namespace Orvak::Pelto::UI::Arcade
