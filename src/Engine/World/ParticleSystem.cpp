/*
 * Emits, moves and draws short-lived particles. Play sets the emitting time and releases the
 * burst; each Update then emits what the rate owes, advances every particle and erases the expired
 * ones. Offsets and velocities are kept in the object's local space, and a stored world birthplace
 * lets particles stay behind when the object moves.
 */
#include "Engine/World/ParticleSystem.h"

#include "Base/Random.h"
#include "Base/Runtime.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Time.h"

namespace Orvak::Engine {
namespace {

// One generator, shared by all particle systems through the runtime and started from its seed.
struct ParticleRandom {
    Random random{Runtime::Current().Options().seed};
};

/// Rises from 0 to 1 as `progress` goes from 0 to `length`.
float Ramp(float progress, float length) {
    // A length of 0 gives 1 at once, without a division by zero.
    return progress < length ? progress / length : 1;
}

} // namespace

// Overrides both flags in its own copy of the effect. An effect with a rate needs a finite
// duration, or the object never goes.
ParticleSystem& ParticleSystem::PlayAt(Vec2 position, ParticleEffect effect) {
    effect.playsWhenEnabled = true;
    effect.destroysObject = true;
    Object& object = Object::Create("Particles");
    object.SetPosition(position);
    return object.Add<ParticleSystem>(std::move(effect));
}

void ParticleSystem::Play() {
    // Without a rate the time is 0, as the default infinite duration would keep the system alive
    // after its burst.
    _secondsLeft = _effect.rate > 0 ? _effect.duration : 0;
    Emit(_effect.burst);
}

void ParticleSystem::Emit(int count) {
    Random& random = Runtime::Current().Singleton<ParticleRandom>().random;
    const auto draw = [&](Between range) { return random.Range(range.min, range.max); };
    for (int i = 0; i < count; ++i) {
        const float angle = Radians(draw(_effect.direction));
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        // The box is centred on the object: an area of 4 by 2 gives offsets from -2 to 2 and -1 to
        // 1, before the radius is added.
        _particles.push_back({
            .offset = _effect.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} + direction * _effect.radius,
            .velocity = direction * draw(_effect.speed),
            .color = _effect.colors.empty() ? Colors::White : random.Pick(_effect.colors),
            .size = draw(_effect.size),
            .rotation = draw(_effect.rotation),
            .spin = draw(_effect.spin),
            .lifetime = std::max(draw(_effect.lifetime), 0.001f),
        });
    }
}

Rect ParticleSystem::LocalBounds() const {
    if (_particles.empty()) return {};
    const Affine worldToLocal = Owner().LocalToWorld().Inverse();
    Vec2 min;
    Vec2 max;
    for (const Particle& particle : _particles) {
        const Vec2 position = LocalPosition(particle, worldToLocal);
        min = {std::min(min.x, position.x), std::min(min.y, position.y)};
        max = {std::max(max.x, position.x), std::max(max.y, position.y)};
    }
    // The margin uses the largest scale of a lifetime, as particles may grow or shrink: 0.2
    // growing to 3 times gives 0.6.
    return Rect::FromCorners(min, max).Expanded(_effect.size.max * std::max(_effect.endScale, 1.0f));
}

void ParticleSystem::Draw(Painter& painter) {
    const Affine transform = painter.Transform();
    const Affine worldToLocal = Owner().LocalToWorld().Inverse();
    const Vec2 spriteSize = _effect.sprite.Size();
    // One unit wide, so scaling by the particle's size makes that size its width and keeps the
    // sprite's proportions.
    const Rect shape = Rect::Around({}, {1, _effect.sprite ? spriteSize.y / spriteSize.x : 1});
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1.0f, _effect.endScale, life);
        // With a fade-out of 0.4, a particle at 0.8 of its life has 0.2 left and shows at half its
        // alpha.
        const float alpha = particle.color.a * Ramp(life, _effect.fadeIn) * Ramp(1 - life, _effect.fadeOut);
        const Vec2 position = LocalPosition(particle, worldToLocal);
        painter.SetTransform(transform * Affine::From(position, particle.rotation, {size, size}));
        if (_effect.sprite) {
            painter.DrawSprite(_effect.sprite, shape, particle.color.WithAlpha(alpha));
        } else {
            painter.DrawShape(shape, {.color = particle.color.WithAlpha(alpha), .radius = 1});
        }
    }
    painter.SetTransform(transform);
}

void ParticleSystem::OnEnabled() {
    if (_effect.playsWhenEnabled) Play();
}

void ParticleSystem::OnDisabled() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    if (!IsAlive()) return;
    const float seconds = Time::Delta();
    // Counts only the part of the frame before emission ends. A rate of 30 over 0.05 seconds owes
    // 1.5: one is emitted now and 0.5 carries over.
    _owed += _effect.rate * std::min(seconds, _secondsLeft);
    _secondsLeft = std::max(_secondsLeft - seconds, 0.0f);
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);

    const float damping = std::exp(-_effect.drag * seconds);
    for (Particle& particle : _particles) {
        // Taken this late so that an object may be placed after it was enabled.
        if (particle.age == 0) particle.birthplace = Owner().Position();
        particle.age += seconds;
        particle.velocity = (particle.velocity + _effect.gravity * seconds) * damping;
        particle.offset += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Checked after the erasure, so the object goes in the same update as its last particle.
    if (_effect.destroysObject && !IsAlive()) Owner().Destroy();
}

Vec2 ParticleSystem::LocalPosition(const Particle& particle, const Affine& worldToLocal) const {
    // At age 0 the birthplace has not been taken yet, so the offset alone places the particle at
    // the object.
    if (_effect.followsObject || particle.age == 0) return particle.offset;
    return worldToLocal.Point(particle.birthplace) + particle.offset;
}

} // namespace Orvak::Engine
