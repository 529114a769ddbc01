/*
 * Lays a row of dots along the shooter's aim and mirrors those that pass the wall. Each frame asks
 * the shooter for an aim, fades the line as a whole in or out, places the dots if there is an aim,
 * and then combines each dot's own opacity with that of the line. Without an aim the dots stay
 * where they were while they fade.
 */
#include "Game/Tessarin/Launcher/AimLine.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Scene/Time.h"
#include "Engine/World/SpriteRenderer.h"
#include "Game/Tessarin/Bubbles/ColorBubble.h"
#include "Game/Tessarin/Bubbles/Trajectory.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Launcher/Shooter.h"
#include "Game/Tessarin/Round/Playfield.h"

namespace Orvak::Tessarin {

using namespace Engine;

void AimLine::Update() {
    const auto aim = _field.Shooter().Aim();
    SetShown(aim.has_value());
    if (aim) OrientDots(*aim);

    // A swell runs along the line, away from the launcher.
    const auto phase = static_cast<float>(std::fmod(Time::SinceStart() * 9, 2 * Pi));
    // Each dot lags 0.9 radians behind the one before, so a swell spans about seven dots. The
    // rim's scale moves between 1.27 and 1.63.
    for (float along = 0; const Dot& dot : _dots) {
        for (auto* part : {dot.rim, dot.core}) part->SetColor(part->Color().WithAlpha(dot.opacity * _opacity));
        dot.rim->Owner().SetScale(1.45f + 0.18f * std::sin(0.9f * along++ - phase));
    }
}

void AimLine::CreateDot() {
    SpriteRenderer& rim = Art::Show(Owner(), "Effects/Dot", Art::Layer::AimLine);
    // The core is a child of the rim, so placing or scaling the rim carries it along.
    SpriteRenderer& core = Art::Show(rim.Owner(), "Launcher/AimDot", Art::Layer::AimLine);
    core.Owner().SetScale(0.68f);
    _dots.push_back({&rim, &core});
}

void AimLine::OrientDots(Vec2 direction) {
    const int count = _field.Shooter().IsSuperAimEnabled() ? SuperAimMaxDots : DefaultMaxDots;
    while (std::ssize(_dots) < count) CreateDot();

    const auto* loaded = As<ColorBubble>(_field.Deck().CurrentBubble());
    // With no bubble loaded, or one that has no colour of its own, the line is orange.
    const Color tint = loaded ? Art::TintOf(loaded->Type()) : Art::TintOf(ColorBubbleType::Orange);
    const auto path = Trajectory::Inside(_field.View(), Art::TileSize().x, _field.Launcher().primary, direction);
    const float wall = direction.x < 0 ? path.left : path.right;

    for (int i = 0; i < count; ++i) {
        Vec2 position = path.position + direction * (DotGap * static_cast<float>(i));
        // The product is positive only beyond the wall, whichever side that is. With the wall at x
        // = 3, a dot at 3.4 is mirrored to 2.6.
        const bool isReflected = (position.x - wall) * direction.x > 0;
        if (isReflected) position.x = 2 * wall - position.x;
        // The line fades in over its first dots, out of the launcher's bubble, and out over its last ones.
        _dots[i].opacity = std::min(0.2f * static_cast<float>(isReflected ? count - i : i), 1.0f);
        _dots[i].rim->Owner().SetPosition(position);
        _dots[i].core->SetColor(tint);
    }
}

void AimLine::SetShown(bool shown) {
    constexpr float fadeDuration = 1;
    // The field holds the opposite of shown, so an old value that differs from the argument means
    // nothing has changed.
    if (std::exchange(_dotsHidden, !shown) != shown) return;
    _fade.Kill();
    // Nearly all of the change comes at once, so that the line keeps up with the finger.
    _fade = Tweens::Progress(*this, fadeDuration, [this, from = _opacity, to = shown ? 1.0f : 0.0f](float t) {
        _opacity = Lerp(to, from, std::pow(1 - t, 10.0f));
    }).SetEase(Ease::Linear);
}

} // namespace Orvak::Tessarin
