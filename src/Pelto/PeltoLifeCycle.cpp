/*
 * Keeps one component alive per runtime and passes engine callbacks on to the SDK. The first
 * component claims the `Survivor` handle and subscribes; a later one leaves before subscribing,
 * and `IsTheInstance` keeps its callbacks from being forwarded twice. The SDK is looked up when a
 * callback arrives, so subscribing does not build it.
 */
#include "Pelto/PeltoLifeCycle.h"

#include "Base/Runtime.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scene.h"
#include "Pelto/PeltoSDK.h"

namespace Orvak::Pelto {

namespace {

constexpr int FramesPerSecond = 60;

Engine::Handle<PeltoLifeCycle>& Survivor() {
    return Runtime::Current().Singleton<Engine::Handle<PeltoLifeCycle>>();
}

} // namespace

PeltoLifeCycle* PeltoLifeCycle::Instance() {
    return Survivor().Get();
}

void PeltoLifeCycle::OnCreated() {
    if (Instance()) {
        Owner().Destroy();
        return;
    }
    Survivor() = this;
    Owner().KeepAcrossScenes();

    Engine::Application& application = Engine::Application::Current();
    application.SetTargetFrameRate(FramesPerSecond);
    _deepLinkActivated = application.DeepLinkActivated.Connect(
        [](const std::string& url) { PeltoSDK::Instance().DeepLinkActivated(url); });
    _sceneLoaded = Engine::Scene::Current().Loaded.Connect(
        [](const std::string& sceneName) { PeltoSDK::Instance().SceneLoaded(sceneName); });
    // The runtime is looked up here, not on the thread that logs. The line is copied into a string
    // because the posted call runs after the view may have expired.
    _logMessageReceived.emplace([&runtime = Runtime::Current()](LogLevel level, std::string_view line) {
        // Any thread may log, but the SDK lives on the main one.
        if (level == LogLevel::Exception)
            runtime.Post([message = std::string(line)] { PeltoSDK::ExceptionLogged(message); });
    });
}

void PeltoLifeCycle::Update() {
    if (IsTheInstance()) PeltoSDK::Instance().Update();
}

void PeltoLifeCycle::OnApplicationFocus(bool hasFocus) {
    if (IsTheInstance()) PeltoSDK::Instance().ApplicationFocusChanged(hasFocus);
}

void PeltoLifeCycle::OnApplicationPause(bool paused) {
    if (IsTheInstance()) PeltoSDK::Instance().ApplicationPauseChanged(paused);
}

} // namespace Orvak::Pelto
