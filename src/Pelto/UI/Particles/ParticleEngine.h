#pragma once

#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Animation {
class AnimationController;
}

namespace Orvak::Pelto::UI {

enum class ParticleSpriteType {
    Particle0,
    Particle1,
    Particle2,
    Particle3,
    Particle4,
    Particle5,
    Particle6,
    Particle7,
    Particle8,
    Particle9,
};

/// Where one particle of a burst comes to rest.
struct ParticleSpriteData {
    Vec2 Position; ///< From the engine's centre.
    float Angle = 0;
    float Scale = 1; ///< Of `Particle::BaseSize`.
    float Alpha = 1;
    bool AllowRandomInterval = true;
    ParticleSpriteType Type = ParticleSpriteType::Particle0;
};

/// A burst's layout, from the back to the front.
using ParticlePositions = std::vector<ParticleSpriteData>;

struct ParticleSpriteMap {
    ParticleSpriteType Type = ParticleSpriteType::Particle0;
    Engine::Sprite ParticleSprite;
};

class Particle final : public View {
public:
    static constexpr float BaseSize = 40;

    struct ParticleData {
        Engine::Sprite Sprite;
        Vec2 EndPosition;
        float EndAngle = 0;
        float EndScale = 1;
        float EndAlpha = 1;
        /// The part of the animation's progress during which it moves.
        float IntervalStart = 0.2f;
        float IntervalEnd = 1;
    };

    /// Leaves it invisible until the first `UpdateProgress`.
    void Setup(ParticleData data);
    void UpdateProgress(float progress);
    [[nodiscard]] const ParticleData& Data() const { return _data; }

private:
    void Build() override;

    Ui::ImageRef _image;
    ParticleData _data;
};

/// Bursts decorative pictures out of one point as an animation runs, and gathers them as it runs back.
class ParticleEngineController final {
public:
    explicit ParticleEngineController(const Animation::AnimationController& animation);

    /// The picture of the first entry of that type, or a null sprite.
    static Engine::Sprite SpriteForType(ParticleSpriteType type, const std::vector<ParticleSpriteMap>& spriteMap);

    void GenerateParticles(const ParticlePositions& positions, const std::vector<ParticleSpriteMap>& spriteMap,
        const std::function<Particle&()>& createParticle);
    void AnimateParticles(float value);

private:
    std::vector<Engine::Handle<Particle>> _particles;
    SubscriptionGroup _subscriptionGroup;
};

/// The point that the particles burst from is the centre of this view; they take no room.
class ParticleEngine final : public View {
public:
    explicit ParticleEngine(ParticlePositions positions) : _positions(std::move(positions)) {}

    /// Replaces the particles. The controller is not kept.
    void Setup(ParticleEngineController& controller, const std::vector<ParticleSpriteMap>& spriteMap);

private:
    ParticlePositions _positions;
};

} // namespace Orvak::Pelto::UI
