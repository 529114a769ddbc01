/*
 * Paints robots, palettes and screens as tiles around the origin. For a robot, SetMetadata stores
 * the avatar and drops the cached size, and the next Draw has AvatarMesh resolve it into parts and
 * colours and stack these into one mesh with RobotBuilder. The palette and screen controllers keep
 * only a few values from SetMetadata and paint directly on each Draw. The CreateItemRenderer
 * overloads choose the controller by the type of the item.
 */
#include "Pelto/UI/Avatar/Rendering/AvatarRendererControllers.h"

#include "Engine/Graphics/Painter.h"
#include "Pelto/Avatar/Models/AvatarCollectionData.h"
#include "Pelto/Core/PeltoSwatch.h"

namespace Orvak::Pelto::Avatar {
namespace {

/// Anchors count y downwards and the canvas upwards.
Vec2 Upright(Vec2 anchor) {
    return {anchor.x, -anchor.y};
}

/// Where a part goes so that its own anchor meets an anchor of a parent that is at `parentOffset`.
Vec2 Attach(Vec2 parentOffset, Vec2 parentAnchor, Vec2 ownAnchor) {
    // With a parent at (0, 100), a parent anchor of (10, 20) and an own anchor of (4, 5), this is
    // (0, 100) + (10, -20) - (4, -5) = (6, 85).
    return parentOffset + Upright(parentAnchor) - Upright(ownAnchor);
}

/// Adds a robot's layers from back to front. Offsets are sprite pixels from the middle of the bottom edge.
class RobotBuilder final {
public:
    // The canvas is centred on the origin, so its bottom edge lies half the height below. At a
    // height of 264 the base is (0, -132) and a sprite pixel measures 264 * 0.0038, about 1.003
    // units.
    RobotBuilder(const AvatarConfigData& data, Vec2 size, Engine::Mesh& mesh)
        : _data(data),
          _mesh(mesh),
          _baseAnchor{0, -size.y / 2},
          _scale(size.y * AvatarBodyRendererController::AvatarScaleFactor) {}

    void AddTorsoGroup(const AvatarBody& torso) {
        // Negating the main anchor puts that point of the torso exactly on the base. All other
        // parts are placed relative to this offset.
        const Vec2 offset = -Upright(torso.mainAnchor);
        AddBottom(_data.Arms, _data.ArmsColor, offset, torso.bottomArmAnchor);
        AddLayers(torso.baseLayer, torso.detailLayer, _data.TorsoColor, offset);
        AddTop(_data.Arms, _data.ArmsColor, offset, torso.topArmAnchor);
        // Ears, screen, accessory and hat hang on the head, so without one they are all left out.
        if (!_data.Head) return;

        // Unlike any other part, the head takes its horizontal anchors the other way round.
        const Vec2 toNeck = _data.Head->mainAnchor - torso.neckAnchor;
        // A head anchor of (50, 80) and a neck anchor of (40, 20) give (10, 60), where Attach
        // would give (-10, 60).
        AddHeadGroup(*_data.Head, offset + toNeck);
    }

private:
    void AddHeadGroup(const AvatarHead& head, Vec2 offset) {
        AddBottom(_data.Ears, _data.EarsColor, offset, head.bottomEarAnchor);
        // The screen goes in before the head's own layers, so these cover it wherever they
        // overlap.
        if (const AvatarComponent* screen = _data.Screen) {
            AddLayer(screen->detailLayer, Colors::White, Attach(offset, head.screenAnchor, screen->mainAnchor));
        }
        AddLayers(head.baseLayer, head.detailLayer, _data.HeadColor, offset);
        AddTop(_data.Ears, _data.EarsColor, offset, head.topEarAnchor);
        AddSingle(_data.HeadAccessory, _data.HeadAccessoryColor, offset, head.accessoryAnchor);
        AddSingle(_data.Hat, _data.HatColor, offset, head.hatAnchor);
    }

