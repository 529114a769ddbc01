/*
 * Owns the SDL window and renderer and runs the frame cycle: waiting, polling events, painting and
 * presenting. Rendering and capturing share State::Paint; one draws into the window, the other
 * into a texture that is read back. A visible window opens its graphics when constructed, an
 * invisible one only at its first capture. The screen keeps its proportions inside the window, and
 * events are mapped back through the same letterbox.
 */
#include "Engine/Graphics/Window.h"

#include "Base/Runtime.h"
#include "Engine/Graphics/Detail/EventTranslation.h"
#include "Engine/Graphics/Detail/Font.h"
#include "Engine/Graphics/Detail/FramesInFlight.h"
#include "Engine/Graphics/Detail/SpriteSource.h"
#include "Engine/Graphics/Detail/Surface.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Sprite.h"

#include <future>
#include <thread>
#include <utility>

namespace Orvak::Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr Color LetterboxColor = Color::Rgb(0x0B0A14);
constexpr float IconSide = 128;

/// Keeps SDL's video system running.
class Video final {
public:
    explicit Video(bool needsDisplay) {
        // X11 is tried first even in a Wayland session, with Wayland as the fallback.
        const char* desktop = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        // The environment's choice of a driver wins over these hints.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, needsDisplay ? desktop : "offscreen");
        // Without a display SDL leaves the process's handling of interrupt and terminate signals
        // alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, needsDisplay ? "0" : "1");
        // The click that brings the window to the front also counts as a click in it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL would otherwise keep the screensaver off while it runs.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ThrowSdlError(needsDisplay ? "There is no display to open the window on" : "Cannot start the graphics");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The largest rectangle of whole pixels with the proportions of `screen` in the middle of a window.
Rect Letterbox(Vec2 screen, int width, int height) {
    // A screen of 900 by 1600 in a window of 1000 by 800 is scaled by 0.5 to 450 by 800, which
    // leaves 275 pixels on either side.
    const Vec2 window{static_cast<float>(width), static_cast<float>(height)};
    const float scale = std::min(window.x / screen.x, window.y / screen.y);
    const Vec2 size{std::round(screen.x * scale), std::round(screen.y * scale)};
    return {std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2), size.x, size.y};
}

SDL_Point InitialSize(Vec2 screen, Vec2 usable) {
    SDL_Rect desktop{0, 0, static_cast<int>(usable.x), static_cast<int>(usable.y)};
    if (usable.x <= 0 || usable.y <= 0) {
        // These bounds remain if SDL cannot tell the display's. Nine tenths of them are 1152 by
        // 864, in which a 900 by 1600 screen opens at 486 by 864.
        desktop = {0, 0, 1280, 960};
        SDL_GetDisplayUsableBounds(0, &desktop);
    }
    const Rect fitted = Letterbox(screen, desktop.w * 9 / 10, desktop.h * 9 / 10);
    return {static_cast<int>(fitted.width), static_cast<int>(fitted.height)};
}

/// Rasterised on a thread of its own, so that the launch need not wait for it.
std::future<Picture> MakeIcon(const Sprite& icon) {
    // A null sprite gives a future that is not valid, which SetIconOnceMade takes as nothing to
    // do.
    if (!icon) return {};
    return std::async(std::launch::async,
        [icon] { return icon.Source()->Rasterize(icon.Source()->LevelFor(IconSide / icon.Size().x)); });
}

/// Blending onto a see-through background leaves colours multiplied by their alpha.
void Unpremultiply(Picture& picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color pixel = picture.Pixel(x, y);
            // Red 0.5 at alpha 0.5 goes back to 1. Alpha 0 has no colour to recover and would
            // divide by zero; alpha 1 needs no change.
            if (pixel.a > 0 && pixel.a < 1) picture.SetPixel(x, y, (pixel * (1 / pixel.a)).WithAlpha(pixel.a));
        }
    }
}

} // namespace

// Members are destroyed in reverse order, so the order of declaration matters: the surface goes
// before its renderer, the renderer before the window, and the video system last.
struct Window::State {
    explicit State(WindowOptions options) : options(std::move(options)) {}

