#pragma once

#include "Engine/Ui/Widget.h"

namespace Orvak::Ui {

/// Shows a part of its content, moved by drag, inertia and the wheel. The content is at least as large as the view.
class ScrollWidget final : public Control {
public:
    explicit ScrollWidget(bool horizontal) : _horizontal(horizontal) {}

    [[nodiscard]] Engine::Object& Content() const { return *_content; }

    /// How far the view is from the top or the left of the content; outside 0 to `MaxOffset` while overpulled.
    [[nodiscard]] float Offset() const { return _offset; }
    [[nodiscard]] float MaxOffset() const;

    /// These lay the canvas out first, and stop any movement.
    void SetOffset(float offset);
    void CenterOn(const Engine::Object& descendant);

    /// Raised whenever `Offset` changes.
    Event<> Scrolled;

    void OnPress(Vec2) override { _velocity = 0; }
    [[nodiscard]] bool AcceptsDrag(Vec2 direction) const override;
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnDragEnd() override { _dragging = false; }
    bool OnWheel(Vec2 notches) override;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void Update() override;
    void Coast(float seconds);
    void MoveTo(float offset);
    void LayOutNow() const;
    /// The part of a local displacement of the content that adds to the offset.
    [[nodiscard]] float Along(Vec2 displacement) const { return _horizontal ? -displacement.x : displacement.y; }
    [[nodiscard]] float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }

    Engine::Handle<Engine::Object> _content;
    bool _horizontal;
    bool _dragging = false;
    float _offset = 0;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    float _wheelDistanceLeft = 0;
};

} // namespace Orvak::Ui
