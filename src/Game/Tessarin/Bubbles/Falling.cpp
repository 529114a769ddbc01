/*
 * Throws the bubble along a parabola with a random speed and side, while its picture turns and
 * fades. Movement and fade both end after 0.65 seconds; the object then waits unseen until 2
 * seconds have passed and goes back to its pool.
 */
#include "Game/Tessarin/Bubbles/Falling.h"

#include "Base/Random.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Physics/Physics.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Core/ObjectPool.h"

namespace Orvak::Tessarin {

using namespace Engine;
using namespace GameplayConstants;

void Falling::Fall() {
    constexpr float lifetime = 2;
    constexpr float visibleTime = FallingFadeOutDelay + FallingFadeOutDuration;
    constexpr float degreesPerUnit = -120;

    Random& random = Random::Shared();
    const float sideways = random.Range(FallingMinXForce, FallingMaxXForce) * (random.Chance(0.5) ? 1.0f : -1.0f);
    const Vec2 velocity{sideways, random.Range(FallingMinYForce, FallingMaxYForce)};

    Art::SetLayer(_picture, Art::Layer::Falling);
    Tweens::Progress(*this, visibleTime, [this, velocity, start = Owner().Position()](float progress) {
        // Linear easing makes this true elapsed time, which the formula needs. Halfway, at 0.325
        // seconds, a sideways speed of 1 has turned the picture by -39 degrees.
        const float time = progress * visibleTime;
        Owner().SetPosition(start + velocity * time + Physics::Gravity * (FallingGravityMultiplier * time * time / 2));
        _picture.Owner().SetRotation(velocity.x * time * degreesPerUnit);
    }).SetEase(Ease::Linear);
    Tweens::Fade(_picture, 0, FallingFadeOutDuration).SetDelay(FallingFadeOutDelay);
    After(lifetime, [this] { ReturnToPool(Owner()); });
}

} // namespace Orvak::Tessarin