    WindowOptions options;
    std::optional<Video> video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
    std::optional<Surface> surface;
    std::optional<FramesInFlight> inFlight; ///< Its fences go before the renderer.
    std::string clipboard;
    bool isMinimized = false;
    SteadyClock::time_point lastFrame = SteadyClock::now();
    // Destroying a future from std::async waits for its thread, so closing early may wait until
    // the icon is rasterised.
    std::future<Picture> icon; ///< Set by the first frame that finds it made.

    void Open() {
        video.emplace(options.visible);
        // Captures draw into a texture of their own, so an invisible window can be tiny.
        const SDL_Point size = options.visible ? InitialSize(options.screenSize, options.desktop) : SDL_Point{16, 16};
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
            size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) ThrowSdlError("Cannot open the window");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, options.visible ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer) ThrowSdlError("Cannot draw in the window");
        const bool keepsPictures = Runtime::Exists() && !Runtime::Current().DataFolder().empty();
        SDL_Point pixels{};
        // On a high-density display the output has more pixels than the window has units, and the
        // memory budgets follow the pixels.
        SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
        inFlight.emplace(*renderer);
        surface.emplace(*renderer, keepsPictures ? Runtime::Current().DataFolder() / "pictures" : "",
            PictureStore::BudgetFor(pixels.x * pixels.y), TextureCache::BudgetFor(pixels.x * pixels.y));
    }

    void Show() {
        SDL_SetWindowMinimumSize(window.get(), 180, 320);
        if (!options.icon.empty()) icon = MakeIcon(Sprite::Load(options.icon));
        SDL_ShowWindow(window.get());
    }

    void SetIconOnceMade() {
        // Waiting for zero seconds only asks whether the icon is done, so no frame is held up.
        // After get() the future is no longer valid, and the icon is set once.
        if (!icon.valid() || icon.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        const Picture picture = icon.get();
        if (!picture.IsEmpty()) SDL_SetWindowIcon(window.get(), ViewOf(picture).get());
    }

    void Paint(
        const Drawing& draw, const Rect& view, const Rect& viewport, Color background, const Drawing& prepare = {}) {
        surface->BeginFrame(background);
        if (prepare) {
            surface->SetPreparing(true);
            // Used as a scope guard: preparing is switched off at the end of the block, even if
            // prepare throws, and so before the real drawing starts.
            const std::unique_ptr<Surface, void (*)(Surface*)> drawing(
                &*surface, [](Surface* done) { done->SetPreparing(false); });
            // A screen's size around the screen too, where panels slide in from.
            const auto around = [](const Rect& area) {
                return Rect{area.x - area.width, area.y - area.height, area.width * 3, area.height * 3};
            };
            Painter painter(*surface, around(view), around(viewport));
            prepare(painter);
        }
        Painter painter(*surface, view, viewport);
        draw(painter);
    }

    [[nodiscard]] Affine WindowToScreen() const {
        SDL_Point size{};
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        const Rect box = Letterbox(options.screenSize, size.x, size.y);
        // Window coordinates grow downwards and the screen's upwards, hence the negative scale and
        // the origin at the bottom of the box. With a 900 by 1600 screen in a 1000 by 800 window,
        // the point (500, 400) becomes (450, 800), the centre.
        const Vec2 scale{box.width / options.screenSize.x, -box.height / options.screenSize.y};
        return Affine::From({box.x, box.Max().y}, 0, scale).Inverse();
    }
};

Window::Window(WindowOptions options) : _state(std::make_unique<State>(std::move(options))) {
    Font::Get(false);
    if (!IsVisible()) return;
    _state->Open();
    _state->Show();
}

// Defined here because the unique_ptr can delete State only where its definition is known.
Window::~Window() = default;

bool Window::IsVisible() const {
    return _state->options.visible;
}

