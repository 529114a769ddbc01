/*
 * Finds a point where a tap lands on the target, by testing what the canvases report under the
 * centre of each match. Reach runs a frame of the driver between two looks, so animations, loading
 * and scrolling go on meanwhile. It returns early once the best match is ready and still, and
 * otherwise judges by the last look.
 */
#include "Drive/Reach.h"

#include "Drive/Driver.h"
#include "Drive/Target.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Drive {
namespace {

using Engine::Object;

constexpr int FramesToWaitForRest = 90;
constexpr int FramesToWaitForReady = 300;
constexpr int FramesBetweenScrolls = 20;

/// From worst to best. An inert target is disabled or no control at all, but nothing keeps a finger from it.
enum class Access { Missing, Covered, Inert, Ready };

struct Spot {
    Access access = Access::Missing;
    Vec2 point;
    std::string cover;
};

// An object that is not in the list gets the end position and so counts as drawn last.
bool IsDrawnBefore(const Object& first, const Object& second) {
    const auto visible = VisibleObjects();
    const auto place = [&](const Object& object) {
        return std::ranges::find(visible, &object, &Ui::VisibleElement::object);
    };
    return place(first) < place(second);
}

Spot SpotOn(const Ui::VisibleElement& match) {
    const Vec2 point = match.screenRect.Center();
    if (match.scrolledAway) return {Access::Covered, point, "the edge of its scroll view"};
    const Object& target = *match.object;
    const auto hits = Ui::Canvases::Current().HitsAt(point);
    // With nothing to take the touch, an element of the interface is inert, while an object of the
    // world lies open.
    if (hits.empty()) return {target.Element() ? Access::Inert : Access::Ready, point};

    const Object& hit = hits.front()->Owner();
    // A hit on a parent or child counts as the target: a label's tap may be taken by the button
    // around it.
    if (&hit == &target || target.IsInside(hit) || hit.IsInside(target)) {
        const auto* control = hit.Get<Ui::Control>();
        return {!control || control->IsInteractable() ? Access::Ready : Access::Inert, point};
    }
    // What was drawn before the target lies behind it, so the target is in plain sight but takes
    // no touch itself.
    return {IsDrawnBefore(hit, target) ? Access::Inert : Access::Covered, point, '#' + hit.Name()};
}

Spot BestSpot(const std::vector<Ui::VisibleElement>& matches) {
    Spot best;
    for (const Ui::VisibleElement& match : matches) {
        // Only a better spot replaces the best, so among equals the first match wins.
        if (Spot spot = SpotOn(match); spot.access > best.access) best = std::move(spot);
    }
    return best;
}

/// Words inside a longer text count only where no text is the target as a whole.
std::vector<Ui::VisibleElement> Candidates(const Target& target) {
    auto matches = target.FindAll();
    if (target.path.empty() && !matches.empty() && matches.front().text == target.text) {
        std::erase_if(matches, [&](const Ui::VisibleElement& match) { return match.text != target.text; });
    }
    return matches;
}

} // namespace

Vec2 Reach(Driver& driver, const Target& target) {
    Spot last;
    for (int frame = 0; frame < FramesToWaitForReady; ++frame) {
        const auto matches = Candidates(target);
        const Spot spot = BestSpot(matches);
        // Rest takes two looks in a row that are ready and less than half a pixel apart. From
        // frame 90, 1.5 seconds in, a target that keeps moving is accepted as well.
        const bool isAtRest = last.access == Access::Ready && Distance(spot.point, last.point) < 0.5f;
        if (spot.access == Access::Ready && (isAtRest || frame >= FramesToWaitForRest)) return spot.point;
        // Covered implies at least one match, so front is valid. Scrolling again only at frames 0,
        // 20, 40 and so on leaves the view time to settle.
        if (spot.access == Access::Covered && frame % FramesBetweenScrolls == 0) ScrollTo(*matches.front().object);
        last = spot;
        driver.Step();
    }
    // An inert target passes both checks and is returned, so a script can tap a disabled button.
    if (last.access == Access::Missing) throw Failure(target.ToString() + " is not on the screen.");
    if (last.access == Access::Covered)
        throw Failure(fmt::format("{} is covered by {}.", target.ToString(), last.cover));
    return last.point;
}

} // namespace Orvak::Drive
