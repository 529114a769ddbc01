#pragma once

#include "Base/Dynamic.h"
#include "Base/Event.h"

namespace Orvak::Platform {
struct StoreProduct;
}

namespace Orvak::Velmora {

/// Tells the attribution service of events, purchases and what ads have paid.
class AttributionAnalytics final {
public:
    AttributionAnalytics();
    /// The first use starts the tracking under the player's id, so it must come after the sign-in.
    static AttributionAnalytics& Instance();

    /// `args` is a record, or null for none.
    void LogEvent(const std::string& eventName, const Dynamic& args = {}) const;
    void TrackPurchase(const Platform::StoreProduct& product) const;

private:
    Connection _rewardedRevenue;
    Connection _interstitialRevenue;
};

} // namespace Orvak::Velmora
