/*
 * Turns pointer positions into a clamped value and draws the track, fill and knob from it. Input
 * and drawing share Travel, so the knob sits where the pointer put it.
 */
#include "Engine/Ui/Widgets/SliderWidget.h"

#include "Engine/Graphics/Painter.h"

namespace Orvak::Ui {

void SliderWidget::SetRange(float min, float max, bool wholeNumbers) {
    _min = min;
    // Keeps the limits in order, as std::clamp requires; the current value is then fitted to them.
    _max = std::max(min, max);
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void SliderWidget::SetValue(float value) {
    _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
}

Vec2 SliderWidget::MeasureContent(float availableWidth) {
    return {std::min(availableWidth, _look.knobSize * 6), std::max(_look.knobSize, _look.trackHeight)};
}

Rect SliderWidget::Travel() const {
    const Rect area = Element().ContentRect();
    // Insets half a knob at each end: a width of 200 with a knob of 26 leaves 174. At least 1
    // remains, since MoveTo divides by it.
    return Rect::Around(area.Center(), {std::max(area.width - _look.knobSize, 1.0f), 0});
}

void SliderWidget::MoveTo(Vec2 point) {
    const float before = _value;
    const float x = Owner().LocalToWorld().Inverse().Point(point).x;
    SetValue(Lerp(_min, _max, (x - Travel().x) / Travel().width));
    // Compares after rounding and clamping, so dragging within one whole step raises nothing.
    if (_value != before) Changed(_value);
}

void SliderWidget::Draw(Engine::Painter& painter) {
    const Rect travel = Travel();
    const Rect track = Rect::Around(travel.Center(), {Element().ContentRect().width, _look.trackHeight});
    const Vec2 knob{travel.x + (_max > _min ? travel.width * (_value - _min) / (_max - _min) : 0), travel.y};
    painter.DrawShape(track, _look.track);
    painter.DrawShape({track.x, track.y, knob.x - track.x, track.height}, _look.fill);
    painter.DrawShape(Rect::Around(knob, {_look.knobSize, _look.knobSize}), _look.knob);
}

} // namespace Orvak::Ui
