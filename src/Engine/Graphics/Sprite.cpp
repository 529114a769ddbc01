/*
 * Makes sprites from packaged resources, file bytes or pictures, and answers questions about their
 * geometry. Load looks in a cache for the run and otherwise hands the bytes to Decode, which tries
 * a raster picture before SVG. All results wrap a shared SpriteSource, and the getters fall back
 * to neutral values when there is none.
 */
#include "Engine/Graphics/Sprite.h"

#include "Base/Runtime.h"
#include "Engine/Graphics/Detail/SpriteSource.h"
#include "Engine/Resources/Resources.h"

namespace Orvak::Engine {
namespace {

/// Each packaged sprite is read once in a run, so that equal paths give equal sprites that share their textures.
struct LoadedSprites {
    std::map<std::string, Sprite, std::less<>> byPath;
};

} // namespace

Sprite Sprite::Load(std::string_view path) {
    auto& loaded = Runtime::Current().Singleton<LoadedSprites>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const auto bytes = Resources::Load(path);
    // A missing resource is not remembered and is looked up again next time. One that cannot be
    // decoded is stored as a null sprite, so its error is logged once.
    if (!bytes) return {};
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path becomes the name.
    const Sprite sprite = Decode(*bytes, std::string(path.substr(path.rfind('/') + 1)));
    if (!sprite) Log::Error("The resource {} is not a picture.", path);
    return loaded.emplace(path, sprite).first->second;
}

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
    if (auto picture = Picture::Decode(bytes)) return FromPicture(std::move(*picture), std::move(name));
    auto source = SpriteSource::FromSvg(bytes);
    if (source) source->name = std::move(name);
    return Sprite(std::move(source));
}

Sprite Sprite::FromPicture(Picture picture, std::string name) {
    auto source = SpriteSource::FromPicture(std::move(picture));
    if (source) source->name = std::move(name);
    return Sprite(std::move(source));
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _source ? _source->name : none;
}

Vec2 Sprite::Size() const {
    return _source ? _source->size : Vec2{};
}

Vec2 Sprite::Pivot() const {
    return _source ? _source->pivot : Vec2{0.5f, 0.5f};
}

Insets Sprite::Border() const {
    return _source ? _source->border : Insets{};
}

Rect Sprite::Bounds() const {
    const Vec2 size = Size() / PixelsPerUnit;
    // A 200 by 100 sprite with a centred pivot covers (-1, -0.5) to (1, 0.5).
    return Rect::FromCorners(-size * Pivot(), size - size * Pivot());
}

Rect Sprite::FitInside(const Rect& area) const {
    if (!_source) return area;
    // A 200 by 100 sprite in a 100 by 100 area takes the smaller factor, 0.5, and becomes 100 by
    // 50.
    return Rect::Around(area.Center(), Size() * std::min(area.width / Size().x, area.height / Size().y));
}

Picture Sprite::ToPicture() const {
    return _source ? _source->Rasterize(_source->LevelFor(1)) : Picture();
}

} // namespace Orvak::Engine
