/*
 * Builds the ready-made tweens. Each comes down to a function that applies a value and one that
 * reads the start, and Progress wraps the two in a timeline and starts it at once. Starting values
 * are read when the tween's turn comes, not when it is made, so tweens in a sequence pick up where
 * earlier ones left off. The functions hold the object by reference, which works because a
 * timeline stops showing once its target is gone.
 */
#include "Engine/Animation/Tweens.h"

#include "Base/Random.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Animation/TweenPlayer.h"
#include "Engine/Ui/Element.h"

#include <algorithm>

namespace Orvak::Engine::Tweens {
namespace {

/// A vector of an object that can be animated.
struct Property {
    // Pointers to member functions, so that one helper serves position, local position and scale.
    Vec2 (Object::*get)() const;
    void (Object::*set)(Vec2);
};

constexpr Property WorldPosition{&Object::Position, &Object::SetPosition};
constexpr Property LocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property LocalScale{&Object::Scale, &Object::SetScale};

// Passes the getter on uncalled, so nothing is read from the object here.
Tween Whole(Object& object, Property property, Vec2 to, float seconds) {
    return Value(
        object, [&object, property] { return (object.*property.get)(); },
        [&object, property](Vec2 value) { (object.*property.set)(value); }, to, seconds);
}

/// Leaves the other axis to whoever else moves it.
Tween OneAxis(Object& object, Property property, float Vec2::* axis, float to, float seconds) {
    const auto set = [&object, property, axis](float value) {
        // Reads the vector anew for each value; a copy kept from the start would undo what another
        // tween does to the other axis.
        Vec2 vector = (object.*property.get)();
        vector.*axis = value;
        (object.*property.set)(vector);
    };
    return Value(object, [&object, property, axis] { return (object.*property.get)().*axis; }, set, to, seconds);
}

/// Goes out to each of `offsets` from the starting value in turn, and then back to it.
Tween Swing(Object& object, Property property, std::vector<Vec2> offsets, float seconds) {
    // A zero offset at each end makes the swing leave from rest and return to it. Two offsets
    // become four points and three legs.
    offsets.insert(offsets.begin(), Vec2{});
    offsets.emplace_back();
    // Shared, because `begin` writes it and `apply` reads it; captured by value, each would have
    // its own.
    const auto rest = std::make_shared<Vec2>();
    const auto apply = [&object, property, offsets, rest](float t) {
        const float along = Clamp01(t) * static_cast<float>(offsets.size() - 1);
        // With four points, t = 0.5 gives 1.5 along, which is halfway through leg 1. At t = 1 the
        // limit keeps to leg 2 with full progress instead of reading past the last point.
        const std::size_t leg = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
        const float progress = Evaluate(Ease::OutQuad, along - static_cast<float>(leg));
        (object.*property.set)(*rest + Lerp(offsets[leg], offsets[leg + 1], progress));
    };
    const auto begin = [&object, property, rest] { *rest = (object.*property.get)(); };
    // Each leg is eased on its own, so the whole must run evenly; the default ease would distort
    // the timing of the legs.
    return Progress(object, seconds, apply, begin).SetEase(Ease::Linear);
}

/// The sizes of the swings, from 1 downwards.
std::vector<float> Decay(float seconds, int vibrato) {
    // With a vibrato of 10 over 0.5 seconds there are 5 legs and the sizes 1, 0.8, 0.6 and 0.4.
    // The fifth leg is the way back to rest. The minimum of 2 leaves at least one swing.
    const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<float> sizes;
    for (int left = legs; left > 1; --left) sizes.push_back(static_cast<float>(left) / static_cast<float>(legs));
    return sizes;
}

std::vector<Vec2> PunchOffsets(Vec2 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec2> offsets;
    for (const float size : Decay(seconds, vibrato)) {
        // Even swings follow the punch, odd ones go the other way, scaled by the elasticity. With
        // an elasticity of 0 the odd ones stop at rest.
        offsets.push_back(punch * size * (offsets.size() % 2 == 0 ? 1 : -elasticity));
    }
    return offsets;
}

// The directions are drawn once, when the tween is made, so a looping shake repeats the same
// swings.
std::vector<Vec2> ShakeOffsets(float seconds, float strength, int vibrato, float randomness) {
    std::vector<Vec2> offsets;
    float degrees = Random::Shared().Range(0.0f, 360.0f);
    for (const float size : Decay(seconds, vibrato)) {
        offsets.push_back(Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * strength * size);
        // Turns to roughly the opposite side. A randomness of 0 keeps the shake on one line.
        degrees += 180 + Random::Shared().Range(-randomness, randomness);
    }
    return offsets;
}

/// A Catmull-Rom curve, measured so that it can be walked at an even speed.
class Curve final {
public:
    // Must run before At, which needs at least one sample. The start is put in front unless the
    // first point already lies there. With no points, the curve is the start alone.
    void Fit(Vec2 start, std::vector<Vec2> points) {
        if (points.empty() || Distance(start, points.front()) > 0.0001f) points.insert(points.begin(), start);
        _samples = {{0, points.front()}};
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // The first and last points stand in for the neighbours they lack.
            const Vec2 before = points[i == 0 ? 0 : i - 1];
            const Vec2 after = points[std::min(i + 2, points.size() - 1)];
            for (int step = 1; step < Steps; ++step) {
                Add(Spline(before, points[i], points[i + 1], after, static_cast<float>(step) / Steps));
            }
            // Adds the given point itself, so the curve passes through it without rounding. Three
            // points give 33 samples.
            Add(points[i + 1]);
        }
    }