    void AddSingle(const AvatarComponent* part, Color tint, Vec2 parent, Vec2 anchor) {
        if (part) AddLayers(part->baseLayer, part->detailLayer, tint, Attach(parent, anchor, part->mainAnchor));
    }

    void AddBottom(const AvatarPairComponent* pair, Color tint, Vec2 parent, Vec2 anchor) {
        if (!pair) return;
        AddLayers(pair->bottomBaseLayer, pair->bottomDetailLayer, tint, Attach(parent, anchor, pair->bottomAnchor));
    }

    void AddTop(const AvatarPairComponent* pair, Color tint, Vec2 parent, Vec2 anchor) {
        if (pair) AddLayers(pair->topBaseLayer, pair->topDetailLayer, tint, Attach(parent, anchor, pair->topAnchor));
    }

    // Only the base layer takes the palette's colour. White leaves the detail layer in the colours
    // of its sprite.
    void AddLayers(const AvatarSpriteLayer& base, const AvatarSpriteLayer& detail, Color tint, Vec2 offset) {
        AddLayer(base, tint, offset);
        AddLayer(detail, Colors::White, offset);
    }

    void AddLayer(const AvatarSpriteLayer& layer, Color tint, Vec2 offset) {
        const Engine::Sprite& sprite = layer.LayerSprite();
        if (!sprite) return;
        // The offset places the sprite's pivot, so the pivot's share of the size is subtracted to
        // find the lower left corner. A sprite of 100 by 60 with its pivot in the middle and an
        // offset of (0, 50) starts at (-50, 20), before scaling.
        const Vec2 corner = _baseAnchor + (offset - sprite.Size() * sprite.Pivot()) * _scale;
        _mesh.AddQuad(sprite, Rect::FromCorners(corner, corner + sprite.Size() * _scale), tint);
    }

