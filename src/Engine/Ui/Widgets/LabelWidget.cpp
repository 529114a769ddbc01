/*
 * Lays out label text lazily and draws it aligned across its element and centred in its height.
 * Measuring and drawing both go through one cached layout, rebuilt only when the width or the
 * content calls for it. Changes that can move glyphs drop the cache and ask the element for a new
 * layout pass, while a plain colour change recolours the cache in place.
 */
#include "Engine/Ui/Widgets/LabelWidget.h"

#include "Engine/Graphics/Painter.h"

namespace Orvak::Ui {
namespace {

/// Keeps a label that was given exactly its measured width from wrapping over a rounding error.
constexpr float Slack = 0.05f;

} // namespace

LabelWidget::LabelWidget(std::string text, const Engine::TextStyle& style, const Options& options)
    : _text(std::move(text)), _style(style), _options(options) {}

void LabelWidget::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void LabelWidget::SetStyle(const Engine::TextStyle& style) {
    if (std::exchange(_style, style) != style) Invalidate();
}

void LabelWidget::SetAlign(Engine::TextAlign align) {
    if (std::exchange(_options.align, align) != align) Invalidate();
}

void LabelWidget::SetColor(Orvak::Color color) {
    _style.color = color;
    if (_layout) _layout->SetColor(color);
}

void LabelWidget::Invalidate() {
    // The layout must go too: LayoutFor looks only at widths and would otherwise return the old
    // text.
    _layout.reset();
    Element().InvalidateLayout();
}

const Engine::TextLayout& LabelWidget::LayoutFor(float width) {
    const float maxWidth = _options.fit ? Unbounded : width + Slack;
    // Any width from that of the text itself up to the one it was wrapped to gives the same lines.
    if (!_layout || maxWidth > _layoutWidth || maxWidth < _layout->Size().x) {
        _layout.emplace(
            _text, _style, Engine::TextOptions{maxWidth, _options.align, _options.maxLines, _options.markup});
        _layoutWidth = maxWidth;
    }
    return *_layout;
}

// Reads the cached layout, so LayoutFor must have run first. Text 200 wide in a width of 100 gives
// 0.5; it never enlarges.
float LabelWidget::FitScale(float width) const {
    return _options.fit && _layout->Size().x > std::max(width, 0.0f) ? std::max(width, 0.0f) / _layout->Size().x : 1;
}

Vec2 LabelWidget::MeasureContent(float availableWidth) {
    const Vec2 size = LayoutFor(availableWidth).Size();
    return {size.x * FitScale(availableWidth), size.y};
}

std::string LabelWidget::VisibleText() const {
    return _options.markup ? Engine::TextLayout::StripMarkup(_text) : _text;
}

void LabelWidget::Draw(Engine::Painter& painter) {
    if (_text.empty()) return;
    const Rect area = Element().ContentRect();
    const Engine::TextLayout& layout = LayoutFor(area.width);
    const float scale = FitScale(area.width);
    const Vec2 size = layout.Size() * scale;
    const float lead = _options.align == Engine::TextAlign::Left    ? 0
                       : _options.align == Engine::TextAlign::Right ? 1
                                                                    : 0.5f;
    // The y axis points up, so the top is half the height above the centre.
    const Vec2 topLeft{area.x + (area.width - size.x) * lead, area.Center().y + size.y / 2};
    painter.SetTransform(painter.Transform() * Affine::From(topLeft, 0, {scale, scale}));
    painter.DrawText(layout, {});
}

} // namespace Orvak::Ui
