/*
 * Converts between SDL surfaces and pictures, and creates textures with one common format and set
 * of drawing modes.
 */
#include "Engine/Graphics/Detail/Sdl.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvak::Engine {

Picture ToPicture(SdlPtr<SDL_Surface> surface) {
    if (!surface) return {};
    const SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Picture picture(rgba->w, rgba->h);
    // Copies row by row between two pitches, as a surface's rows may be padded while the picture's
    // are exactly width * 4 bytes.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
        picture.Bytes().data(), rgba->w * 4);
    return picture;
}

// The surface borrows the pixels and does not free them, so the picture must outlive it and keep
// its buffer.
SdlPtr<SDL_Surface> ViewOf(const Picture& picture) {
    auto* pixels = const_cast<std::uint8_t*>(picture.Bytes().data());
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, picture.Width(), picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32));
}

SdlPtr<SDL_Texture> CreateTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access) {
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) ThrowSdlError("Cannot create a texture");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// SDL keeps only its latest error message, so call this before any other SDL function can replace
// it.
void ThrowSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

} // namespace Orvak::Engine