void Window::Render(const Drawing& draw, const Drawing& prepare) {
    if (!IsVisible() || _state->isMinimized) return;
    const Vec2 screen = _state->options.screenSize;
    // Painting is measured in output pixels, while WindowToScreen uses window units.
    SDL_Point size{};
    SDL_GetRendererOutputSize(_state->renderer.get(), &size.x, &size.y);
    _state->Paint(draw, {0, 0, screen.x, screen.y}, Letterbox(screen, size.x, size.y), LetterboxColor, prepare);
    SDL_RenderPresent(_state->renderer.get());
    _state->inFlight->Presented();
    _state->SetIconOnceMade();
}

bool Window::IsPreparing() const {
    // There is no surface until Open has run, so an unopened window is not preparing anything.
    return _state->surface && _state->surface->Textures().IsPreparing();
}

std::size_t Window::FramesBehind() const {
    return _state->inFlight ? _state->inFlight->Count() : 0;
}

Picture Window::Capture(const Drawing& draw, const Rect& area, float scale, Color background) {
    const Rect viewport{0, 0, std::round(area.width * scale), std::round(area.height * scale)};
    if (viewport.IsEmpty()) return {};
    if (!_state->surface) _state->Open();

    Picture picture(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    SDL_Renderer* renderer = _state->renderer.get();
    // Destroying the target, however this function is left, points the renderer back at the window.
    const auto target = CreateTexture(*renderer, picture.Width(), picture.Height(), SDL_TEXTUREACCESS_TARGET);
    SDL_SetRenderTarget(renderer, target.get());
    // A picture that is kept shows every sprite at its own size.
    TextureCache& textures = _state->surface->Textures();
    // The guard below restores the setting on every way out, so later frames do not inherit it.
    textures.SetExact(true);
    const std::unique_ptr<TextureCache, void (*)(TextureCache*)> inexact(
        &textures, [](TextureCache* cache) { cache->SetExact(false); });
    // Drawing blends onto this colour, so it starts multiplied by its alpha: white at 0.5 becomes
    // 0.5 in all four channels. Unpremultiply turns the result back into the straight alpha that
    // Picture holds.
    _state->Paint(draw, area, viewport, (background * background.a).WithAlpha(background.a));
    // This must run while the texture is still the render target. RGBA32 names the byte order red,
    // green, blue, alpha on any machine, as Picture stores it.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Bytes().data(), picture.Width() * 4);
    if (background.a < 1) Unpremultiply(picture);
    return picture;
}

std::vector<WindowEvent> Window::PollEvents() {
    using enum WindowEvent::Kind;
    std::vector<WindowEvent> events;
    for (SDL_Event raw; IsVisible() && SDL_PollEvent(&raw);) {
        auto event = Translate(raw, _state->WindowToScreen());
        if (!event) continue;
        if (event->kind == Minimized || event->kind == Restored) {
            const bool isMinimized = event->kind == Minimized;
            // The exchange stores the new state and returns the old one; if they are equal, the
            // event is a repeat and is dropped.
            if (std::exchange(_state->isMinimized, isMinimized) == isMinimized) continue;
        }
        events.push_back(std::move(*event));
    }
    return events;
}

float Window::WaitForNextFrame(int framesPerSecond) {
    if (_state->isMinimized) {
        // Passing null leaves the event in the queue for PollEvents. With no event, a minimised
        // window still wakes once a second.
        SDL_WaitEventTimeout(nullptr, 1000);
    } else {
        // Waking a little early leaves the last word to the display's own rhythm, where it has one.
        std::this_thread::sleep_until(_state->lastFrame + std::chrono::microseconds(970'000 / framesPerSecond));
    }
    const auto now = SteadyClock::now();
    // The result is the time in seconds since the previous call, including the wait.
    return std::chrono::duration<float>(now - std::exchange(_state->lastFrame, now)).count();
}

std::string Window::Clipboard() const {
    // An invisible window reads back only what SetClipboard stored, without touching the system's
    // clipboard.
    return IsVisible() ? SystemClipboard() : _state->clipboard;
}

void Window::SetClipboard(const std::string& text) {
    _state->clipboard = text;
    if (IsVisible()) SDL_SetClipboardText(text.c_str());
}

} // namespace Orvak::Engine
