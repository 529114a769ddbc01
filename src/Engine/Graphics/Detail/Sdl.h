#pragma once

#include "Engine/Graphics/Picture.h"

#include <SDL.h>

#include <memory>

namespace Orvak::Engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// An empty picture for a null surface.
Picture ToPicture(SdlPtr<SDL_Surface> surface);

/// A surface over the picture's own pixels, for reading only.
SdlPtr<SDL_Surface> ViewOf(const Picture& picture);

/// A blended, smoothly scaled texture. Throws if the graphics system refuses it.
SdlPtr<SDL_Texture> CreateTexture(SDL_Renderer& renderer, int width, int height, SDL_TextureAccess access);

[[noreturn]] void ThrowSdlError(std::string_view what);

} // namespace Orvak::Engine
