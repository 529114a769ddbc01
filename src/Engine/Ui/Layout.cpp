/*
 * Splits an element's area among its children as a stack, row, column or grid. Each kind answers
 * Measure with the size it would like at a given width, and Arrange then cuts the real area into
 * slots. Sizes passed between these functions include the child's margin; ArrangeInSlot takes it
 * off, settles the final size and hands it to Element::Arrange. Y grows upwards, so columns and
 * grids count down from the top edge of the area.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Ui/Element.h"

#include <numeric>

namespace Orvak::Ui {
namespace {

Align AlignOf(const Element& child, Align fallback) {
    return child.Placement().alignSelf.value_or(fallback);
}

/// The fraction of the spare room that lies before the child.
float Lead(Align align) {
    // Stretch falls to 0.5 as well, so a child whose maximum keeps it from filling the slot is
    // centred.
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

float Gaps(std::size_t count, float gap) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

float Sum(const std::vector<float>& sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0.0f);
}

/// Where each of `sizes` starts along a line of `length`.
std::vector<float> Distribute(const std::vector<float>& sizes, float length, float gap, Justify justify) {
    // Negative when the children overflow: Center then sticks out at both ends and End before the
    // start, while the two spacing modes treat it as zero.
    const float spare = length - Sum(sizes) - Gaps(sizes.size(), gap);
    const auto count = static_cast<float>(sizes.size());
    float next = 0;
    switch (justify) {
    case Justify::Start: break;
    case Justify::Center: next = spare / 2; break;
    case Justify::End: next = spare; break;
    case Justify::SpaceBetween: gap += count > 1 ? std::max(spare, 0.0f) / (count - 1) : 0; break;
    case Justify::SpaceEvenly:
        // Two sizes of 20 with a gap of 10 on a length of 110 leave 60, so 20 goes before, between
        // and after: they start at 20 and 70.
        next = std::max(spare, 0.0f) / (count + 1);
        gap += next;
        break;
    }
    std::vector<float> starts;
    starts.reserve(sizes.size());
    for (const float size : sizes) starts.push_back(std::exchange(next, next + size + gap));
    return starts;
}

/// Hands `room` to the growing children by weight, along `axis`.
void ShareOut(Layout::Children children, std::vector<float>& sizes, float room, float Vec2::* axis) {
    float weights = 0;
    for (const Element* child : children) weights += child->Placement().grow;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Placement& placement = children[i]->Placement();
        // A room of 90 with weights 1 and 2 gives 30 and 60. The minimum holds even if there is no
        // room left.
        const float least = (placement.minSize + placement.margin.Total()).*axis;
        if (placement.grow > 0) sizes[i] = std::max(room * placement.grow / weights, least);
    }
}

/// Leaves out views that have hidden all their parts. They cannot hide themselves, and would leave a double gap.
std::vector<Element*> WithoutEmptied(Layout::Children children, float width) {
    std::vector<Element*> shown;
    for (Element* child : children) {
        const auto parts = child->Owner().Children();
        // An element that has no parts at all, such as a spacer, stays, and so does one that still
        // has height or a weight. Only those that pass the cheaper tests are measured.
        const bool emptied = !parts.empty() && std::ranges::none_of(parts, &Engine::Object::IsActive) &&
                             child->Placement().grow <= 0 && MeasureWithMargin(*child, width).y <= 0;
        if (!emptied) shown.push_back(child);
    }
    return shown;
}

float Tallest(Layout::Children children, float width) {
    float height = 0;
    for (Element* child : children) height = std::max(height, MeasureWithMargin(*child, width).y);
    return height;
}

} // namespace

Vec2 MeasureWithMargin(Element& child, float availableWidth) {
    const Vec2 margin = child.Placement().margin.Total();
    return child.Measure(std::max(availableWidth - margin.x, 0.0f)) + margin;
}

void ArrangeInSlot(Element& child, const Rect& slot, Align horizontal, Align vertical) {
    const Placement& placement = child.Placement();
    const Vec2 corner = slot.Min() + Vec2{placement.margin.left, placement.margin.bottom};
    const Vec2 room = slot.Size() - placement.margin.Total();
    const auto limited = [&](float size, float Vec2::* axis) {
        return std::max(std::min(size, placement.maxSize.*axis), placement.minSize.*axis);
    };

    Vec2 size = child.Measure(std::max(room.x, 0.0f));
    // Stretch gives way to a fixed width or height, and the limits hold for both stretching and
    // shrinking.
    if (horizontal == Align::Stretch && !placement.width) size.x = limited(room.x, &Vec2::x);
    if (vertical == Align::Stretch && !placement.height) size.y = limited(room.y, &Vec2::y);
    if (placement.shrinks) size.y = limited(std::min(size.y, room.y), &Vec2::y);
    // Fits the shape into the size found so far: with an aspect of 2, 100 by 30 becomes 60 by 30,
    // and 100 by 80 becomes 100 by 50.
    if (placement.aspect && !placement.width) {
        size.x = std::min(size.x, size.y * *placement.aspect);
        if (!placement.height) size.y = size.x / *placement.aspect;
    }
    // Start means the top, so the vertical lead is turned round: all the spare height goes below
    // the child.
    const Vec2 offset = (room - size) * Vec2{Lead(horizontal), 1 - Lead(vertical)};
    child.Arrange(Rect::FromCorners(corner + offset, corner + offset + size));
}

void Layout::OnCreated() {
    Element::Of(Owner()).SetLayout(this);
}

Vec2 StackLayout::Measure(Children children, float availableWidth) {
    Vec2 size;
    for (Element* child : children) {
        const Vec2 wanted = MeasureWithMargin(*child, availableWidth);
        size = {std::max(size.x, wanted.x), std::max(size.y, wanted.y)};
    }
    return size;
}

void StackLayout::Arrange(Children children, const Rect& area) {
    for (Element* child : children) ArrangeInSlot(*child, area, AlignOf(*child, _align), AlignOf(*child, _align));
}

std::vector<float> RowLayout::Widths(Children children, float availableWidth) const {
    std::vector<float> widths(children.size());
    std::vector<std::size_t> flexible;
    float room = availableWidth - Gaps(children.size(), _gap);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->Placement().grow > 0) continue;
        widths[i] = MeasureWithMargin(*children[i], availableWidth).x;
        if (children[i]->Placement().width) {
            room -= widths[i];
        } else {
            flexible.push_back(i);
        }
    }

    // Going from the narrowest up lets small children keep their width and leaves the rest to the
    // wide ones. With a room of 100 and wishes of 20 and 120, the first takes its 20 out of a
    // share of 50, and the second is measured again at 80.
    std::ranges::stable_sort(flexible, {}, [&](std::size_t i) { return widths[i]; });
    auto remaining = static_cast<float>(flexible.size());
    for (const std::size_t i : flexible) {
        // The slack keeps a row that is exactly as wide as it asked for from squeezing a child over a rounding error.
        const float share = std::max(room / remaining--, 0.0f);
        if (widths[i] > share + 0.01f) widths[i] = MeasureWithMargin(*children[i], share).x;
        room -= widths[i];
    }
    // Growing children get only what the others left, which may be nothing.
    ShareOut(children, widths, std::max(room, 0.0f), &Vec2::x);
    return widths;
}

Vec2 RowLayout::Measure(Children children, float availableWidth) {
    const std::vector<float> widths = Widths(children, availableWidth);
    Vec2 size{Gaps(children.size(), _gap), 0};
    float weights = 0;
    float widthPerWeight = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 wanted = MeasureWithMargin(*children[i], widths[i]);
        const float grow = children[i]->Placement().grow;
        weights += grow;
        // Finds the width per weight at which each growing child has enough. Weights 1 and 2 with
        // wishes of 30 and 40 need 30 and 20, so 30 is taken, and the two ask for 90 together.
        if (grow > 0) widthPerWeight = std::max(widthPerWeight, wanted.x / grow);
        size = {size.x + (grow > 0 ? 0 : widths[i]), std::max(size.y, wanted.y)};
    }
    return {size.x + weights * widthPerWeight, size.y};
}

void RowLayout::Arrange(Children children, const Rect& area) {
    const std::vector<float> widths = Widths(children, area.width);
    const std::vector<float> starts = Distribute(widths, area.width, _gap, _justify);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Rect slot{area.x + starts[i], area.y, widths[i], area.height};
        ArrangeInSlot(*children[i], slot, Align::Stretch, AlignOf(*children[i], _align));
    }
}

std::vector<float> ColumnLayout::Heights(Children children, Vec2 room) const {
    std::vector<float> heights(children.size());
    float shrinkable = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->Placement().grow > 0) continue;
        heights[i] = MeasureWithMargin(*children[i], room.x).y;
        if (children[i]->Placement().shrinks) shrinkable += heights[i];
    }

    const float spare = room.y - Sum(heights) - Gaps(children.size(), _gap);
    // Shrinking children give up height in proportion to it: with 30 too much and heights of 40
    // and 80, both are scaled by 0.75, to 30 and 60.
    if (spare < 0 && shrinkable > 0) {
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i]->Placement().shrinks) heights[i] *= std::max(1 + spare / shrinkable, 0.0f);
    }
    ShareOut(children, heights, std::max(spare, 0.0f), &Vec2::y);
    return heights;
}

Vec2 ColumnLayout::Measure(Children all, float availableWidth) {
    // Arrange filters in the same way, so both count the same gaps.
    const std::vector<Element*> children = WithoutEmptied(all, availableWidth);
    Vec2 size{0, Gaps(children.size(), _gap)};
    for (Element* child : children) {
        const Vec2 wanted = MeasureWithMargin(*child, availableWidth);
        size = {std::max(size.x, wanted.x), size.y + wanted.y};
    }
    return size;
}

void ColumnLayout::Arrange(Children all, const Rect& area) {
    const std::vector<Element*> children = WithoutEmptied(all, area.width);
    const std::vector<float> heights = Heights(children, area.Size());
    const std::vector<float> starts = Distribute(heights, area.height, _gap, _justify);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The starts count from the top, while a Rect begins at its lowest y.
        const Rect slot{area.x, area.Max().y - starts[i] - heights[i], area.width, heights[i]};
        ArrangeInSlot(*children[i], slot, AlignOf(*children[i], _align), Align::Stretch);
    }
}

// The constructor keeps _columns at one or more. A width of 100 with three columns and a gap of 5
// gives cells of 30.
float GridLayout::CellWidth(float width) const {
    return std::max(width - Gaps(_columns, _gap), 0.0f) / static_cast<float>(_columns);
}

Layout::Children GridLayout::RowAt(Children children, std::size_t first) const {
    return children.subspan(first, std::min(_columns, children.size() - first));
}

Vec2 GridLayout::Measure(Children children, float availableWidth) {
    const float cellWidth = CellWidth(availableWidth);
    float widest = 0;
    for (Element* child : children) widest = std::max(widest, MeasureWithMargin(*child, cellWidth).x);
    float height = 0;
    for (std::size_t first = 0; first < children.size(); first += _columns)
        height += Tallest(RowAt(children, first), cellWidth) + (first > 0 ? _gap : 0);
    // Asks for the full number of columns even when there are fewer children, as Arrange does not
    // widen the cells then.
    return {widest * static_cast<float>(_columns) + Gaps(_columns, _gap), height};
}

void GridLayout::Arrange(Children children, const Rect& area) {
    const float cellWidth = CellWidth(area.width);
    float top = area.Max().y;
    for (std::size_t first = 0; first < children.size(); first += _columns) {
        const float height = Tallest(RowAt(children, first), cellWidth);
        float x = area.x;
        for (Element* child : RowAt(children, first)) {
            // One alignSelf serves both axes here, unlike in rows and columns, where the main axis
            // is stretched.
            const Align align = AlignOf(*child, Align::Stretch);
            ArrangeInSlot(
                *child, {std::exchange(x, x + cellWidth + _gap), top - height, cellWidth, height}, align, align);
        }
        top -= height + _gap;
    }
}

} // namespace Orvak::Ui
