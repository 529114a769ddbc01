/*
 * Builds the whole celebration once, on creation, and leaves the rest to tweens and the particle
 * system, with no per-frame work. The rays and the ribbon grow in together while the confetti
 * flies, and the rays go on turning for as long as the banner exists.
 */
#include "Game/Tessarin/Hud/LevelCompletedBanner.h"

#include "Engine/World/ParticleSystem.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Tessarin/Hud/HudStyle.h"

namespace Orvak::Tessarin {
namespace {

using namespace Engine;

ParticleEffect Confetti() {
    using enum ColorBubbleType;
    return {
        .sprite = Art::Picture("Effects/Confetti"),
        .colors = {Art::TintOf(Red), Art::TintOf(Yellow), Art::TintOf(Green), Art::TintOf(Pink), Colors::White},
        .burst = 70,
        .rate = 22,
        .area = {220, 20},
        .lifetime = {1.6f, 2.6f},
        .direction = {25, 155},
        .speed = {140, 420},
        .gravity = {0, -300},
        .drag = 1.6f,
        .size = {8, 13},
        .rotation = {0, 360},
        .spin = {-420, 420},
        .followsObject = true,
    };
}

} // namespace

void LevelCompletedBanner::OnCreated() {
    // Local references are enough, since nothing touches these objects after their tweens have
    // been started below.
    Ui::ObjectRef rays;
    Ui::ObjectRef ribbon;
    const Ui::Node title = Ui::Label{
        .text = GameText("hud.level_complete"),
        .style = Theme::Outlined(25),
        .align = TextAlign::Center,
    };
    Ui::Build(*this, Ui::Box{.children =
                                 {
                                     Ui::Image{.sprite = Art::Picture("Effects/Rays"), .tint = Color::Rgb(0xFFF3B0)}
                                         .Size(340)
                                         .Anchor(Ui::At::Center)
                                         .Ref(&rays),
                                     Ui::Embed<ParticleSystem>(nullptr, Confetti()),
                                     Ui::Image{.sprite = Art::Picture("Ui/Ribbon"),
                                         .fit = Ui::Fit::Sliced,
                                         .children = {title.Margin({0, 0, 0, 10})}}
                                         .Ref(&ribbon),
                                 }}
                         .Size(320, 60)
                         .Anchor(Ui::At::Center, {0, 10})
                         .Named("LevelCompleted"));

    for (Object* growing : {rays.Get(), ribbon.Get()}) {
        // The tween runs from the current scale to 1, so the scale must be zero before it starts.
        growing->SetScale(0);
        Tweens::Scale(*growing, 1, 0.5f).SetEase(Ease::OutBack);
    }
    // A turn of -360 degrees ends at the angle where it began, so the loop has no visible jump.
    // Easing other than linear would change the speed at every seam.
    Tweens::Rotate(*rays, -360, 14).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

} // namespace Orvak::Tessarin
