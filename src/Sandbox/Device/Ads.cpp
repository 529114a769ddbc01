/*
 * Runs the life of an ad with a sheet in place of a real one. Fetch marks an ad unit as ready;
 * Play uses that mark up, then reports display, revenue, a possible reward and closing, in that
 * order. Both consult the owning Ads for faults, and both yield first, so the game hears the
 * outcome later and not inside its own call.
 */
#include "Sandbox/Device/Ads.h"

#include "Base/Runtime.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Network.h"
#include "Sandbox/Device/Phone.h"

namespace Orvak::Sandbox {

using namespace Platform;

void Ads::Initialize(const std::string& sdkKey) {
    if (sdkKey.empty()) return Log::Error("Sandbox: the ad mediation was started without a key.");
    Runtime::Current().Post([this] {
        _isInitialized = true;
        Initialized();
    });
}

void Ads::ShowDebugger() {
    _phone.sheets.Tell("Ads", "Mediation debugger", "",
        fmt::format("Started: {}\nPersonalised: {}\nInterstitials ready: {}\nRewarded ads ready: {}\nUser: {}",
            _isInitialized, _hasConsent, _interstitial.ReadyCount(), _rewarded.ReadyCount(), _userId));
}

bool Ads::HasFault(const std::string& name) const {
    return _phone.backend.state.device.Get("ads/" + name).BoolOr();
}

Task<> Ads::Format::Fetch(std::string adUnitId) {
    co_await Yield();
    // Checked after the yield, so what counts is the state at that moment, not the state when Load
    // was called.
    if (!_ads._isInitialized || !_ads._phone.network.IsUp() || _ads.HasFault("failLoad"))
        co_return LoadFailed({adUnitId, "No ad could be loaded."});
    _readyUnits.insert(adUnitId);
    Loaded(Info(adUnitId, ""));
}

Task<> Ads::Format::Play(std::string adUnitId, std::string placement) {
    // The mark is used up before the first suspension. A second Show of the same unit without a
    // new load therefore ends in DisplayFailed.
    const bool wasReady = _readyUnits.erase(adUnitId) > 0;
    co_await Yield();
    if (!wasReady || _ads.HasFault("failDisplay")) co_return DisplayFailed({adUnitId, "The ad could not be shown."});

    const AdInfo info = Info(adUnitId, placement);
    Guarded([&] { Displayed(info); });
    Guarded([&] { RevenuePaid(info); });
    const auto watched = co_await _ads._phone.sheets.Ask({
        .app = "Ads",
        .title = "Test ad",
        .text = _isRewarded ? "Watch to the end to earn your reward." : "A real ad would play here.",
        .picture = SeedPicture("TestAd.png").value_or(""),
        .choices = {{_isRewarded ? "Collect reward" : "Continue"}},
        .dismiss = "Close ad",
        .countdown = Seconds(Seed("Ads").At("seconds").AsDouble()),
    });
    // The game hears the outcome once it is in front again.
    co_await Yield();
    // Closing the ad early leaves `watched` empty: no reward is given, but Hidden still follows.
    if (watched && _isRewarded) Guarded([&] { RewardReceived(info); });
    Hidden(info);
}

AdInfo Ads::Format::Info(const std::string& adUnitId, const std::string& placement) const {
    const Dynamic& seed = Seed("Ads");
    // The seed holds one revenue per format, so the ad unit and the placement do not affect it.
    const double revenue = seed.At("revenue").At(_isRewarded ? "rewarded" : "interstitial").AsDouble();
    return {adUnitId, seed.At("network").AsString(), placement, revenue};
}

} // namespace Orvak::Sandbox
