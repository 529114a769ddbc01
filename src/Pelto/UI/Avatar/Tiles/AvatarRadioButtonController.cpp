#include "Pelto/UI/Avatar/Tiles/AvatarRadioButtonController.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

namespace Orvak::Pelto::Avatar {

AvatarBodyRadioButtonController::AvatarBodyRadioButtonController(
    const AvatarService& avatarService, const AvatarBodyRadioButtonData& bodyData, bool continuouslyObserve)
    : AvatarRadioButtonController(std::make_shared<AvatarBodyRadioButtonData>(bodyData),
          std::make_shared<AvatarBodyRendererController>(bodyData.Metadata)) {
    if (!continuouslyObserve) return;
    CombineLatest(avatarService.CurrentScreen(), avatarService.CurrentColorPalette())
        .Subscribe([this, body = bodyData.Metadata.Body](const auto& screenAndPalette) {
            const auto& [screen, palette] = screenAndPalette;
            static_cast<AvatarBodyRendererController&>(*Renderer()).SetMetadata({body, screen, palette});
        })
        .AddTo(_subscriptionGroup);
}

AvatarScreenRadioButtonController::AvatarScreenRadioButtonController(const AvatarScreenRadioButtonData& data)
    : AvatarRadioButtonController(
          std::make_shared<AvatarScreenRadioButtonData>(data), CreateItemRenderer(data.Screen)) {}

AvatarColorPaletteRadioButtonController::AvatarColorPaletteRadioButtonController(
    const AvatarColorPaletteRadioButtonData& data)
    : AvatarRadioButtonController(
          std::make_shared<AvatarColorPaletteRadioButtonData>(data), CreateItemRenderer(data.ColorPalette)) {}

} // namespace Orvak::Pelto::Avatar
