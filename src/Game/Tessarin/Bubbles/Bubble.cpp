/*
 * Carries a bubble through its pooled life: parts are attached once on creation, reset on each
 * enabling, and stopped when it is disabled. Shoot starts a flight, which ends either in Land, at
 * the predicted place, or in Stop, against a bubble of the board; each passes the shot to the game
 * logic. Whether the flight component is enabled is the only record that the bubble is being shot.
 */
#include "Game/Tessarin/Bubbles/Bubble.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Physics/Collider.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Bubbles/Falling.h"
#include "Game/Tessarin/Bubbles/Flight.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Shot/GameLogic.h"

namespace Orvak::Tessarin {

using namespace Engine;
using namespace GameplayConstants;

void Bubble::OnCreated() {
    // The picture must exist before the flight and falling parts, which are built on it.
    _picture = &Art::Show(Owner(), _originalSprite, Art::Layer::Bubble);
    _collider = &Owner().Add<CircleCollider>(DefaultBubbleColliderRadius);
    _collider->SetLayer("Bubble");
    _collider->Entered.Add([this](const Collider& other) { OnTriggerEnter(other); });
    _flight = &Owner().Add<Flight>(_picture->Owner());
    _falling = &Owner().Add<Falling>(*_picture);
}

void Bubble::OnEnabled() {
    // A pooled bubble comes back as its last use left it, perhaps faded, turned, scaled or with
    // its collider off, so all of that is undone here.
    _isBeingDestroyed = false;
    SetShooting(false);
    SetColliderEnabled(true);
    RestorePicture();
    _picture->SetColor(Colors::White);
    Art::SetLayer(*_picture, Art::Layer::Bubble);
    Object& picture = _picture->Owner();
    picture.SetLocalPosition({});
    picture.SetRotation(0);
    picture.SetScale(1);
}

void Bubble::OnDisabled() {
    ++_life;
    _isOnBoard = false;
    // A tween left running would go on changing the bubble after the pool had handed it out again.
    Tweens::Kill(Owner());
    Tweens::Kill(*_picture);
}

void Bubble::RestorePicture() {
    _picture->SetSprite(_originalSprite);
}

bool Bubble::Visible() const {
    // Measured with the original sprite, so a picture that is swapped or shaken for a while does
    // not change the answer.
    return _field.View().Overlaps(Owner().LocalToWorld().Bounds(_originalSprite.Bounds()));
}

void Bubble::Fall() {
    SetColliderEnabled(false);
    _falling->Fall();
}

bool Bubble::Shooting() const {
    return _flight->IsEnabled();
}

void Bubble::Shoot(Vec2 direction) {
    // The path is set before the flight is enabled, so the flight never runs on the path of an
    // earlier shot.
    _flight->Follow(Trajectory::Inside(_field.View(), _originalSprite.Bounds().width, Owner().Position(), direction));
    SetShooting(true);
}

const Trajectory& Bubble::Path() const {
    return _flight->Path();
}

void Bubble::LandAfter(int steps) {
    _flight->LandAfter(steps);
}

void Bubble::Land() {
    // Land and Stop share this guard: whichever comes first ends the flight, and a later contact
    // cannot hand the same shot over twice.
    if (!Shooting()) return;
    SetShooting(false);
    _field.Logic().HandleLanding(*this);
}

void Bubble::Stop(Bubble& touchedBubble) {
    if (!Shooting()) return;
    SetShooting(false);
    _field.Logic().HandleMatches(*this, touchedBubble);
}

void Bubble::SetShooting(bool shooting) {
    _flight->SetEnabled(shooting);
    // The radius depends on the flight, so this must run at both its start and its end; a landed
    // bubble would otherwise keep the shooting radius.
    _collider->SetRadius(shooting ? ShootingBubbleColliderRadius : DefaultBubbleColliderRadius);
    _collider->SetMoving(shooting);
}

void Bubble::SetColliderEnabled(bool enabled) {
    _collider->SetEnabled(enabled);
}

void Bubble::OnTriggerEnter(const Collider& other) {
    // The launcher's other bubbles are no obstacle. A shot whose landing is known meets a bubble of the board on its
    // way only if the board has moved under it.
    Bubble* touched = other.Owner().Get<Bubble>();
    if (touched && touched->IsOnBoard()) Stop(*touched);
}

void Bubble::Shake(Vec2 direction, float strength) {
    constexpr float outDuration = 0.15f;
    // Two shakes at once would both write the picture's offset, so the new one replaces the old.
    _shake.Kill();
    _shake = Tweens::Keyframes(*this, {{0, 0}, {outDuration, strength, Ease::Linear}, {ShakeDuration, 0, Ease::Linear}},
        [this, direction](float distance) { SetPictureOffset(direction * distance); });
}

void Bubble::SetPictureOffset(Vec2 offset) {
    _picture->Owner().SetLocalPosition(offset);
}

} // namespace Orvak::Tessarin
