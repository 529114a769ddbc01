#pragma once

#include "Base/Event.h"
#include "Base/Log.h"
#include "Engine/Scene/Component.h"

namespace Orvak::Pelto {

/// Forwards the engine's frames and notifications to `PeltoSDK`. Put one on an object of the first scene: it stays for
/// the whole run, and any later one destroys its own object.
class PeltoLifeCycle final : public Engine::Component {
public:
    /// Null before the first one is created.
    static PeltoLifeCycle* Instance();

private:
    void OnCreated() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

    bool IsTheInstance() const { return Instance() == this; }

    Connection _deepLinkActivated;
    Connection _sceneLoaded;
    std::optional<Log::Hook> _logMessageReceived;
};

} // namespace Orvak::Pelto
