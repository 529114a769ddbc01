/*
 * Passes events, purchases and ad revenue on to the platform's attribution service. The
 * singleton's constructor sets the user and resumes tracking, then subscribes to the revenue of
 * both ad formats, which from then on is reported without further calls.
 */
#include "Game/Analytics/AttributionAnalytics.h"

#include "Base/Runtime.h"
#include "Pelto/PeltoSDK.h"
#include "Platform/AdMediation.h"
#include "Platform/Attribution.h"
#include "Platform/Services.h"

namespace Orvak::Velmora {
namespace {

// One handler serves both formats, and the record sent does not say which of them paid.
void TrackAdRevenuePaidEvent(const Platform::AdInfo& ad) {
    Platform::Current().attribution.TrackAdRevenue({
        .platform = Platform::Current().ads.FullName(),
        .currency = "USD",
        .revenue = ad.revenue,
        .adUnitId = ad.adUnitId,
        .networkName = ad.networkName,
        .placement = ad.placement,
    });
}

} // namespace

AttributionAnalytics::AttributionAnalytics() {
    const Platform::Services& platform = Platform::Current();
    // Set before tracking resumes, so what is tracked from there on comes after the id.
    platform.attribution.SetCustomUserId(Pelto::PeltoSDK::Instance().UserId());
    platform.attribution.ResumeTracking();
    _rewardedRevenue = platform.ads.Rewarded().RevenuePaid.Connect(TrackAdRevenuePaidEvent);
    _interstitialRevenue = platform.ads.Interstitial().RevenuePaid.Connect(TrackAdRevenuePaidEvent);
}

// The subscriptions are made on the first call, so revenue paid before it is not reported.
AttributionAnalytics& AttributionAnalytics::Instance() {
    return Runtime::Current().Singleton<AttributionAnalytics>();
}

void AttributionAnalytics::LogEvent(const std::string& eventName, const Dynamic& args) const {
    Platform::Current().attribution.TrackEvent(eventName, args);
}

void AttributionAnalytics::TrackPurchase(const Platform::StoreProduct& product) const {
    Platform::Current().attribution.TrackPurchase(product, false);
}

} // namespace Orvak::Velmora
