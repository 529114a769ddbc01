#pragma once

#include "Pelto/UI/Avatar/Tiles/AvatarRadioButtonController.h"
#include "Pelto/UI/Avatar/Tiles/AvatarTile.h"

namespace Orvak::Pelto::Avatar {

/// A square tile for any kind of item, framed in white while it is selected. It is named after its item.
class AvatarRadioButton final : public UI::ControllerView<AvatarRadioButtonController> {
public:
    /// Ignores any controller but an `AvatarRadioButtonController`.
    void Setup(const std::shared_ptr<UI::IRadioButtonController>& controller);

private:
    void Build() override;

    Ui::ShapeRef _selection;
    AvatarTileRef _tile;
};

using AvatarBodyRadioButton = AvatarRadioButton;
using AvatarScreenRadioButton = AvatarRadioButton;
using AvatarColorPaletteRadioButton = AvatarRadioButton;

} // namespace Orvak::Pelto::Avatar
