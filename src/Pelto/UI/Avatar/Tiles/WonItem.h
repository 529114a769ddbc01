#pragma once

#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"
#include "Pelto/UI/Avatar/Tiles/AvatarTile.h"

namespace Orvak::Pelto::Avatar {

/// A body, screen or palette among the winnings.
class WonItemController final {
public:
    template <std::derived_from<ItemMetadata> Item>
    explicit WonItemController(const Item& item) : _metadata(item), _renderer(CreateItemRenderer(item)) {}

    [[nodiscard]] const ItemMetadata& Metadata() const { return _metadata; }
    [[nodiscard]] const std::shared_ptr<AvatarRendererController>& Renderer() const { return _renderer; }
    [[nodiscard]] Color RarityColor() const { return _metadata.RarityColor(); }

private:
    ItemMetadata _metadata;
    std::shared_ptr<AvatarRendererController> _renderer;
};

/// A square tile, as wide as its parent makes it.
class WonItem final : public UI::ControllerView<WonItemController> {
public:
    void Setup(std::shared_ptr<WonItemController> controller);

private:
    void Build() override;

    AvatarTileRef _tile;
};

} // namespace Orvak::Pelto::Avatar
