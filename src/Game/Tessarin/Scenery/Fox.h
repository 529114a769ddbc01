#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Orvak::Engine {
class Animator;
class SpriteRenderer;
} // namespace Orvak::Engine

namespace Orvak::Tessarin {

/// The character at the launcher. Its object's position is between its feet.
class Fox final : public Engine::Component {
public:
    void PlayShootingAnimation();
    /// These two last until `PlayIdleAnimation`.
    void PlayHappyAnimation();
    void PlaySadAnimation();
    void PlayIdleAnimation();

private:
    void OnCreated() override;
    void AddMoods();
    Task<> BlinkNowAndThen();
    void SetFace(std::string_view face);
    /// Degrees away from the body.
    void RaiseArms(float left, float right);

    Engine::Animator* _animator = nullptr;
    Engine::Object* _body = nullptr;
    Engine::Object* _leftArm = nullptr;
    Engine::Object* _rightArm = nullptr;
    Engine::SpriteRenderer* _head = nullptr;
};

} // namespace Orvak::Tessarin
