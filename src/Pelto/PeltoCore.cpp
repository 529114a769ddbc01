/*
 * Builds the shared infrastructure in one heap block and hands out references to its parts.
 * Construction runs down `Members`, so a part can take references to those above it, and
 * destruction runs back up. The accessors do no work of their own. Time enters through the ticker
 * provider, which has to be updated from outside before `OneSecondTickTock` moves.
 */
#include "Pelto/PeltoCore.h"

#include "Pelto/Ads/MediaNetworkControl.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/PeltoPrivateConfig.h"
#include "Pelto/Core/RemoteConfig.h"
#include "Pelto/Core/TickerProvider.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/WorksInProgress.h"
#include "Pelto/Notifications/LocalNotificationControl.h"
#include "Pelto/Service/RequestDispatcher.h"
#include "Pelto/UI/Alerts/FatalErrorController.h"
#include "Pelto/UI/Popups/PopupsStack.h"

namespace Orvak::Pelto {

/// Each member receives only what stands above it.
struct PeltoCore::Members {
    // Both references are borrowed, so the two objects must outlive the core. `PeltoSDK` ensures
    // this for the handler by declaring it above its core.
    Platform::ICloudApp& app;
    NoConnectionHandler& noConnectionHandler;

    // The `Pelto::` prefix is needed on such types, because inside `PeltoCore` the bare name finds
    // the accessor of the same name.
    Pelto::TickerProvider tickerProvider{};
    const Pelto::PeltoConfig peltoConfig = Pelto::PeltoConfig::Load();
    Pelto::PeltoPrivateConfig peltoPrivateConfig{};
    Pelto::GameBootupConfig gameBootupConfig{};
    Pelto::UserPrefs userPrefs{};
    Pelto::RemoteConfig remoteConfig{};
    UI::Popups::PopupsStack popupsStack{};
    Pelto::WorksInProgress worksInProgress{};
    Pelto::RequestDispatcher requestDispatcher{noConnectionHandler, worksInProgress, peltoConfig};
    Auth::AuthControl authControl{app, requestDispatcher};
    UI::Alerts::FatalErrorController fatalErrorController{gameBootupConfig};
    // The handler captures the address of this `Members`, which stays put because the block is
    // allocated once and is not moved. It names a member declared above, so the controller is
    // built before the runner can report an error and is destroyed after it.
    Pelto::JobRunner jobRunner{[this](const std::string& message) { fatalErrorController.ShowError(message); }};
    Pelto::MediaNetworkControl mediaNetworkControl{};
    Pelto::LocalNotificationControl localNotificationControl{};
    // Refers to a ticker obtained from `tickerProvider`, so it must stand below it. All callers of
    // `OneSecondTickTock` share this one ticker.
    Ticker& oneSecondTicker = tickerProvider.CreateTicker(1);
};

PeltoCore::PeltoCore(Platform::ICloudApp& app, NoConnectionHandler& noConnectionHandler)
    : _members(new Members{app, noConnectionHandler}) {}

// Defaulted here because deleting `Members` needs the complete type, which the header only
// declares.
PeltoCore::~PeltoCore() = default;

TickerProvider& PeltoCore::TickerProvider() const {
    return _members->tickerProvider;
}

const PeltoConfig& PeltoCore::PeltoConfig() const {
    return _members->peltoConfig;
}

PeltoPrivateConfig& PeltoCore::PeltoPrivateConfig() const {
    return _members->peltoPrivateConfig;
}

GameBootupConfig& PeltoCore::GameBootupConfig() const {
    return _members->gameBootupConfig;
}

UserPrefs& PeltoCore::UserPrefs() const {
    return _members->userPrefs;
}

RemoteConfig& PeltoCore::RemoteConfig() const {
    return _members->remoteConfig;
}

UI::Popups::PopupsStack& PeltoCore::PopupsStack() const {
    return _members->popupsStack;
}

WorksInProgress& PeltoCore::WorksInProgress() const {
    return _members->worksInProgress;
}

RequestDispatcher& PeltoCore::RequestDispatcher() const {
    return _members->requestDispatcher;
}

Auth::AuthControl& PeltoCore::AuthControl() const {
    return _members->authControl;
}

UI::Alerts::FatalErrorController& PeltoCore::FatalErrorController() const {
    return _members->fatalErrorController;
}

JobRunner& PeltoCore::JobRunner() const {
    return _members->jobRunner;
}

MediaNetworkControl& PeltoCore::MediaNetworkControl() const {
    return _members->mediaNetworkControl;
}

LocalNotificationControl& PeltoCore::LocalNotificationControl() const {
    return _members->localNotificationControl;
}

IReadableData<DateTime> PeltoCore::OneSecondTickTock() const {
    return _members->oneSecondTicker.TickTock();
}

void PeltoCore::ShowFatalError(const std::string& message) const {
    FatalErrorController().ShowError(message);
}

} // namespace Orvak::Pelto
