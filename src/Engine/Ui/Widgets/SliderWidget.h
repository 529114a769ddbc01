/*
 * Declares a slider whose presses and drags both end in MoveTo, the one path that raises the
 * event. Setting the value or range from code stays silent.
 */
#pragma once

#include "Engine/Graphics/ShapeStyle.h"
#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

// Sizes are in the element's local units. The knob size also sets the measured width, 6 * 26 = 156
// by default, and shortens the knob's travel.
struct SliderLook {
    Engine::ShapeStyle track{.color = Color::Rgb(0x808080, 0.4f), .radius = 100};
    Engine::ShapeStyle fill{.color = Color::Rgb(0x2F80ED), .radius = 100};
    Engine::ShapeStyle knob{.color = Colors::White, .radius = 100};
    float trackHeight = 8;
    float knobSize = 26;
};

/// A number chosen along a track.
class SliderWidget final : public Control {
public:
    explicit SliderWidget(const SliderLook& look) : _look(look) {}

    void SetRange(float min, float max, bool wholeNumbers = false);

    [[nodiscard]] float Value() const { return _value; }
    /// Raises no event.
    void SetValue(float value);

    /// The player moved it.
    Event<float> Changed;

    Vec2 MeasureContent(float availableWidth) override;
    void Draw(Engine::Painter& painter) override;
    void OnPress(Vec2 point) override { MoveTo(point); }
    // Takes drags in every direction, though only the horizontal position changes the value.
    [[nodiscard]] bool AcceptsDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point, Vec2) override { MoveTo(point); }

private:
    void MoveTo(Vec2 point);
    /// The line along which the knob's centre travels.
    [[nodiscard]] Rect Travel() const;

    SliderLook _look;
    float _min = 0;
    float _max = 1;
    // Kept between the limits, and rounded first if whole numbers are asked for.
    float _value = 0;
    bool _wholeNumbers = false;
};

} // namespace Orvak::Ui
