#pragma once

#include "Base/Color.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/World/Renderer.h"

#include <limits>

namespace Orvak::Engine {

/// Each particle draws its own value from between the two. One number stands for itself.
struct Between {
    float min = 0;
    float max = min;
};

/// Lengths are in the units of the system's object: world units, or canvas units under a canvas.
struct ParticleEffect {
    Sprite sprite;                            ///< Round dots without one.
    std::vector<Color> colors{Colors::White}; ///< Each particle picks one.

    int burst = 0;  ///< Emitted at once by `Play`.
    float rate = 0; ///< Emitted each second, for `duration` seconds after `Play`.
    float duration = std::numeric_limits<float>::infinity();
    Vec2 area;        ///< Particles are born anywhere in a box of this size,
    float radius = 0; ///< and then this far along their direction.

    Between lifetime{1};
    Between direction{0, 360}; ///< Degrees, counter-clockwise from the right.
    Between speed{1};
    Vec2 gravity;
    float drag = 0; ///< How fast speed decays, per second.

    Between size{0.2f}; ///< The width at birth.
    float endScale = 1; ///< What the size has been multiplied by at death.
    Between rotation;
    Between spin;         ///< Degrees per second.
    float fadeIn = 0;     ///< The share of its life that a particle takes to appear,
    float fadeOut = 0.4f; ///< and to vanish.

    bool followsObject = false; ///< Otherwise particles stay behind when the object moves, as a trail.
    bool playsWhenEnabled = true;
    bool destroysObject = false; ///< Once the last particle is gone.
    int sortingOrder = 10;
};

/// Plays a particle effect. Disabling it clears its particles. It draws on random numbers of its own, so effects never
/// change the course of a seeded game.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleEffect effect) : Renderer(effect.sortingOrder), _effect(std::move(effect)) {}

    /// Plays an effect once at a place in the world, on an object that then destroys itself.
    static ParticleSystem& PlayAt(Vec2 position, ParticleEffect effect);

    [[nodiscard]] ParticleEffect& Effect() { return _effect; }

    void Play();
    /// Stops emitting; the living particles play out.
    void Stop() { _secondsLeft = 0; }
    void Clear() { _particles.clear(); }
    void Emit(int count);

    [[nodiscard]] bool IsAlive() const { return _secondsLeft > 0 || !_particles.empty(); }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }

    [[nodiscard]] Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 birthplace; ///< Of the object, in the world.
        Vec2 offset;
        Vec2 velocity;
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    [[nodiscard]] Vec2 LocalPosition(const Particle& particle, const Affine& worldToLocal) const;

    ParticleEffect _effect;
    std::vector<Particle> _particles;
    float _secondsLeft = 0;
    float _owed = 0; ///< The fraction of a particle that the rate has not yet emitted.
};

} // namespace Orvak::Engine
