/*
 * Places children in lines that wrap at the given width. Both measuring and arranging run the same
 * `Calculate`, so the size reported and the positions used agree as long as the width is the same.
 */
#include "Pelto/UI/Helpers/MultiLineLayout.h"

#include "Engine/Ui/Element.h"

namespace Orvak::Pelto::UI {

MultiLineLayout::Flow MultiLineLayout::Calculate(Children children, float width) const {
    Flow flow;
    float x = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = children[i]->Measure(width);
        const float lineHeight = size.y + _spacing.y;
        if (i == 0) flow.size.y = size.y;
        // The spacing counts after the last child of a line too.
        if (x + size.x + _spacing.x > width) {
            flow.lines.emplace_back();
            flow.size.y += lineHeight;
            x = 0;
        }
        // The line's top is the child's own height plus spacing, times the lines above it, so
        // lines keep even distances when the children are equally high.
        flow.lines.back().push_back({i, {x, lineHeight * static_cast<float>(flow.lines.size() - 1)}, size.x, size.y});
        flow.size.x = std::max(flow.size.x, x + size.x);
        x += size.x + _spacing.x;
    }
    return flow;
}

Vec2 MultiLineLayout::Measure(Children children, float availableWidth) {
    return Calculate(children, availableWidth).size;
}

void MultiLineLayout::Arrange(Children children, const Rect& area) {
    const float lead = IsCenterAligned() ? 0.5f : IsRightAligned() ? 1 : 0;
    for (const std::vector<RectValues>& line : Calculate(children, area.width).lines) {
        // What is left of the width once each child and its spacing are taken off. Alignment moves
        // the whole line right by none, half or all of it.
        float spare = area.width;
        for (const RectValues& item : line) spare -= item.Width + _spacing.x;
        for (const RectValues& item : line)
            children[item.Index]->Arrange({area.x + item.Position.x + spare * lead,
                area.Max().y - item.Position.y - item.Height, item.Width, item.Height});
    }
}

} // namespace Orvak::Pelto::UI