    // Looks up the sample pair around the distance and interpolates between them. Eases that
    // overshoot are held at the ends: a negative fraction gives the first point, one above 1 the
    // last.
    [[nodiscard]] Vec2 At(float fraction) const {
        const float distance = std::max(fraction, 0.0f) * _samples.back().distance;
        const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
        if (next == _samples.end()) return _samples.back().point;
        // There is a previous sample because the first has distance 0, which is never above the
        // one looked for. The divisor below is positive, since `next` lies strictly beyond that
        // distance.
        const Sample& last = *std::prev(next);
        return Lerp(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
    }

private:
    static constexpr int Steps = 16;

    struct Sample {
        float distance;
        Vec2 point;
    };

    // Gives `b` at t = 0 and `c` at t = 1; `a` and `d` only shape the bend.
    static Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
        return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
    }

    void Add(Vec2 point) {
        // Stores the running length of the straight pieces, so the distances never decrease, as
        // the search in At requires.
        _samples.push_back({_samples.back().distance + Distance(_samples.back().point, point), point});
    }

    std::vector<Sample> _samples;
};

float ValueAt(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe& last = *std::prev(next);
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace

Tween Progress(TweenTarget target, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    return Tween(TweenPlayer::Current().Start(
        std::make_shared<ProgressTimeline>(target.object, seconds, std::move(apply), std::move(begin))));
}

// The wait is the pass itself, not a delay, so 0 seconds completes on the first step.
Tween DelayedCall(TweenTarget target, float seconds, std::function<void()> action) {
    return Progress(target, seconds, [](float) {}).OnComplete(std::move(action));
}

Tween Move(Object& object, Vec2 to, float seconds) {
    return Whole(object, WorldPosition, to, seconds);
}

Tween MoveX(Object& object, float to, float seconds) {
    return OneAxis(object, WorldPosition, &Vec2::x, to, seconds);
}

Tween MoveY(Object& object, float to, float seconds) {
    return OneAxis(object, WorldPosition, &Vec2::y, to, seconds);
}

Tween LocalMove(Object& object, Vec2 to, float seconds) {
    return Whole(object, LocalPosition, to, seconds);
}

Tween LocalMoveX(Object& object, float to, float seconds) {
    return OneAxis(object, LocalPosition, &Vec2::x, to, seconds);
}

Tween LocalMoveY(Object& object, float to, float seconds) {
    return OneAxis(object, LocalPosition, &Vec2::y, to, seconds);
}

Tween Path(Object& object, std::vector<Vec2> points, float seconds) {
    // Fitted in `begin` and read while moving, hence shared. The curve thus starts from where the
    // object is when the tween's turn comes.
    const auto curve = std::make_shared<Curve>();
    return Progress(
        object, seconds, [&object, curve](float t) { object.SetPosition(curve->At(t)); },
        [&object, curve, points = std::move(points)] { curve->Fit(object.Position(), points); });
}

Tween Scale(Object& object, Vec2 to, float seconds) {
    return Whole(object, LocalScale, to, seconds);
}

Tween Scale(Object& object, float to, float seconds) {
    return Scale(object, {to, to}, seconds);
}

// The angle is passed on as a plain number; nothing here chooses the shorter way round.
Tween Rotate(Object& object, float toDegrees, float seconds) {
    return Value(
        object, [&object] { return object.Rotation(); }, [&object](float degrees) { object.SetRotation(degrees); },
        toDegrees, seconds);
}

Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(object, LocalScale, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchPosition(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(object, LocalPosition, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}

Tween ShakeScale(Object& object, float seconds, float strength, int vibrato, float randomness) {
    return Swing(object, LocalScale, ShakeOffsets(seconds, strength, vibrato, randomness), seconds);
}

Tween Fade(Ui::Element& element, float opacity, float seconds) {
    return Value(
        element, [&element] { return element.Opacity(); }, [&element](float value) { element.SetOpacity(value); },
        opacity, seconds);
}

Tween Keyframes(TweenTarget target, std::vector<Keyframe> keys, std::function<void(float)> set) {
    if (keys.empty()) return {};
    // Read before `keys` is moved into the function below, which leaves the vector without its
    // contents.
    const float seconds = keys.back().time;
    const auto apply = [keys = std::move(keys), set = std::move(set), seconds](
                           float t) { set(ValueAt(keys, t * seconds)); };
    // Linear keeps t * seconds equal to the time within the pass, so the keys are met at their own
    // times.
    return Progress(target, seconds, apply).SetEase(Ease::Linear);
}

// Works on a list of handles taken beforehand. Nested tweens are not in it and stop with their
// sequence.
void Kill(TweenTarget target) {
    for (const Tween& tween : TweenPlayer::Current().TweensOf(target.object)) tween.Kill();
}

// Goes oldest first. A callback may stop tweens further down the list, on which the call then does
// nothing.
void Complete(TweenTarget target) {
    for (const Tween& tween : TweenPlayer::Current().TweensOf(target.object)) tween.Complete();
}

void Rewind(TweenTarget target) {
    // Newest first, so that the values from before the oldest are the ones that stay.
    const std::vector<Tween> tweens = TweenPlayer::Current().TweensOf(target.object);
    // If one move began at 0 and a second at 5, the second puts back 5 and then the first puts
    // back 0.
    std::for_each(tweens.rbegin(), tweens.rend(), std::mem_fn(&Tween::Rewind));
}

} // namespace Orvak::Engine::Tweens