    const AvatarConfigData& _data;
    Engine::Mesh& _mesh;
    Vec2 _baseAnchor;
    float _scale;
};

const AvatarCollectionData& Robots() {
    return AvatarCollections::Main().robotCollectionData;
}

} // namespace

void AvatarBodyRendererController::SetMetadata(const CombinedMetadata& metadata) {
    if (!metadata.IsValid()) return;
    _avatarMetadata = metadata;
    // Dropping the size forces a rebuild even if the next drawing has the same size.
    _cachedSize.reset();
}

const Engine::Mesh& AvatarBodyRendererController::AvatarMesh(Vec2 size) {
    // An empty cached size differs from any size. For an invalid avatar or a size without area the
    // last mesh is returned, which is empty if none was ever built.
    if (_cachedSize != size && _avatarMetadata.IsValid() && size.x > 0 && size.y > 0) {
        _cachedMesh = CreateAvatarMesh(CreateConfigData(_avatarMetadata, Robots()), size);
        _cachedSize = size;
    }
    return _cachedMesh;
}

void AvatarBodyRendererController::Draw(Engine::Painter& painter, Vec2 size) {
    painter.DrawMesh(AvatarMesh(size));
}

AvatarConfigData AvatarBodyRendererController::CreateConfigData(
    const CombinedMetadata& metadata, const AvatarCollectionData& collectionData) {
    // value() throws if a part of the metadata is missing, so callers check IsValid first, as
    // AvatarMesh does. Single components may still be null, and the mesh code skips those.
    const BodyMetadata& body = metadata.Body.value();
    const ColorPaletteMetadata& palette = metadata.ColorPalette.value();
    return {
        .Background = collectionData.Find<AvatarComponent>(AvatarCollectionData::BackgroundId),
        .BackgroundColor = palette.BackgroundColor(),
        .Head = body.Head(collectionData),
        .HeadColor = palette.HeadColor(),
        .Torso = body.Torso(collectionData),
        .TorsoColor = palette.TorsoColor(),
        .Arms = body.Arms(collectionData),
        .ArmsColor = palette.ArmsColor(),
        .Ears = body.Ears(collectionData),
        .EarsColor = palette.EarsColor(),
        .Hat = body.Hat(collectionData),
        .HatColor = palette.HatColor(),
        .HeadAccessory = body.HeadAccessory(collectionData),
        .HeadAccessoryColor = palette.HeadAccessoryColor(),
        .Screen = metadata.Screen.value().Screen(collectionData),
    };
}

Engine::Mesh AvatarBodyRendererController::CreateAvatarMesh(const AvatarConfigData& data, Vec2 size) {
    Engine::Mesh mesh;
    if (data.Background && data.Background->baseLayer.LayerSprite()) {
        // The background stretches to the full size while the robot follows the height alone. In a
        // rectangle of 400 by 200, the background is 400 wide and a sprite pixel measures 0.76.
        mesh.AddQuad(data.Background->baseLayer.LayerSprite(), Rect::Around({}, size), data.BackgroundColor);
    }
    if (data.Torso) RobotBuilder(data, size, mesh).AddTorsoGroup(*data.Torso);
    return mesh;
}

void AvatarColorPaletteRendererController::SetMetadata(const ColorPaletteMetadata& palette) {
    // The weights must add up to 1 for the stripes to fill the tile: 0.3 + 2 * 0.2 + 2 * 0.1 + 2 *
    // 0.05.
    _stripes = {
        {palette.BackgroundColor(), 0.3f},
        {palette.TorsoColor(), 0.2f},
        {palette.HeadColor(), 0.2f},
        {palette.ArmsColor(), 0.1f},
        {palette.EarsColor(), 0.1f},
        {palette.HatColor(), 0.05f},
        {palette.HeadAccessoryColor(), 0.05f},
    };
}

void AvatarColorPaletteRendererController::Draw(Engine::Painter& painter, Vec2 size) {
    const Rect tile = Rect::Around({}, size);
    float left = tile.x;
    // Each stripe is a slice of the whole rounded tile, so that the outer ones follow its corners.
    for (const auto& [color, weight] : _stripes) {
        // In a tile 200 wide, which starts at -100, the first stripe covers -100 to -40 and the
        // second -40 to 0. Each clip is popped before the next, or they would intersect to
        // nothing.
        painter.PushClip({left, tile.y, size.x * weight, size.y});
        painter.DrawShape(tile, {.color = color, .radius = size.y * CornerFactor});
        painter.PopClip();
        left += size.x * weight;
    }
}

void AvatarScreenRendererController::SetMetadata(const ScreenMetadata& screen, Color backgroundColor) {
    // The background changes even when the face is not found.
    _backgroundColor = backgroundColor;
    if (const AvatarComponent* face = screen.Screen(Robots())) _screenSprite = face->detailLayer.LayerSprite();
}

void AvatarScreenRendererController::Draw(Engine::Painter& painter, Vec2 size) {
    constexpr float FaceFactor = 0.86f;
    painter.DrawShape(Rect::Around({}, size), {.color = _backgroundColor, .radius = size.y * CornerFactor});
    // The face is fitted into a centred box of 86 percent, so a tile of 100 leaves at least 7 free
    // on each side.
    if (_screenSprite) painter.DrawSprite(_screenSprite, _screenSprite.FitInside(Rect::Around({}, size * FaceFactor)));
}

std::shared_ptr<AvatarRendererController> CreateItemRenderer(const BodyMetadata& body) {
    // A robot's picture also needs a screen and a palette, so the body is first wrapped into
    // combined metadata.
    return std::make_shared<AvatarBodyRendererController>(CombinedMetadata::Unpainted(body));
}

std::shared_ptr<AvatarRendererController> CreateItemRenderer(const ScreenMetadata& screen) {
    return std::make_shared<AvatarScreenRendererController>(screen, PeltoSwatch::Grey80);
}

std::shared_ptr<AvatarRendererController> CreateItemRenderer(const ColorPaletteMetadata& palette) {
    return std::make_shared<AvatarColorPaletteRendererController>(palette);
}

} // namespace Orvak::Pelto::Avatar
