/*
 * FixedUpdate moves the bubble itself and counts down to its landing, while Update shifts only the
 * picture.
 */
#include "Game/Tessarin/Bubbles/Flight.h"

#include "Engine/Scene/Time.h"
#include "Game/Tessarin/Bubbles/Bubble.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

namespace Orvak::Tessarin {

using Engine::Time;

void Flight::Follow(const Trajectory& path) {
    _path = path;
    _lead = 0;
    _stepsLeft = 0;
}

void Flight::FixedUpdate() {
    if (_path.Advance(Bubble::Speed * Time::FixedDelta)) SoundPlayer::PlaySoundFx("Bounce");
    Owner().SetPosition(_path.position);
    _lead -= Time::FixedDelta;
    // Zero means that no landing is set, so the flight goes on.
    if (_stepsLeft == 0) return;
    --_stepsLeft;
    if (_stepsLeft == 0) Owner().Get<Bubble>()->Land();
}

void Flight::Update() {
    // Frames add time and fixed steps take it away; the clamp keeps the picture within one step of
    // the bubble.
    _lead = std::clamp(_lead + Time::Delta(), -Time::FixedDelta, Time::FixedDelta);
    Vec2 seen = _path.position + _path.direction * (Bubble::Speed * _lead);
    seen.x = std::clamp(seen.x, _path.left, _path.right);
    _picture.SetLocalPosition(seen - _path.position);
}

void Flight::OnDisabled() {
    _picture.SetLocalPosition({});
}

} // namespace Orvak::Tessarin
