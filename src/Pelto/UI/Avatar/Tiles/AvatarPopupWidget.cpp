#include "Pelto/UI/Avatar/Tiles/AvatarPopupWidget.h"

#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

namespace Orvak::Pelto::Avatar {

AvatarPopupWidgetController::AvatarPopupWidgetController(const CombinedMetadata& bundle)
    : _renderer(std::make_shared<AvatarBodyRendererController>(bundle)) {}

AvatarPopupWidgetController::AvatarPopupWidgetController(const ScreenMetadata& screen)
    : _renderer(std::make_shared<AvatarScreenRendererController>(screen, PeltoSwatch::Grey90)) {}

AvatarPopupWidgetController::AvatarPopupWidgetController(const ColorPaletteMetadata& palette)
    : _renderer(CreateItemRenderer(palette)) {}

void AvatarPopupWidget::Build() {
    Ui::Build(*this, AvatarPicture(&_renderer).Size(150).AlignSelf(Ui::Align::Center));
}

void AvatarPopupWidget::Setup(const std::shared_ptr<AvatarPopupWidgetController>& controller) {
    _renderer->Setup(controller->Renderer());
}

} // namespace Orvak::Pelto::Avatar
