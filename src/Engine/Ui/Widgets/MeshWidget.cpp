/*
 * Draws a mesh, with the clip pushed and popped under the same condition to stay balanced.
 */
#include "Engine/Ui/Widgets/MeshWidget.h"

#include "Engine/Graphics/Painter.h"

namespace Orvak::Ui {

void MeshWidget::Draw(Engine::Painter& painter) {
    if (Element().Clips()) painter.PushClip(Element().LocalRect());
    painter.DrawMesh(_mesh);
    if (Element().Clips()) painter.PopClip();
}

} // namespace Orvak::Ui
