/*
 * Turns presses into the PressChanged and Tapped events, and moves a depth between 0 and 1 that
 * Update shows as a slight shrinking of the element.
 */
#include "Engine/Ui/Widgets/ButtonWidget.h"

#include "Engine/Scene/Time.h"

namespace Orvak::Ui {
namespace {

constexpr float DipSeconds = 0.07f;
constexpr float DipUnits = 7;
constexpr float DeepestDip = 0.08f;
constexpr float DisabledOpacity = 0.45f;

} // namespace

void ButtonWidget::SetShowsFeedback(bool shows) {
    _showsFeedback = shows;
    if (!shows) Element().feedback = {};
}

void ButtonWidget::SetColor(Color color) {
    if (auto* graphic = Owner().Get<Graphic>()) graphic->SetColor(color);
}

void ButtonWidget::OnPress(Vec2) {
    _pressed = true;
    PressChanged(true);
}

void ButtonWidget::OnRelease(bool tapped) {
    _pressed = false;
    PressChanged(false);
    if (tapped) Tapped();
}

void ButtonWidget::Update() {
    if (!_showsFeedback || (!_pressed && _depth == 0)) return;
    // A full dip takes 0.07 seconds of unscaled time. At full depth an element 200 units wide
    // scales to 1 - 7/200 = 0.965; one of 50 units would lose 0.14, so the cap holds it at 0.92.
    _depth = Clamp01(_depth + (_pressed ? 1.0f : -1.0f) * Engine::Time::UnscaledDelta() / DipSeconds);
    // A wide card dips by the same few units as a small button, not by the same fraction.
    Element().feedback.scale = 1 - _depth * std::min(DeepestDip, DipUnits / std::max(Element().Size().x, 1.0f));
}

// Resets the dip at once instead of easing it, and raises no PressChanged.
void ButtonWidget::OnDisabled() {
    _pressed = false;
    _depth = 0;
    Element().feedback.scale = 1;
}

void ButtonWidget::OnInteractableChanged(bool interactable) {
    if (_showsFeedback) Element().feedback.opacity = interactable ? 1 : DisabledOpacity;
}

} // namespace Orvak::Ui
