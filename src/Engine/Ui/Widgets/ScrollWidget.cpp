/*
 * Scrolls one content child inside a clipped view. Drags move the offset directly and leave a
 * smoothed velocity behind, while the wheel sets a distance still to go; once no drag is active,
 * Update uses up both through Coast. Every change of offset ends in MoveTo, which shifts the
 * content and raises the event. The limits come from laid-out sizes, so jumps lay the canvas out
 * first.
 */
#include "Engine/Ui/Widgets/ScrollWidget.h"

#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"

namespace Orvak::Ui {
namespace {

constexpr float UnitsPerNotch = 70;
constexpr float OverpullResistance = 0.35f;
constexpr float LeastSpeed = 6;

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float EdgeFriction = 35;
constexpr float SpringBack = 14;
constexpr float WheelCatchUp = 20;
constexpr float VelocitySmoothing = 25;

// The share left after a time. Shares multiply, so two short frames decay as much as one long one.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Gives the content all the room that it wants along the scrolling axis.
class ViewportLayout final : public Layout {
public:
    explicit ViewportLayout(bool horizontal) : _horizontal(horizontal) {}

    Vec2 Measure(Children children, float availableWidth) override {
        if (children.empty()) return {};
        const Vec2 size = children.front()->Measure(_horizontal ? Endless : availableWidth);
        return {std::min(size.x, availableWidth), size.y};
    }

    void Arrange(Children children, const Rect& area) override {
        if (children.empty()) return;
        Element& content = *children.front();
        const float width = _horizontal ? std::max(content.Measure(Endless).x, area.width) : area.width;
        const float height = _horizontal ? area.height : std::max(content.Measure(width).y, area.height);
        // Pins the content's top to the view's top, with y pointing up: content 500 high in an
        // area from 0 to 300 starts at -200.
        content.Arrange({area.x, area.Max().y - height, width, height});
    }

private:
    static constexpr float Endless = 100'000;

    bool _horizontal;
};

} // namespace

void ScrollWidget::OnCreated() {
    Control::OnCreated();
    Element().SetClips(true);
    Element().Place().shrinks = !_horizontal;
    Owner().Add<ViewportLayout>(_horizontal);
    _content = &Owner().CreateChild("Content");
    Ui::Element::Of(*_content);
}

void ScrollWidget::OnDisabled() {
    _dragging = false;
    // Keeps old movement from resuming when the widget is enabled again; the offset stays.
    _velocity = _wheelDistanceLeft = 0;
}

float ScrollWidget::MaxOffset() const {
    const Vec2 excess = _content->Element()->Size() - Element().ContentRect().Size();
    return std::max(_horizontal ? excess.x : excess.y, 0.0f);
}

void ScrollWidget::LayOutNow() const {
    if (auto* canvas = Owner().FindInParents<Canvas>()) canvas->LayOut();
}

void ScrollWidget::SetOffset(float offset) {
    LayOutNow();
    _velocity = _wheelDistanceLeft = 0;
    MoveTo(Clamped(offset));
}

void ScrollWidget::CenterOn(const Engine::Object& descendant) {
    LayOutNow();
    const Vec2 target = descendant.Element() ? descendant.Element()->ScreenRect().Center() : descendant.Position();
    // A target 50 below the centre of a vertical view adds 50 to the offset. SetOffset clamps the
    // result, so targets near an end may stay off centre.
    SetOffset(_offset + Along(Element().LocalRect().Center() - Owner().LocalToWorld().Inverse().Point(target)));
}

bool ScrollWidget::AcceptsDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical. Content that fits refuses drags.
    return (std::abs(direction.x) > std::abs(direction.y)) == _horizontal && MaxOffset() > 0;
}

void ScrollWidget::OnDrag(Vec2, Vec2 delta) {
    if (!std::exchange(_dragging, true)) _velocity = _wheelDistanceLeft = 0;
    const float distance = Along(Owner().LocalToWorld().Inverse().Direction(delta));
    // Splits the drag into a part within the limits, at full rate, and a resisted rest. With a
    // maximum of 200, a drag of 30 from 190 gives 190 + 10 + 20 * 0.35 = 207. Once overpulled, the
    // whole drag is resisted, even back inwards.
    const float inside = _offset == Clamped(_offset) ? Clamped(_offset + distance) - _offset : 0;
    _draggedThisFrame += distance;
    MoveTo(_offset + inside + (distance - inside) * OverpullResistance);
}

bool ScrollWidget::OnWheel(Vec2 notches) {
    const float distance = (_horizontal ? notches.x : -notches.y) * UnitsPerNotch;
    if (distance == 0 || MaxOffset() <= 0) return false;
    _velocity = 0;
    // Notches add up, but the target stays within the limits: 70 more from 180 of 200 leaves 20 to
    // go.
    _wheelDistanceLeft = Clamped(_offset + _wheelDistanceLeft + distance) - _offset;
    return true;
}

void ScrollWidget::Update() {
    const float seconds = Engine::Time::UnscaledDelta();
    // Avoids dividing by zero below, and leaves the dragged distance for the next frame that has a
    // duration.
    if (seconds <= 0) return;
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragging) {
        // A finger held still feeds in zeros, so the velocity fades before release and the content
        // isn't flung.
        _velocity = Lerp(dragged / seconds, _velocity, Decay(VelocitySmoothing, seconds));
    } else {
        Coast(seconds);
    }
}

void ScrollWidget::Coast(float seconds) {
    // Below half a unit the rest is covered in one step, since decay alone would never reach zero.
    const float left = std::abs(_wheelDistanceLeft) < 0.5f ? 0 : _wheelDistanceLeft * Decay(WheelCatchUp, seconds);
    const float offset = _offset + _velocity * seconds + (_wheelDistanceLeft - left);
    _wheelDistanceLeft = left;

    const float overpull = offset - Clamped(offset);
    // Beyond the limits velocity dies much faster, so a fling overshoots only briefly before the
    // spring wins.
    _velocity *= Decay(overpull == 0 ? Friction : EdgeFriction, seconds);
    if (std::abs(_velocity) < LeastSpeed) _velocity = 0;
    // An overpull of 10 shrinks to about 5 in 0.05 seconds, and snaps to the edge once under 0.25.
    MoveTo(Clamped(offset) + (std::abs(overpull) < 0.25f ? 0 : overpull * Decay(SpringBack, seconds)));
}

// Doesn't clamp, because overpulling needs offsets outside the limits. The offset is stored before
// the event, so listeners read the new one.
void ScrollWidget::MoveTo(float offset) {
    if (std::exchange(_offset, offset) == offset) return;
    _content->SetLocalPosition(_horizontal ? Vec2{-offset, 0} : Vec2{0, offset});
    Scrolled();
}

} // namespace Orvak::Ui
