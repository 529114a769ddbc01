#include "Engine/Ui/Widgets/ShapeWidget.h"

#include "Engine/Graphics/Painter.h"

namespace Orvak::Ui {

void ShapeWidget::Draw(Engine::Painter& painter) {
    Rect rect = Element().LocalRect();
    rect.width *= _fillAmount;
    if (!rect.IsEmpty()) painter.DrawShape(rect, _style);
}

} // namespace Orvak::Ui
