#pragma once

#include "App/Settings.h"
#include "Base/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Game/Scenes.h"

namespace Orvak::App {

/// The game that a run plays. It is Velmora unless a test or a tool puts something else in its place.
struct Host {
    /// The window's title. Its icon and its logo are assets, which `prepare` may replace.
    std::string title = "Velmora";
    /// Called before any resource is read.
    std::function<void()> prepare = [] {};
    /// Called once the engine and the platform stand.
    std::function<void()> start = Velmora::RegisterScenes;
};

/// One life of the app, from launch to quit: the engine, the sandbox behind the platform, and the game.
/// Its owner steps the application, or lets `Play` do so.
class GameRun final {
public:
    /// Throws an error of one line if the assets, the fonts, the data folder or the display are not to be had.
    GameRun(const Settings& settings, bool showWindow, const Host& host = {});

    [[nodiscard]] Engine::Application& Application() { return *_application; }
    /// Steps the application by the real clock and hands it the window's input, until the window closes or it quits.
    void Play();

private:
    /// The link that launched the app waits until something listens for links.
    void OpenOnceHeard(const std::string& link);

    Runtime _runtime;
    std::optional<Engine::Window> _window;
    std::optional<Engine::Application> _application;
    Connection _pendingLink;
};

} // namespace Orvak::App
