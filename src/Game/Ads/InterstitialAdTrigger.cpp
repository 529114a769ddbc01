/*
 * Shows an interstitial at the end of a round unless the player has blocked them or the last ad is
 * too recent. The time of the last ad lives in a runtime singleton that starts at the current
 * time.
 */
#include "Game/Ads/InterstitialAdTrigger.h"

#include "Base/Runtime.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Bootstrap/RemoteValues.h"
#include "Game/Save/GameDataControl.h"
#include "Pelto/Core/OLog.h"

namespace Orvak::Velmora {
namespace {

namespace OLog = Pelto::OLog;

struct Cooldown {
    DateTime lastShownAdDate = Clock::LocalNow();
};

} // namespace

void InterstitialAdTrigger::RecordAdShown() {
    // A fresh Cooldown reads the clock in its member initializer, so assigning one stamps the
    // present.
    Runtime::Current().Singleton<Cooldown>() = {};
}

void InterstitialAdTrigger::TrackCloseButtonOnEndGamePopupClicked() {
    // Read before the check for blocked ads, so the first cooldown starts even for a player who
    // has blocked them.
    const DateTime lastShown = Runtime::Current().Singleton<Cooldown>().lastShownAdDate;
    if (GameDataControl::Instance().BlockInterstitialAds())
        return OLog::Info("Not showing interstitial ad because the player has blocked them");

    const double elapsed = TotalSeconds(Clock::LocalNow() - lastShown);
    // With a cooldown of 60, an elapsed 59.9 is refused and exactly 60 passes.
    if (elapsed < static_cast<double>(RemoteValues::InterstitialCooldown.Get())) {
        OLog::Info(fmt::format(
            "Not showing interstitial ad because not enough time has passed since last show: {:.0f} s", elapsed));
    } else if (!AdsManager::Instance().ShowInterstitialAd()) {
        OLog::Info("Interstitial ad not ready to show");
    }
}

} // namespace Orvak::Velmora
