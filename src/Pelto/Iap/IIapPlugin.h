#pragma once

#include "Base/Event.h"
#include "Pelto/Iap/Products.h"
#include "Pelto/Reactive/Observable.h"

#include <map>

namespace Orvak::Pelto {

namespace Account {
class AccountData;
}

/// Gives the player what a product stands for.
using ProductProcessor = std::function<void(Account::AccountData& account, const std::string& productId)>;
using ProductProcessors = std::map<std::string, ProductProcessor>;

/// The game's way of selling the SDK's products through the platform's store.
class IIapPlugin {
public:
    virtual ~IIapPlugin() = default;

    Event<> OnInitializedCallback;
    /// Raised with the product's id.
    Event<std::string> OnProductDeliveredCallback;

    virtual IReadableData<bool> HasGameVip() const = 0;
    virtual IReadableData<std::string> SubscriptionManagementUrl() const = 0;
    virtual IReadableData<std::vector<PeltoProduct>> Products() const = 0;
    /// Whether the store has said what the player owns.
    virtual bool HasCustomerInfo() const = 0;

    virtual void Initialize(const ProductProcessors& processors, const SubscriptionConfig& subscriptionConfig) = 0;
    virtual std::string GetPriceString(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
    virtual void RefreshSubscriptionStatus() = 0;
};

} // namespace Orvak::Pelto
