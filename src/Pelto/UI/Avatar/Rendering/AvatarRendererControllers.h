#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Pelto/Avatar/Models/AvatarItems.h"

#include <memory>

namespace Orvak::Engine {
class Painter;
}

namespace Orvak::Pelto::Avatar {

struct AvatarConfigData;

/// The picture of an avatar or of one item, as an `AvatarRenderer` shows it: a tile with rounded corners.
class AvatarRendererController {
public:
    /// The radius of a tile's corners over its height. The robots' background picture is drawn to match.
    static constexpr float CornerFactor = 36.0f / 264;

    virtual ~AvatarRendererController() = default;

    /// Fills a rectangle of `size` around the origin.
    virtual void Draw(Engine::Painter& painter, Vec2 size) = 0;
};

/// A whole robot on its background.
class AvatarBodyRendererController final : public AvatarRendererController {
public:
    /// The size of a sprite pixel over the height of the rectangle. The width never scales the robot.
    static constexpr float AvatarScaleFactor = 0.0038f;

    AvatarBodyRendererController() = default;
    explicit AvatarBodyRendererController(const CombinedMetadata& metadata) { SetMetadata(metadata); }

    /// An incomplete avatar leaves the picture as it is.
    void SetMetadata(const CombinedMetadata& metadata);
    [[nodiscard]] const CombinedMetadata& AvatarMetadata() const { return _avatarMetadata; }

    /// Rebuilt only after the avatar or the size has changed.
    const Engine::Mesh& AvatarMesh(Vec2 size);
    void Draw(Engine::Painter& painter, Vec2 size) override;

    static AvatarConfigData CreateConfigData(
        const CombinedMetadata& metadata, const AvatarCollectionData& collectionData);
    static Engine::Mesh CreateAvatarMesh(const AvatarConfigData& data, Vec2 size);

private:
    CombinedMetadata _avatarMetadata;
    Engine::Mesh _cachedMesh;
    std::optional<Vec2> _cachedSize;
};

/// A palette as upright stripes, the wider the more of a robot their colour covers.
class AvatarColorPaletteRendererController final : public AvatarRendererController {
public:
    struct Stripe {
        Color color;
        float weight = 0; ///< Its share of the width.
    };

    explicit AvatarColorPaletteRendererController(const ColorPaletteMetadata& palette) { SetMetadata(palette); }

    void SetMetadata(const ColorPaletteMetadata& palette);
    void Draw(Engine::Painter& painter, Vec2 size) override;

private:
    std::vector<Stripe> _stripes;
};

/// A face on a plain background.
class AvatarScreenRendererController final : public AvatarRendererController {
public:
    AvatarScreenRendererController(const ScreenMetadata& screen, Color backgroundColor) {
        SetMetadata(screen, backgroundColor);
    }

    /// A screen that the collection lacks leaves the previous face.
    void SetMetadata(const ScreenMetadata& screen, Color backgroundColor);
    void Draw(Engine::Painter& painter, Vec2 size) override;

private:
    Color _backgroundColor;
    Engine::Sprite _screenSprite;
};

// The usual picture of an item on its own.
std::shared_ptr<AvatarRendererController> CreateItemRenderer(const BodyMetadata& body);
std::shared_ptr<AvatarRendererController> CreateItemRenderer(const ScreenMetadata& screen);
std::shared_ptr<AvatarRendererController> CreateItemRenderer(const ColorPaletteMetadata& palette);

} // namespace Orvak::Pelto::Avatar
