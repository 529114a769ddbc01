/*
 * Runs the engine frame by frame, from queued events to the picture. Send only queues; Step works
 * out the frame's times, loads a pending scene, takes events, runs fixed steps and updates, then
 * lays out, renders and clears away destroyed objects. Pause, cover and focus changes pass through
 * SetPaused and SetFocus, which tell components only of real changes. All of this works on one
 * State, which Scene, Screen, Input and Time reach through the single current application.
 */
#include "Engine/Scene/Application.h"

#include "Base/Runtime.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/TouchRouter.h"

#include <deque>
#include <utility>

namespace Orvak::Engine {
namespace {

/// After a longer hitch the game slows down, so that nothing jumps through anything.
constexpr float LongestFrame = 1.0f / 3;

Application* current = nullptr;

} // namespace

struct Application::State {
    Screen screen;
    std::unique_ptr<Engine::Window> ownWindow;
    Engine::Window* window = nullptr;
    Time time;
    Input input;
    Scene scene;
    std::deque<WindowEvent> events;
    // Scaled time that has not yet filled a fixed step; less than FixedDelta between frames.
    double unsteppedSeconds = 0;
    int targetFrameRate = 60;
    bool paused = false;
    bool covered = false;
    bool hasFocus = true;
    bool quitting = false;
    bool prepare = false;
    float heldFor = 0; ///< Of the scene's hold, the seconds left.
};

Application::Application(Screen screen, Engine::Window* window) : _state(std::make_unique<State>()) {
    if (current) throw std::logic_error("Only one application can run at a time.");
    if (!window)
        _state->ownWindow =
            std::make_unique<Engine::Window>(WindowOptions{.screenSize = screen.size, .visible = false});
    _state->screen = screen;
    _state->window = window ? window : _state->ownWindow.get();
    // Set last, so that a window that fails to open leaves no current application behind.
    current = this;
}

Application::~Application() {
    // Components can still call Current() while they hear of the quit and are destroyed, so
    // current is cleared last.
    _state->scene.ForEachRunningComponent([](Component& component) { component.OnApplicationQuit(); });
    _state->scene.DestroyAll();
    Runtime::AbandonCoroutines();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running.");
    return *current;
}

bool Application::Exists() {
    return current != nullptr;
}

void Application::Send(WindowEvent event) {
    _state->events.push_back(std::move(event));
}

void Application::Step(float seconds) {
    Time& time = _state->time;
    Scene& scene = _state->scene;
    ++time._frameCount;
    const float frame = std::min(seconds, LongestFrame);
    // Read before the subtraction, so the frame that uses up the hold is still held: 0.05 seconds
    // at 0.02 a frame hold three frames.
    const bool held = IsSceneHeld();
    if (held) _state->heldFor -= frame;
    time._unscaledDelta = held ? 0 : frame;
    time._delta = _state->covered ? 0 : time._unscaledDelta * time._scale;
    time._unscaledSinceStart += time._unscaledDelta;
    time._sinceStart += time._delta;

    scene.LoadPendingScene();
    ReadInput();
    // Gets the uncut time: after a hitch of 2 seconds this clock moves by 2, the scene's unscaled
    // time by a third at most.
    Runtime::Current().Advance(seconds);
    Runtime::Current().RunPosted();

    RunFixedSteps();
    scene.StartComponents();
    scene.UpdateComponents();
    scene._routines.Resume(Routines::Phase::AfterUpdate);
    Guarded(AfterUpdate);

    // What is born or dies in a frame does so before the picture, so that nothing shows half made or twice.
    scene.StartComponents();
    scene.DestroyDoomedObjects();
    Ui::Canvases::Current().LayOut();
    // Taken before drawing, so that a Prepare called while drawing counts for the next frame.
    const bool prepare = std::exchange(_state->prepare, false);
    Guarded([&] {
        _state->window->Render([this](Painter& painter) { Draw(painter); },
            prepare ? Engine::Window::Drawing([this](Painter& painter) { DrawEverything(painter); }) : nullptr);
    });
    scene._routines.Resume(Routines::Phase::EndOfFrame);
    scene.DestroyDoomedObjects();
}

void Application::ReadInput() {
    using Kind = WindowEvent::Kind;
    Input& input = _state->input;
    input.pointerWentDown = input.pointerWentUp = input.backWentDown = false;

    // Code that polls must see every edge, so a frame takes events only up to the first press, release or back key.
    bool pointerMoved = false;
    // Read before the events, since routing one may lift the cover, and the touch that did so must
    // not show in polled input.
    const bool wasCovered = _state->covered;
    while (!_state->events.empty() && !input.pointerWentDown && !input.pointerWentUp && !input.backWentDown) {
        // Down, Move and Up queued together take three frames: the move is seen with the pointer
        // still held before the release arrives.
        if (pointerMoved && _state->events.front().kind == Kind::PointerUp) break;
        const WindowEvent event = std::move(_state->events.front());
        _state->events.pop_front();
        switch (event.kind) {
        case Kind::PointerDown: input.pointerHeld = input.pointerWentDown = true; break;
        case Kind::PointerUp: input.pointerWentUp = std::exchange(input.pointerHeld, false); break;
        case Kind::PointerMove: pointerMoved = true; break;
        case Kind::Back: input.backWentDown = true; break;
        case Kind::Minimized: SetPaused(true); break;
        case Kind::Restored: SetPaused(false); break;
        case Kind::FocusGained: SetFocus(!_state->covered); break;
        case Kind::FocusLost: SetFocus(false); break;
        case Kind::Quit: Quit(); break;
        default: break;
        }
        if (event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp)
            input.pointer = event.position;
        Guarded([&] { Ui::TouchRouter::Current().Route(event); });
    }
    // Keeps only the position. The held flag goes too, so a press made under the cover gives no
    // release edge once the cover has lifted.
    if (wasCovered && std::exchange(input, Input{.pointer = input.pointer}).backWentDown) Guarded(BackWhileCovered);
}

void Application::RunFixedSteps() {
    Time& time = _state->time;
    // Code that asks for the delta in a fixed step gets the fixed one; the frame's own value
    // returns after the loop.
    const float frameDelta = std::exchange(time._delta, Time::FixedDelta);
    // If FixedDelta were 0.02, a frame of 0.05 would run two steps and carry 0.01 over. A held or
    // covered frame adds nothing and runs none.
    for (_state->unsteppedSeconds += frameDelta; _state->unsteppedSeconds >= Time::FixedDelta;
        _state->unsteppedSeconds -= Time::FixedDelta) {
        _state->scene.FixedUpdateComponents();
        Guarded(AfterFixedUpdate);
    }
    time._delta = frameDelta;
}

void Application::Draw(Painter& painter) {
    // What a screen-filling opaque element hides is not drawn: stacked full-screen panels would cost their whole area
    // each.
    const Ui::Canvases& canvases = Ui::Canvases::Current();
    const Ui::Canvases::Cover cover = canvases.FindCover();
    // A cover above the world also hides the canvases behind it, so drawing starts at the cover.
    // Otherwise a cover can shorten only the part behind the world.
    if (!cover.overWorld) {
        canvases.DrawBehindWorld(painter, cover.object);
        DrawWorld(painter);
    }
    canvases.DrawOverWorld(painter, cover.overWorld ? cover.object : nullptr);
}

void Application::DrawEverything(Painter& painter) {
    const Ui::Canvases& canvases = Ui::Canvases::Current();
    canvases.DrawBehindWorld(painter);
    DrawWorld(painter);
    canvases.DrawOverWorld(painter);
}

void Application::Prepare() {
    _state->prepare = true;
}

bool Application::IsPreparing() const {
    return _state->prepare || _state->window->IsPreparing();
}

void Application::HoldScene(float longest) {
    // Replaces what is left of an earlier hold. Step has already set the current frame's times, so
    // this counts from the next one.
    _state->heldFor = longest;
}

void Application::ReleaseScene() {
    _state->heldFor = 0;
}

bool Application::IsSceneHeld() const {
    return _state->heldFor > 0;
}

Picture Application::CaptureScreen(float scale) {
    // A capture can come between frames, when changes since the last layout have not been placed
    // yet.
    Ui::Canvases::Current().LayOut();
    return Window().Capture([this](Painter& painter) { Draw(painter); }, _state->screen.Area(), scale);
}

Picture Application::Capture(Object& element, float scale) {
    Ui::Canvases::Current().LayOut();
    return Window().Capture([&](Painter& painter) { Ui::Canvases::DrawSubtree(painter, element); },
        Ui::Element::Of(element).ScreenRect(), scale, Colors::Clear);
}

void Application::SetPaused(bool paused) {
    // While covered, a request to resume, such as the window being restored, changes nothing.
    paused = paused || _state->covered;
    if (std::exchange(_state->paused, paused) == paused) return;
    // Focus goes before the pause and comes back after the resume, so components see the two in
    // mirrored order.
    if (paused) {
        Ui::TouchRouter::Current().Cancel();
        SetFocus(false);
    }
    _state->scene.ForEachRunningComponent([=](Component& component) { component.OnApplicationPause(paused); });
    Guarded([&] { PauseChanged(paused); });
    if (!paused) SetFocus(true);
}

void Application::SetCovered(bool covered) {
    // Must come first: with the old flag still set, SetPaused(false) would stay paused.
    _state->covered = covered;
    SetPaused(covered);
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_state->hasFocus, hasFocus) == hasFocus) return;
    _state->scene.ForEachRunningComponent([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

bool Application::IsInBackground() const {
    return _state->paused && !_state->covered;
}

bool Application::IsPaused() const {
    return _state->paused;
}

void Application::OpenDeepLink(const std::string& url) {
    Guarded([&] { DeepLinkActivated(url); });
}

void Application::Quit() {
    // Ends nothing by itself: Step does not look at it, so the owner has to ask IsQuitting.
    _state->quitting = true;
}

bool Application::IsQuitting() const {
    return _state->quitting;
}

int Application::TargetFrameRate() const {
    return _state->targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    _state->targetFrameRate = framesPerSecond;
}

Window& Application::Window() const {
    return *_state->window;
}

// This and the accessors below throw when no application is running. They stand here because State
// is defined only in this file.
Scene& Scene::Current() {
    return Application::Current()._state->scene;
}

const Screen& Screen::Current() {
    return Application::Current()._state->screen;
}

const Input& Input::Current() {
    return Application::Current()._state->input;
}

Time& Time::Current() {
    return Application::Current()._state->time;
}

} // namespace Orvak::Engine
