/*
 * Shows a leaf that sways until `Release` replaces the sway with a flight and sends the object
 * back to its pool. Because the object is used again, `OnEnabled` must undo all that the flight
 * changed: sprite, colour, position, scale and rotation. The sway and the flight both set the
 * picture's rotation, so one has to stop before the other starts.
 */
#include "Game/Tessarin/Board/Leaf.h"

#include "Base/Random.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Effects/FxPool.h"

namespace Orvak::Tessarin {

using namespace Engine;

namespace {

/// Degrees to either side.
constexpr float Sway = 6;

} // namespace

void Leaf::OnCreated() {
    _picture = &Art::Show(Owner(), "Bubbles/Leaf", Art::Layer::Leaf);
}

void Leaf::OnEnabled() {
    Object& picture = _picture->Owner();
    _picture->SetSprite(Art::Picture("Bubbles/Leaf"));
    _picture->SetColor(Colors::White);
    picture.SetLocalPosition({});
    picture.SetScale(1);
    // Starting at one end lets the yoyo cover the full arc from -6 to 6 degrees.
    picture.SetRotation(-Sway);
    Tweens::Rotate(picture, Sway, Random::Shared().Range(1.0f, 1.5f))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void Leaf::OnDisabled() {
    Tweens::Kill(*_picture);
}

float Leaf::Top() const {
    const Rect bounds = _picture->LocalBounds();
    // A tilted upper corner can rise above the level edge: at x = 1 and y = 1 it reaches 0.105 +
    // 0.995 = 1.1.
    const float sin = std::sin(Radians(Sway));
    const float cos = std::cos(Radians(Sway));
    float top = bounds.Max().y;
    for (const float x : {bounds.Min().x, bounds.Max().x})
        top = std::max(top, std::abs(x) * sin + bounds.Max().y * cos);
    return Owner().Position().y + top;
}

void Leaf::Release(FxPool& fxPool) {
    constexpr float flight = 1.5f;
    fxPool.Show(fxPool.LeafParticlePool(), Owner().Position());

    Object& picture = _picture->Owner();
    Tweens::Kill(picture);
    _picture->SetSprite(Art::Picture("Bubbles/LeafHappy"));
    Tweens::Scale(picture, 1.4f, 0.3f).SetEase(Ease::OutBack);
    Tweens::Progress(picture, flight, [&picture](float t) {
        const float swing = std::sin(t * 4 * Pi);
        picture.SetLocalPosition({0.25f * swing * t, 2.2f * t * t});
        picture.SetRotation(-22 * swing);
    }).SetEase(Ease::Linear);
    // Runs from 1.1 s to the end of the flight at 1.5 s, before the return to the pool at 2 s.
    Tweens::Fade(*_picture, 0, 0.4f).SetDelay(flight - 0.4f);
    After(DestroyDelay, [this] { ReturnToPool(Owner()); });
}

} // namespace Orvak::Tessarin
