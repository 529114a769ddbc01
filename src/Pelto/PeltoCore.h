#pragma once

#include "Base/Time.h"
#include "Pelto/Reactive/Observable.h"

namespace Orvak::Platform {
class ICloudApp;
}

namespace Orvak::Pelto {

class NoConnectionHandler;
class GameBootupConfig;
class JobRunner;
class LocalNotificationControl;
class MediaNetworkControl;
class RemoteConfig;
class RequestDispatcher;
class TickerProvider;
class UserPrefs;
class WorksInProgress;
struct PeltoConfig;
struct PeltoPrivateConfig;

namespace Auth {
class AuthControl;
}
namespace UI::Alerts {
class FatalErrorController;
}
namespace UI::Popups {
class PopupsStack;
}

/// The SDK's infrastructure, which nearly every service receives. Its members are built in the order of their
/// accessors, and live for the whole run. They are only declared here: include the ones that you use.
class PeltoCore final {
public:
    PeltoCore(Platform::ICloudApp& app, NoConnectionHandler& noConnectionHandler);
    ~PeltoCore();

    Pelto::TickerProvider& TickerProvider() const;
    const Pelto::PeltoConfig& PeltoConfig() const;
    Pelto::PeltoPrivateConfig& PeltoPrivateConfig() const;
    Pelto::GameBootupConfig& GameBootupConfig() const;
    Pelto::UserPrefs& UserPrefs() const;
    Pelto::RemoteConfig& RemoteConfig() const;
    UI::Popups::PopupsStack& PopupsStack() const;
    Pelto::WorksInProgress& WorksInProgress() const;
    Pelto::RequestDispatcher& RequestDispatcher() const;
    Auth::AuthControl& AuthControl() const;
    UI::Alerts::FatalErrorController& FatalErrorController() const;
    Pelto::JobRunner& JobRunner() const;
    Pelto::MediaNetworkControl& MediaNetworkControl() const;
    Pelto::LocalNotificationControl& LocalNotificationControl() const;

    /// The UTC time, set about once a second. Countdowns follow it rather than run timers of their own.
    IReadableData<DateTime> OneSecondTickTock() const;

    /// Short for `FatalErrorController().ShowError`.
    void ShowFatalError(const std::string& message) const;

private:
    struct Members;
    std::unique_ptr<Members> _members;
};

} // namespace Orvak::Pelto
