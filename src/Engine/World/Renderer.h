#pragma once

#include "Base/Event.h"
#include "Base/Geometry.h"
#include "Engine/Scene/Drawable.h"

namespace Orvak::Engine {

/// Something drawn in the world. Higher sorting orders are in front; among equals, the one created later.
/// Under a canvas it is drawn by the canvas instead, in hierarchy order.
class Renderer : public Drawable {
public:
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    [[nodiscard]] virtual Rect LocalBounds() const = 0;
    /// In the world.
    [[nodiscard]] Rect Bounds() const;

    /// Whether it is running and the main camera sees any of it right now, drawn or not.
    [[nodiscard]] bool IsOnScreen() const;

    /// Raised after a frame's updates when `IsOnScreen` has changed. It starts out as false.
    Event<bool> OnScreenChanged;

protected:
    explicit Renderer(int sortingOrder) : _sortingOrder(sortingOrder) {}

    void OnCreated() override;

private:
    friend class WorldRenderer;

    int _sortingOrder;
    bool _wasOnScreen = false;
};

} // namespace Orvak::Engine
