/*
 * Draws a controller's picture in the middle of its element, and makes the square nodes that hold
 * such a picture.
 */
#include "Pelto/UI/Avatar/Rendering/AvatarRenderer.h"

#include "Engine/Graphics/Painter.h"
#include "Engine/Ui/Ui.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

namespace Orvak::Pelto::Avatar {

void AvatarRenderer::Draw(Engine::Painter& painter) {
    const Rect rect = Ui::Element::Of(Owner()).LocalRect();
    if (!_controller || rect.IsEmpty() || !painter.IsVisible(rect)) return;

    const Affine transform = painter.Transform();
    // Controllers draw around the origin, so it is moved to the element's centre and the old
    // transform is put back for later drawing.
    painter.SetTransform(transform * Affine::From(rect.Center()));
    _controller->Draw(painter, rect.Size());
    painter.SetTransform(transform);
}

Ui::Node AvatarPicture(AvatarRendererRef* ref) {
    return Ui::Embed<AvatarRenderer>(ref).Aspect(1);
}

Ui::Node AvatarPicture(std::shared_ptr<AvatarRendererController> controller) {
    // The callback shares ownership of the controller, which therefore lives until the renderer is
    // created.
    return Ui::Node().Aspect(1).Then(
        [controller](Engine::Object& object) { object.Add<AvatarRenderer>().Setup(controller); });
}

Ui::Node UnknownAvatar() {
    return Ui::Image{.sprite = "Images/Avatar/unknown_robot", .fit = Ui::Fit::Stretch}.Aspect(1);
}

} // namespace Orvak::Pelto::Avatar
