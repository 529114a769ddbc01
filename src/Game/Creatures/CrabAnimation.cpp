/*
 * Builds the state machine of the crab's visit out of computed poses. A state with a tween passes
 * to its successor when the tween ends, and flags can cut a wait short. The last state has no
 * tween and no way out; it is the mark by which the owner knows that the visit is over.
 */
#include "Game/Creatures/CrabAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Canvas.h"

namespace Orvak::Velmora {
namespace {

using namespace Engine;

/// To the right of the screen's right edge, in canvas units.
constexpr float Standing = -48;
constexpr float Outside = 70;

constexpr float WalkSeconds = 1.6f;
constexpr float WaitSeconds = 9;

/// A sine wave that makes `cycles` whole cycles while `t` goes from 0 to 1.
float Wave(float t, float cycles) {
    // Whole cycles start and end at 0, so a pose built on them begins and finishes upright.
    return std::sin(t * cycles * 2 * Pi);
}

float RightEdge(const Object& crab) {
    // Positions count from the middle of the canvas. At a width of 360 the edge is at 180, so the
    // crab stands at 132 and waits outside at 250.
    return crab.FindInParents<Ui::Canvas>()->Size().x / 2;
}

Tween Walk(Object& crab, bool comingIn) {
    const auto pose = [=, &crab, left = crab.Find("LegsLeft"), right = crab.Find("LegsRight")](float t) {
        // Walking out runs the same path backwards through 1 - t. The absolute value turns each of
        // the six cycles into two hops, twelve for a walk.
        crab.SetLocalPosition(
            {RightEdge(crab) + Lerp(Outside, Standing, comingIn ? t : 1 - t), 2 * std::abs(Wave(t, 6))});
        crab.SetRotation(3 * Wave(t, 6));
        left->SetRotation(14 * Wave(t, 6));
        right->SetRotation(14 * Wave(t, 6));
    };
    // Takes the first pose at once, so the crab is not seen at its layout position before the
    // tween starts.
    pose(0);
    return Tweens::Progress(crab, WalkSeconds, pose).SetEase(Ease::InOutSine);
}

Tween Wait(Object& crab, float degrees, float cycles) {
    return Tweens::Progress(crab, WaitSeconds, [=, sign = crab.Find("Sign")](float t) {
        sign->SetRotation(degrees * Wave(t, cycles));
    }).SetEase(Ease::Linear);
}

Tween Dance(Object& crab) {
    return Tweens::Progress(crab, 1.5f, [&crab](float t) {
        crab.SetLocalPosition({RightEdge(crab) + Standing, 14 * std::abs(Wave(t, 2))});
        crab.SetRotation(7 * Wave(t, 2));
    }).SetEase(Ease::Linear);
}

} // namespace

Animator& CrabAnimation::AddTo(Object& crab) {
    Animator& animator = crab.Add<Animator>()
                             .AddState(
                                 "Crab_WalkIn", [](Object& o) { return Walk(o, true); }, "Crab_Idle")
                             .AddState(
                                 "Crab_Idle", [](Object& o) { return Wait(o, 2, 4); }, "Crab_WalkOut")
                             .AddState(
                                 "Crab_Sign", [](Object& o) { return Wait(o, 8, 9); }, "Crab_WalkOut")
                             .AddState("Crab_Happy", &Dance, "Crab_WalkOut")
                             .AddState("Crab_Shop")
                             .AddState(
                                 "Crab_WalkOut", [](Object& o) { return Walk(o, false); }, std::string(EndState))
                             .AddState(std::string(EndState));
    // Only the two waits listen to these flags, so neither walk has a transition that breaks it
    // off. The shop state has no tween and ends only when its flag is cleared.
    for (const char* waiting : {"Crab_Idle", "Crab_Sign"}) {
        animator.AddTransition({.from = waiting, .to = "Crab_Happy", .flag = "Happy"});
        animator.AddTransition({.from = waiting, .to = "Crab_Shop", .flag = "Shop"});
    }
    // The wait is always entered through the idle state, also after the shop, and the sign's flag
    // moves it on from there.
    return animator.AddTransition({.from = "Crab_Idle", .to = "Crab_Sign", .flag = "Sign"})
        .AddTransition({.from = "Crab_Shop", .to = "Crab_Idle", .flag = "Shop", .flagValue = false});
}

} // namespace Orvak::Velmora
