#pragma once

#include "Engine/Graphics/Picture.h"
#include "Engine/Graphics/WindowEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvak::Engine {

class Painter;

struct WindowOptions {
    std::string title;
    Vec2 screenSize{1170, 2340};
    std::string icon;    ///< The path of a packaged sprite.
    bool visible = true; ///< An invisible window needs no display, and starts the graphics only for its first picture.
    /// The usable area of the desktop that the window is first fitted into; the display's own while empty.
    Vec2 desktop;
};

/// The desktop window that shows the phone's screen, as large as fits.
class Window final {
public:
    using Drawing = std::function<void(Painter&)>;

    /// Throws a `std::runtime_error` that names the cause if there is no display or no font.
    explicit Window(WindowOptions options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    [[nodiscard]] bool IsVisible() const;

    /// Draws and shows one frame. Does nothing while the window is invisible or minimised.
    ///
    /// `prepare`, if given, goes first and draws nothing, on the screen and within a screen's size of it: the pictures
    /// that it would draw there are made on a thread, so that a later frame that draws them finds them at hand, and
    /// the glyphs of its texts are placed.
    void Render(const Drawing& draw, const Drawing& prepare = {});

    /// Whether pictures that a `prepare` asked for are still being made.
    [[nodiscard]] bool IsPreparing() const;

    /// The frames shown that the graphics driver may not have drawn yet: never more than a few, so that a driver that
    /// falls behind holds no more than those frames draw from.
    [[nodiscard]] std::size_t FramesBehind() const;

    /// Draws the screen rectangle `area` into a picture of `scale` pixels for each of the screen's.
    [[nodiscard]] Picture Capture(
        const Drawing& draw, const Rect& area, float scale = 1, Color background = Colors::Black);

    /// What happened since the last call.
    std::vector<WindowEvent> PollEvents();

    /// Sleeps until the next frame is due or, while minimised, until something happens. Returns the real seconds that
    /// passed since the previous call.
    float WaitForNextFrame(int framesPerSecond = 60);

    /// An invisible window keeps a clipboard of its own.
    [[nodiscard]] std::string Clipboard() const;
    void SetClipboard(const std::string& text);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Orvak::Engine
