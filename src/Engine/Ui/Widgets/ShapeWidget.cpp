/*
 * Draws a styled rectangle, shortened from the right by the fill amount, and reports whether it
 * hides everything behind it.
 */
#include "Engine/Ui/Widgets/ShapeWidget.h"

#include "Engine/Graphics/Painter.h"

namespace Orvak::Ui {

void ShapeWidget::Draw(Engine::Painter& painter) {
    Rect rect = Element().LocalRect();
    rect.width *= _fillAmount;
    if (!rect.IsEmpty()) painter.DrawShape(rect, _style);
}

bool ShapeWidget::IsOpaque() const {
    // Rounded corners and borders have soft edges.
    return _fillAmount >= 1 && _style.color.a >= 1 && _style.gradientTo.value_or(_style.color).a >= 1 &&
           _style.radius == Engine::Corners{} && _style.borderWidth <= 0;
}

} // namespace Orvak::Ui
