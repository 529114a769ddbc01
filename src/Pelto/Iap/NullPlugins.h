#pragma once

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Iap/IIapPlugin.h"
#include "Pelto/Shop/IShopPlugin.h"

namespace Orvak::Pelto {

/// Stands in until the game sets a purchase plug-in: it sells nothing, and reports every attempt.
class NullIapPlugin final : public IIapPlugin {
public:
    IReadableData<bool> HasGameVip() const override { return Observable::Just(false); }
    IReadableData<std::string> SubscriptionManagementUrl() const override { return Observable::Just(""); }
    IReadableData<std::vector<PeltoProduct>> Products() const override {
        return Observable::Just(std::vector<PeltoProduct>());
    }
    bool HasCustomerInfo() const override { return false; }

    void Initialize(const ProductProcessors&, const SubscriptionConfig&) override {
        PeltoAnalytics::ReportUnexpectedState();
    }
    void InitiatePurchase(const std::string&) override { PeltoAnalytics::ReportUnexpectedState(); }
    void RestorePurchases() override { PeltoAnalytics::ReportUnexpectedState(); }
    void RefreshSubscriptionStatus() override { PeltoAnalytics::ReportUnexpectedState(); }

    std::string GetPriceString(const std::string&) const override {
        PeltoAnalytics::ReportUnexpectedState("Trying to get subscription price");
        // The signature demands some text, so the same one is returned for every product id.
        return "$0.99";
    }
};

/// Stands in until the game sets a shop plug-in.
class NullShopPlugin final : public IShopPlugin {
public:
    // With no items to look at, SellsCubes is false without asking for metadata.
    std::vector<std::string> StoreConsumableItems() const override { return {}; }
    std::vector<std::string> StoreOneTimeOffers() const override { return {}; }
    std::shared_ptr<const ProductMetadata> DisplayMetadata(const std::string&) const override { return nullptr; }
    Engine::Sprite SpriteAsset(const std::string&) const override { return {}; }
};

} // namespace Orvak::Pelto
