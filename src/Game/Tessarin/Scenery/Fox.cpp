/*
 * Builds a character from sprites and moves it by code instead of drawn frames. `OnCreated`
 * assembles the figure, registers the moods as states of an `Animator` and starts the blinking;
 * the public methods then switch between these states. Each state's function sets a face and
 * returns the tween that poses body, head and arms. Mood and blinking share the head's sprite, so
 * the blink routine asks for the current state before it touches it.
 */
#include "Game/Tessarin/Scenery/Fox.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Core/Art.h"

namespace Orvak::Tessarin {
namespace {

using namespace Engine;

/// Calls `pose` for ever with an angle that makes one turn every `seconds`.
Tween Cycle(Object& object, float seconds, std::function<void(float)> pose) {
    // The linear ease keeps the speed even, and since sine and cosine are equal at 0 and at 2 Pi,
    // one loop runs into the next without a jump.
    return Tweens::Progress(object, seconds, [pose = std::move(pose)](float t) { pose(2 * Pi * t); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
}

} // namespace

void Fox::OnCreated() {
    constexpr auto layer = Art::Layer::Character;
    _body = &Owner().CreateChild("Figure");
    Object& tail = Art::Show(*_body, "Fox/Tail", layer, {-0.22f, 0.36f}).Owner();
    Art::Show(*_body, "Fox/Body", layer);
    _leftArm = &Art::Show(*_body, "Fox/ArmLeft", layer, {-0.22f, 0.86f}).Owner();
    _rightArm = &Art::Show(*_body, "Fox/ArmRight", layer, {0.22f, 0.86f}).Owner();
    _head = &Art::Show(*_body, "Fox/Head", layer, {0, 0.98f});

    // This swing belongs to no state, so the tail keeps moving through every mood.
    Cycle(tail, 1.7f, [&tail](float phase) { tail.SetRotation(7 * std::sin(phase)); });
    AddMoods();
    StartRoutine(BlinkNowAndThen());
}

void Fox::AddMoods() {
    const auto pose = [this](float hop, float stretch, float headTilt) {
        _body->SetLocalPosition({0, hop});
        // What the height gains the width loses: a stretch of 0.1 makes the figure 0.9 wide and
        // 1.1 high.
        _body->SetScale({1 - stretch, 1 + stretch});
        _head->Owner().SetRotation(headTilt);
    };
    const auto idle = [=, this](Object& fox) {
        SetFace("");
        return Cycle(fox, 2.6f, [=, this](float phase) {
            pose(0, 0.015f * std::sin(phase), 2.5f * std::sin(phase));
            RaiseArms(3 - 3 * std::cos(phase), 3 - 3 * std::cos(phase));
        });
    };
    const auto shooting = [=, this](Object& fox) {
        SetFace("Shoot");
        // Rises within 0.1 seconds, holds until 0.25 and is back at 0 after half a second, so the
        // figure is at rest when "Idle" follows.
        return Tweens::Keyframes(fox, {{0, 0}, {0.1f, 1, Ease::OutQuad}, {0.25f, 1}, {0.5f, 0}}, [=, this](float t) {
            pose(0.07f * t, 0.04f * t, -7 * t);
            RaiseArms(25 * t, 110 * t);
        });
    };
    const auto happy = [=, this](Object& fox) {
        SetFace("Happy");
        return Cycle(fox, 1, [=, this](float phase) {
            // The absolute value turns one cycle into two hops. On the ground the stretch is
            // -0.05, a slight squash; at the top it is +0.05.
            const float hop = std::abs(std::sin(phase));
            pose(0.3f * hop, 0.1f * hop - 0.05f, 6 * std::sin(phase));
            RaiseArms(70 + 40 * hop, 70 + 40 * hop);
        });
    };
    const auto sad = [=, this](Object& fox) {
        SetFace("Sad");
        // Set just once, because this mood's tween leaves the arms alone.
        RaiseArms(-6, -6);
        return Cycle(fox, 2, [=](float phase) { pose(0, -0.04f + 0.01f * std::sin(2 * phase), 5 * std::sin(phase)); });
    };

    _animator = &Owner().Add<Animator>();
    _animator->AddState("Idle", idle)
        .AddState("Shooting", shooting, "Idle")
        .AddState("Happy", happy)
        .AddState("Sad", sad);
}

Task<> Fox::BlinkNowAndThen() {
    for (int count = 0;; ++count) {
        // The waits run 3.1, 3.1, 0.25 seconds, so every third blink follows hard on the one
        // before.
        co_await Seconds(count % 3 == 2 ? 0.25f : 3.1f);
        if (_animator->CurrentState() == "Idle") SetFace("Blink");
        co_await Seconds(0.13f);
        // Asked again because the mood may have changed during the blink, and its face must not be
        // wiped.
        if (_animator->CurrentState() == "Idle") SetFace("");
    }
}

void Fox::SetFace(std::string_view face) {
    _head->SetSprite(Art::Picture("Fox/Head" + std::string(face)));
}

void Fox::RaiseArms(float left, float right) {
    // The arms mirror each other, so one sign is flipped: (25, 110) turns them to -25 and 110
    // degrees.
    _leftArm->SetRotation(-left);
    _rightArm->SetRotation(right);
}

void Fox::PlayShootingAnimation() {
    _animator->Play("Shooting");
}

void Fox::PlayHappyAnimation() {
    // A repeated call leaves the hops running instead of starting them over.
    if (_animator->CurrentState() != "Happy") _animator->Play("Happy");
}

void Fox::PlaySadAnimation() {
    _animator->Play("Sad");
}

void Fox::PlayIdleAnimation() {
    _animator->Play("Idle");
}

} // namespace Orvak::Tessarin
