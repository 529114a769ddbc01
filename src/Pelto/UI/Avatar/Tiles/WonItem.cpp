/*
 * Shows one won item in an avatar tile, with the renderer and rarity colour that its controller
 * supplies.
 */
#include "Pelto/UI/Avatar/Tiles/WonItem.h"

namespace Orvak::Pelto::Avatar {

void WonItem::Build() {
    Ui::Build(*this, Ui::Box{.children = {Ui::Embed<AvatarTile>(&_tile).Fill()}}.Aspect(1).Named("WonItem"));
}

void WonItem::Setup(std::shared_ptr<WonItemController> controller) {
    // Null is turned away before Rebind, which would otherwise end the bindings and drop the
    // current controller.
    if (!controller || !Rebind(std::move(controller))) return;
    _tile->SetRenderer(Controller().Renderer());
    _tile->SetRarityColor(Controller().RarityColor());
    _tile->ShowRarityBadge(true);
}

} // namespace Orvak::Pelto::Avatar
