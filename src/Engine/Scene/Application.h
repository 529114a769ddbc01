#pragma once

#include "Base/Event.h"
#include "Engine/Graphics/WindowEvent.h"
#include "Engine/Scene/Screen.h"

#include <memory>
#include <string>

namespace Orvak::Engine {

struct Input;
class Object;
class Painter;
class Picture;
class Scene;
class Time;
class Window;

/// One run of the engine: the scene, the frame and the app's life cycle. It needs a `Runtime` that outlives it.
/// Whoever owns it feeds it events and steps it; nothing here reads a clock.
class Application final {
public:
    /// Without a window it gets an invisible one. A given window must outlive the application.
    explicit Application(Screen screen = {}, Window* window = nullptr);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& Current();
    static bool Exists();

    /// Queues an event for the coming frames. A press and its release never arrive in the same frame.
    void Send(WindowEvent event);

    /// Runs one frame, `seconds` after the last, and shows it if the window is visible. The run's clock advances by all
    /// of that time, and the frame's by at most a third of a second.
    void Step(float seconds);

    /// Draws canvases with a negative sort order, then the world, then the other canvases.
    void Draw(Painter& painter);
    /// Has the next frame also go through all that lies on the screen or within a screen's size of it, what a cover
    /// hides included, drawing none of it: the texture cache's threads make the pictures that it shows, and the glyphs
    /// of its texts are placed. A screen that opens under a cover, or a panel that slides in, then shows without
    /// making them in the frames that bring it into sight.
    void Prepare();
    /// Whether such a frame is still to come, or pictures that it asked for are still being made.
    [[nodiscard]] bool IsPreparing() const;
    /// Keeps the scene's clock still from the next frame on, for `longest` seconds of frames at most: its frames pass
    /// no time, scaled or real, so that what the scene starts (its animations, timed sequences and physics) begins
    /// only once it is released. A scene that opens under a cover then starts its entry when it comes into sight.
    void HoldScene(float longest);
    void ReleaseScene();
    [[nodiscard]] bool IsSceneHeld() const;

    [[nodiscard]] Picture CaptureScreen(float scale = 1);
    /// Draws only the subtree of a canvas element, also one that lies off the screen or under a faded parent.
    [[nodiscard]] Picture Capture(Object& element, float scale = 1);

    /// What the phone does when the app goes to the background and comes back; it loses and gains focus too.
    /// Frames go on for as long as the owner steps them.
    void SetPaused(bool paused);
    [[nodiscard]] bool IsPaused() const;
    /// The system's own screens lie over the app. Until they go it stays paused, its scaled time stands still and
    /// `Input` shows nothing. Canvases still take touches, and the back key raises `BackWhileCovered`.
    void SetCovered(bool covered);
    /// Paused and not covered: there is nothing to show, so the owner runs no frames.
    [[nodiscard]] bool IsInBackground() const;
    void OpenDeepLink(const std::string& url);

    /// Asks for the run to end after this frame. Components hear of it when the application is destroyed.
    void Quit();
    [[nodiscard]] bool IsQuitting() const;

    [[nodiscard]] int TargetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);

    [[nodiscard]] Engine::Window& Window() const;

    Event<std::string> DeepLinkActivated;
    Event<bool> PauseChanged;
    Event<> BackWhileCovered;

    // Where the engine's other systems join the frame.
    Event<> AfterFixedUpdate;
    Event<> AfterUpdate;
    Event<Painter&> DrawWorld;

private:
    friend struct Input;
    friend class Scene;
    friend class Time;
    friend struct Screen;

    /// With no cover left out.
    void DrawEverything(Painter& painter);
    void ReadInput();
    void RunFixedSteps();
    void SetFocus(bool hasFocus);

    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Orvak::Engine
