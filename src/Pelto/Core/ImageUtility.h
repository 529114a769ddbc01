#pragma once

#include "Engine/Graphics/Picture.h"
#include "Engine/Graphics/Sprite.h"

namespace Orvak::Pelto {

namespace ImageUtility {

/// A sprite over the whole picture, with its pivot in the centre.
inline Engine::Sprite SpriteFromTexture(Engine::Picture texture) {
    return Engine::Sprite::FromPicture(std::move(texture));
}

} // namespace ImageUtility

} // namespace Orvak::Pelto
