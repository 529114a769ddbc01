#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Placement.h"

#include <span>

namespace Orvak::Ui {

class Element;

/// Decides where the children of an element go. Derive from it for a custom group.
/// It sees only the children that are active and not anchored; padding is already taken off.
class Layout : public Engine::Component {
public:
    using Children = std::span<Element* const>;

    [[nodiscard]] virtual Vec2 Measure(Children children, float availableWidth) = 0;
    /// Calls `Element::Arrange` on each child.
    virtual void Arrange(Children children, const Rect& area) = 0;

protected:
    void OnCreated() override;
};

/// Lays its children over one another. An element without a layout behaves like one that stretches.
class StackLayout final : public Layout {
public:
    explicit StackLayout(Align align = Align::Stretch) : _align(align) {}

    Vec2 Measure(Children children, float availableWidth) override;
    void Arrange(Children children, const Rect& area) override;

private:
    Align _align;
};

/// Left to right. When the row is too narrow, the widest children without a fixed width give way first.
class RowLayout final : public Layout {
public:
    RowLayout(float gap, Align align, Justify justify) : _gap(gap), _align(align), _justify(justify) {}

    Vec2 Measure(Children children, float availableWidth) override;
    void Arrange(Children children, const Rect& area) override;

private:
    [[nodiscard]] std::vector<float> Widths(Children children, float availableWidth) const;

    float _gap;
    Align _align;
    Justify _justify;
};

/// Top to bottom.
class ColumnLayout final : public Layout {
public:
    ColumnLayout(float gap, Align align, Justify justify) : _gap(gap), _align(align), _justify(justify) {}

    Vec2 Measure(Children children, float availableWidth) override;
    void Arrange(Children children, const Rect& area) override;

private:
    [[nodiscard]] std::vector<float> Heights(Children children, Vec2 room) const;

    float _gap;
    Align _align;
    Justify _justify;
};

/// Columns of equal width, filled row by row; a row is as high as its highest cell.
class GridLayout final : public Layout {
public:
    GridLayout(int columns, float gap) : _columns(static_cast<std::size_t>(std::max(columns, 1))), _gap(gap) {}

    Vec2 Measure(Children children, float availableWidth) override;
    void Arrange(Children children, const Rect& area) override;

private:
    [[nodiscard]] float CellWidth(float width) const;
    [[nodiscard]] Children RowAt(Children children, std::size_t first) const;

    std::size_t _columns;
    float _gap;
};

/// What `child` needs with its margin.
Vec2 MeasureWithMargin(Element& child, float availableWidth);

/// Arranges `child` inside `slot`, less its margin.
void ArrangeInSlot(Element& child, const Rect& slot, Align horizontal, Align vertical);

} // namespace Orvak::Ui
