/*
 * Creates the particles of a burst and moves them with an animation. ParticleEngine::Setup clears
 * its old children and has the controller make one particle for each entry of the layout. From
 * then on, each progress value of the animation reaches AnimateParticles, which eases it for each
 * particle and passes it to UpdateProgress.
 */
#include "Pelto/UI/Particles/ParticleEngine.h"

#include "Base/Random.h"
#include "Pelto/UI/Animation/AnimationController.h"
#include "Pelto/UI/Animation/Easing.h"

namespace Orvak::Pelto::UI {

void Particle::Build() {
    Ui::Build(*this, Ui::Image{.ref = &_image}.Size(BaseSize).Anchor(Ui::At::Center));
}

void Particle::Setup(ParticleData data) {
    _data = std::move(data);
    _image->SetSprite(_data.Sprite);
    Owner().Element()->SetOpacity(0);
}

void Particle::UpdateProgress(float progress) {
    // Back::In dips below zero early on; without the clamp, particles would first move away from
    // their targets with a negative scale.
    progress = Clamp01(progress);
    // Everything grows from zero together: at 0.5, an end scale of 1 and an end alpha of 1 both
    // give 0.5.
    Owner().SetLocalPosition(_data.EndPosition * progress);
    Owner().SetRotation(_data.EndAngle * progress);
    Owner().SetScale(_data.EndScale * progress);
    Owner().Element()->SetOpacity(_data.EndAlpha * progress);
}

ParticleEngineController::ParticleEngineController(const AnimationController& animation) {
    // The callback holds a bare this, so the subscription is kept in a member of the same object.
    animation.Progress().Subscribe([this](float value) { AnimateParticles(value); }).AddTo(_subscriptionGroup);
}

Engine::Sprite ParticleEngineController::SpriteForType(
    ParticleSpriteType type, const std::vector<ParticleSpriteMap>& spriteMap) {
    const auto found = std::ranges::find(spriteMap, type, &ParticleSpriteMap::Type);
    return found == spriteMap.end() ? Engine::Sprite() : found->ParticleSprite;
}

void ParticleEngineController::GenerateParticles(const ParticlePositions& positions,
    const std::vector<ParticleSpriteMap>& spriteMap, const std::function<Particle&()>& createParticle) {
    _particles.clear();
    for (const ParticleSpriteData& end : positions) {
        Particle::ParticleData data{SpriteForType(end.Type, spriteMap), end.Position, end.Angle, end.Scale, end.Alpha};
        // The ranges don't meet, so the start stays below the end and the interval lasts at least
        // 0.2. Without this flag, the defaults of 0.2 and 1 hold.
        if (end.AllowRandomInterval) {
            data.IntervalStart = Random::Shared().Range(0.1f, 0.4f);
            data.IntervalEnd = Random::Shared().Range(0.6f, 1.0f);
        }
        Particle& particle = createParticle();
        particle.Setup(std::move(data));
        _particles.emplace_back(&particle);
    }
}

void ParticleEngineController::AnimateParticles(float value) {
    for (const Engine::Handle<Particle>& particle : _particles) {
        // The view may have destroyed its particles since they were made.
        if (!particle) continue;
        const Particle::ParticleData& data = particle->Data();
        // With an interval of 0.2 to 1, a value of 0.6 is halfway through it.
        particle->UpdateProgress(Easing::Back::In(Easing::Interval(data.IntervalStart, data.IntervalEnd, value)));
    }
}

void ParticleEngine::Setup(ParticleEngineController& controller, const std::vector<ParticleSpriteMap>& spriteMap) {
    Owner().DestroyChildren();
    controller.GenerateParticles(
        _positions, spriteMap, [this]() -> Particle& { return Ui::Create<Particle>(Owner()); });
}

} // namespace Orvak::Pelto::UI
