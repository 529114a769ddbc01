#include "App/GameRun.h"

#include "Base/Files.h"
#include "Engine/Resources/Resources.h"
#include "Sandbox/World.h"

namespace Orvak::App {
namespace {

RuntimeOptions OptionsFor(const Settings& settings) {
    RuntimeOptions options = RuntimeOptions::FromSystem(settings.dataFolder);
    options.seed = settings.seed.value_or(options.seed);
    options.startTime = settings.startTime;
    // A run on a calendar of its own must be the same in every time zone.
    if (settings.startTime) options.utcOffset = {};
    return options;
}

void RequireAssets() {
    const std::filesystem::path& root = Engine::Resources::Root();
    if (!std::filesystem::is_directory(root)) throw std::runtime_error("There is no assets folder at " + root.string());
}

} // namespace

GameRun::GameRun(const Settings& settings, bool showWindow, const Host& host) : _runtime(OptionsFor(settings)) {
    host.prepare();
    RequireAssets();
    Files::CreatePrivateFolder(settings.dataFolder);
    Sandbox::World::Start({settings.language, settings.installedApps, settings.repeatableIds});
    // Only once the folder is known to be this game's own, since a game that cannot start leaves it alone.
    Files::MakePrivate(settings.dataFolder);
    _window.emplace(settings.Window(showWindow, host.title));
    _application.emplace(settings.screen, &*_window);
    host.start();
    if (!settings.link.empty()) OpenOnceHeard(settings.link);
}

void GameRun::Play() {
    using Kind = Engine::WindowEvent::Kind;
    float seconds = 0;
    while (!_application->IsQuitting()) {
        seconds += _window->WaitForNextFrame(_application->TargetFrameRate());
        for (Engine::WindowEvent& event : _window->PollEvents()) {
            // These cannot wait for a frame: as on a phone, none runs in the background.
            if (event.kind == Kind::Quit) return;
            if (event.kind == Kind::Restored) _application->SetPaused(false);
            _application->Send(std::move(event));
        }
        if (!_application->IsInBackground()) _application->Step(std::exchange(seconds, 0));
    }
}

void GameRun::OpenOnceHeard(const std::string& link) {
    _pendingLink = _application->AfterUpdate.Connect([this, link] {
        if (_application->DeepLinkActivated.IsEmpty()) return;
        _pendingLink.Disconnect();
        Sandbox::World::Current().OpenLink(link);
    });
}

} // namespace Orvak::App
