/*
 * Builds the home screen's decorations as node trees, with their movement attached through `Then`,
 * and leaves it to the caller to place them in a parent. The clouds and gulls share one looping
 * crossing that differs in height, time and starting point, while the boat, the logo and the cat
 * move on the spot.
 */
#include "Game/Home/HomeScenery.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Theme/Effects.h"
#include "Game/Theme/Motion.h"
#include "Game/Theme/Puppet.h"
#include "Game/Theme/Theme.h"

namespace Orvak::Velmora {
namespace {

using namespace Engine;

/// Crosses the screen from left to right again and again at `height`, a share of the screen's. It starts `head` of the
/// way across.
Ui::Node Drifting(const Ui::Node& subject, float height, float seconds, float head) {
    return Ui::Box{.children = {subject}}.Anchor({0.5f, height}).Then([=](Object& object) {
        const auto place = [=, &object](float t) {
            // Both widths are read on every step, so the run follows a change of size. With a
            // parent 400 wide and an object 100 wide, x goes from -250 to 250 and then wraps.
            const float way = object.Parent()->Element()->Size().x + object.Element()->Size().x;
            object.SetLocalPosition({way * (std::fmod(t + head, 1.0f) - 0.5f), 0});
        };
        // The ease must be linear: with a head of 0.75 the tween restarts three quarters of the
        // way across, where an eased start would show as a change of speed.
        Tweens::Progress(object, seconds, place).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    });
}

} // namespace

Ui::Node HomeScenery::Seaside() {
    // The second argument of `Bob` grows with the width, about 2.3 for 32 and 1.6 for 23, so the
    // two gulls do not bob alike.
    const auto gull = [](float width) {
        return Theme::Picture("Backgrounds/Gull", width).Then(Motion::Bob(10, width / 14));
    };
    return Theme::Backdrop("Backgrounds/Home")
        .Plus(Drifting(Theme::Picture("Backgrounds/Cloud1", 130), 0.8f, 80, 0.75f))
        .Plus(Drifting(Theme::Picture("Backgrounds/Cloud2", 96), 0.62f, 110, 0.2f))
        .Plus(Drifting(gull(32), 0.6f, 26, 0.3f))
        .Plus(Drifting(gull(23), 0.57f, 26, 0.22f))
        .Plus(Theme::Picture("Backgrounds/Boat", 44).Anchor({0.64f, 0.43f}).Then(Motion::Sway(4, 3)));
}

Ui::Node HomeScenery::Logo() {
    const Ui::Node logo = Theme::Picture("Brand/Logo", 310).Plus(Effects::Twinkle({270, 110}));
    return logo.Then(Motion::Bob(-6, 3.6f)).Then(Motion::PopIn(0.15f)).Named("Logo");
}

Ui::Node HomeScenery::CatOnBranch() {
    const Ui::Node swing = Ui::Box{.children = {Puppet::BlinkingLayer("Cat/Swing")}}.Size(88, 168);
    return Ui::Box{
        .children =
            {
                swing.Anchor(Ui::At::Top, {22, -36}).Then(Motion::Sway(7, 3)),
                Theme::Picture("Backgrounds/Branch", 190),
            },
    }
        .Anchor(Ui::At::TopRight, {2, 18});
}

} // namespace Orvak::Velmora
