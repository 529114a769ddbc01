#pragma once

#include "Base/Dynamic.h"

#include <string>

namespace Orvak::Platform {

struct StoreProduct;

struct AdRevenue {
    std::string platform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
    std::string networkName;
    std::string placement;
};

/// Tells the marketing service which installs pay off. Fire and forget.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetCustomUserId(const std::string& userId) = 0;
    /// Nothing is tracked before this call.
    virtual void ResumeTracking() = 0;
    /// `attributes` is a record, or null for none.
    virtual void TrackEvent(const std::string& name, const Dynamic& attributes) = 0;
    virtual void TrackPurchase(const StoreProduct& product, bool isRestored) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace Orvak::Platform
