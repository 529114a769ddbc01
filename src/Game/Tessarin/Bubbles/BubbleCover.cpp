/*
 * Shows a cover's picture and bursts it: a tenth of a second of swelling and fading, then
 * particles and the return to the pool.
 */
#include "Game/Tessarin/Bubbles/BubbleCover.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/ObjectPool.h"
#include "Game/Tessarin/Effects/FxPool.h"

namespace Orvak::Tessarin {

using namespace Engine;

void BubbleCover::OnCreated() {
    _picture = &Art::Show(Owner(), Art::Of(_type), Art::Layer::Cover);
}

void BubbleCover::OnDisabled() {
    // Explode leaves the picture enlarged and half faded, so it is restored here for the next use.
    Tweens::Kill(*_picture);
    _picture->Owner().SetScale(1);
    _picture->SetColor(Colors::White);
}

void BubbleCover::Explode(FxPool& fxPool) {
    constexpr float duration = 0.1f;
    Tweens::Scale(_picture->Owner(), _type == CoverType::Cloud ? 1.35f : 1.15f, duration);
    Tweens::Fade(*_picture, 0.5f, duration);
    // The position is taken when the burst begins, so the particles appear there even if the cover
    // has moved since.
    After(duration, [this, &fxPool, position = Owner().Position()] {
        fxPool.Show(fxPool.GetCoverParticlePool(_type), position);
        ReturnToPool(Owner());
    });
}

} // namespace Orvak::Tessarin
