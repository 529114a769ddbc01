/*
 * Turns SDL events into the engine's window events, or into nothing for those it has no use for.
 * `Translate` picks by event type and leaves keys and window changes to a helper each. Pointer
 * positions go through `windowToScreen` on the way. Typed characters and pasted text both come out
 * as `Text`.
 */
#include "Engine/Graphics/Detail/EventTranslation.h"

#include "Engine/Graphics/Detail/Sdl.h"

namespace Orvak::Engine {
namespace {

using enum WindowEvent::Kind;

std::optional<WindowEvent> TranslateKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool isPaste =
        (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) || (code == SDLK_INSERT && (key.keysym.mod & KMOD_SHIFT));
    // Checked before the switch, so that a paste is a `Text` event like typing. With an empty
    // clipboard the event still comes, with empty text.
    if (isPaste) return WindowEvent{.kind = Text, .text = SystemClipboard()};
    switch (code) {
    case SDLK_ESCAPE:
    // Holding the key down repeats it, which would go back several times for one press. The
    // editing keys below do repeat.
    case SDLK_AC_BACK: return key.repeat ? std::nullopt : std::optional(WindowEvent{Back});
    case SDLK_BACKSPACE: return WindowEvent{Backspace};
    case SDLK_DELETE: return WindowEvent{Delete};
    case SDLK_LEFT: return WindowEvent{Left};
    case SDLK_RIGHT: return WindowEvent{Right};
    case SDLK_HOME: return WindowEvent{Home};
    case SDLK_END: return WindowEvent{End};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return WindowEvent{Enter};
    // Letters and digits end here: their text arrives separately as SDL_TEXTINPUT, and taking both
    // would enter it twice.
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> TranslateWindowChange(Uint8 change) {
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Minimized};
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Restored};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{FocusLost};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<WindowEvent> Translate(const SDL_Event& event, const Affine& windowToScreen) {
    const auto at = [&](int x, int y) {
        // Takes the middle of the window's pixel, not its corner: pixel (0, 0) becomes (0.5, 0.5)
        // before the transform.
        return windowToScreen.Point({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are ignored for press and release alike, so neither comes without its
        // counterpart.
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return WindowEvent{
            event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp, at(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION: return WindowEvent{PointerMove, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return WindowEvent{
            Wheel, at(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_TEXTINPUT: return WindowEvent{.kind = Text, .text = event.text.text};
    case SDL_KEYDOWN: return TranslateKey(event.key);
    case SDL_WINDOWEVENT: return TranslateWindowChange(event.window.event);
    case SDL_QUIT: return WindowEvent{Quit};
    default: return std::nullopt;
    }
}

std::string SystemClipboard() {
    // SDL gives a buffer that the caller must free, so the text is copied out while the pointer
    // owns it. It may be null.
    const SdlPtr<char> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

} // namespace Orvak::Engine
