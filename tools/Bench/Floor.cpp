#include "Bench/Floor.h"

#include "Base/Owned.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Orvak::Bench {
namespace {

constexpr int Sprites = 133;
constexpr int SpriteSide = 128;
constexpr float ScreenWidth = 1170;
constexpr float ScreenHeight = 2340;

using WindowPtr = Owned<SDL_Window, SDL_DestroyWindow>;
using RendererPtr = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

/// A texture of `width` by `height` whose pixels `colour` gives.
template <typename Colour>
TexturePtr MakeTexture(SDL_Renderer& renderer, int width, int height, Colour colour) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto pixel = pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *pixel++ = colour(x, y);
    }
    TexturePtr texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    Check(texture != nullptr, "Cannot make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

/// The size that the game's window takes: the phone's screen fitted into nine tenths of the desktop.
SDL_Point WindowSize() {
    const float scale = std::min(static_cast<float>(Desktop::Current().width) * 0.9f / ScreenWidth,
        static_cast<float>(Desktop::Current().height) * 0.9f / ScreenHeight);
    return {static_cast<int>(std::round(ScreenWidth * scale)), static_cast<int>(std::round(ScreenHeight * scale))};
}

void DrawFrame(SDL_Renderer& renderer, SDL_Texture& background, SDL_Texture& sprite, SDL_Point size, int frame) {
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    SDL_RenderCopy(&renderer, &background, nullptr, nullptr);
    const float side = static_cast<float>(size.x) / 10;
    for (int index = 0; index < Sprites; ++index) {
        const float phase = static_cast<float>(index * 7 + frame) * 0.05f;
        const int row = index / 10;
        const int column = index % 10;
        const SDL_FRect place{static_cast<float>(column) * side + std::sin(phase) * side / 4,
            static_cast<float>(row) * side + std::cos(phase) * side / 4, side, side};
        SDL_RenderCopyF(&renderer, &sprite, nullptr, &place);
    }
    SDL_RenderPresent(&renderer);
}

} // namespace

void RunFloor(SteadyClock::time_point launched, int frames) {
    Check(SDL_Init(SDL_INIT_VIDEO) == 0, "Cannot start the video");
    {
        const SDL_Point size = WindowSize();
        WindowPtr window(SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        Check(window != nullptr, "Cannot open the window");
        RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
        Check(renderer != nullptr, "Cannot draw in the window");
        SDL_Point pixels{};
        SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);

        const TexturePtr background = MakeTexture(*renderer, pixels.x, pixels.y,
            [&](int, int y) { return 0xFF000000u | static_cast<Uint32>(40 + 160 * y / pixels.y) << 8 | 0x60u; });
        const TexturePtr sprite = MakeTexture(*renderer, SpriteSide, SpriteSide, [](int x, int y) {
            const float dx = static_cast<float>(x) - SpriteSide / 2.0f;
            const float dy = static_cast<float>(y) - SpriteSide / 2.0f;
            const bool inside = dx * dx + dy * dy < SpriteSide * SpriteSide / 4.0f;
            return inside ? 0xFFE04040u + static_cast<Uint32>(x) : 0u;
        });
        DrawFrame(*renderer, *background, *sprite, pixels, 0);
        Print("floor_first_frame_ms", MillisecondsSince(launched));

        std::vector<double> times;
        for (int frame = 1; frame <= frames; ++frame) {
            const auto started = SteadyClock::now();
            for (SDL_Event event; SDL_PollEvent(&event);) {
            }
            DrawFrame(*renderer, *background, *sprite, pixels, frame);
            times.push_back(MillisecondsSince(started));
        }
        Print("floor_frame_ms", Percentile(times, 0.99));
        Print("floor_frame_median_ms", Percentile(times, 0.5));
        Print("floor_peak_mb", PeakResidentMegabytes());
    }
    SDL_Quit();
}

} // namespace Orvak::Bench
