/*
 * Measures and draws a sprite according to its fit. Layout asks for a size, which only Contain
 * gives; Draw then picks the rectangle, and DrawInto chooses between a partial, a rounded and a
 * plain sprite.
 */
#include "Engine/Ui/Widgets/ImageWidget.h"

#include "Engine/Graphics/Painter.h"

namespace Orvak::Ui {

void ImageWidget::SetSprite(Engine::Sprite sprite) {
    if (sprite.Size() != _sprite.Size()) Element().InvalidateLayout();
    _sprite = std::move(sprite);
}

Vec2 ImageWidget::MeasureContent(float availableWidth) {
    const Vec2 size = _sprite.Size();
    if (_options.fit != Fit::Contain || size.x <= 0 || size.y <= 0) return {};
    const Placement& placement = Element().Placement();
    // A fixed width sets the scale alone: a 100 x 50 sprite with 200 available measures 200 x 100.
    // Otherwise the scale comes from the fixed height less its padding, or is 1, and is capped by
    // the available width.
    if (placement.width) return size * (availableWidth / size.x);
    const float wanted = placement.height ? (*placement.height - placement.padding.Total().y) / size.y : 1;
    return size * std::min(wanted, availableWidth / size.x);
}

void ImageWidget::Draw(Engine::Painter& painter) {
    if (!_sprite) return;
    const Rect rect = Element().LocalRect();
    switch (_options.fit) {
    case Fit::Contain: return DrawInto(painter, _sprite.FitInside(Element().ContentRect()));
    case Fit::Stretch: return DrawInto(painter, rect);
    case Fit::Cover: {
        const Vec2 size = _sprite.Size();
        painter.PushClip(rect);
        // The larger ratio covers both sides: a 100 x 50 sprite in a 100 x 100 element is drawn at
        // 200 x 100 and clipped.
        DrawInto(painter, Rect::Around(rect.Center(), size * std::max(rect.width / size.x, rect.height / size.y)));
        return painter.PopClip();
    }
    case Fit::Sliced:
        // Clipping keeps the borders at their full shape while less is shown. This fit ignores the
        // fill method and always fills from the left.
        if (_fillAmount < 1) painter.PushClip({rect.x, rect.y, rect.width * _fillAmount, rect.height});
        painter.DrawSliced(_sprite, rect, _tint, _options.borderScale);
        if (_fillAmount < 1) painter.PopClip();
    }
}

void ImageWidget::DrawInto(Engine::Painter& painter, const Rect& rect) const {
    // A partial fill comes before rounding, so the radius has no effect until the amount reaches
    // 1.
    if (_fillAmount < 1) {
        painter.DrawFilled(_sprite, rect, _options.fill.value_or(Engine::FillMethod::FromLeft), _fillAmount, _tint);
    } else if (_options.radius != Engine::Corners{}) {
        painter.DrawRounded(_sprite, rect, _options.radius, _tint);
    } else {
        painter.DrawSprite(_sprite, rect, _tint);
    }
}

} // namespace Orvak::Ui
