#pragma once

#include "Engine/Ui/Element.h"

namespace Orvak::Pelto::UI {

/// Shrinks its element to fit its parent, in proportion, and never lets it grow beyond the size it was created with.
/// Anchor the element, so that it does not decide its parent's size.
class ScaleDownFitter final : public Engine::Component {
private:
    void OnCreated() override;
    void Update() override;

    Vec2 _maxSize;
    std::optional<Vec2> _lastParentSize;
};

/// Marks one of an `InterfaceSwitcher`'s variants with the smallest size at which it fits.
class InterfaceElement final : public Engine::Component {
public:
    InterfaceElement(float restrictedWidth, float restrictedHeight) : _minSize{restrictedWidth, restrictedHeight} {}

    [[nodiscard]] Vec2 MinSize() const { return _minSize; }

private:
    Vec2 _minSize;
};

/// Shows the largest of its children that fits, or else the smallest.
class InterfaceSwitcher final : public Engine::Component {
public:
    enum class Direction { Height, Width };

    explicit InterfaceSwitcher(Direction restrictedDirection) : _restrictedDirection(restrictedDirection) {}

private:
    void OnCreated() override;
    void Toggle();
    [[nodiscard]] float Extent(Vec2 size) const { return _restrictedDirection == Direction::Height ? size.y : size.x; }

    Direction _restrictedDirection;
};

} // namespace Orvak::Pelto::UI
