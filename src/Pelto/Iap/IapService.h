#pragma once

#include "Pelto/Iap/IIapPlugin.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto {

class IShopPlugin;

/// The SDK's store: a facade over the purchase and shop plug-ins that a game may supply. Without them the store is
/// empty, and its operations only report an unexpected state.
class IapService final {
public:
    IapService();

    Event<> OnInitialized;
    /// Raised with the product's id.
    Event<std::string> OnProductDelivered;

    IReadableData<Pelto::SubscriptionConfig> SubscriptionConfig() const { return _subscriptionConfig; }
    IReadableData<std::vector<PeltoProduct>> Products() const { return _products; }
    IReadableData<bool> HasGameVip() const { return _hasGameVip; }
    IReadableData<std::string> SubscriptionManagementUrl() const { return _subscriptionManagementUrl; }
    IReadableData<bool> CanRestorePurchases() const { return _canRestorePurchases; }
    bool HasCustomerInfo() const { return _iapPlugin->HasCustomerInfo(); }
    IShopPlugin& ShopPlugin() const { return *_shopPlugin; }
    /// Whether the game's catalogue lists a cube bundle. It is known from the start, before any price arrives; a game
    /// that sells none has no store to send a player who is short of cubes to.
    bool SellsCubes() const;

    // Each can be set once.
    void SetShopPlugin(std::shared_ptr<IShopPlugin> plugin);
    void SetIapPlugin(std::shared_ptr<IIapPlugin> plugin);

    void Initialize(const ProductProcessors& processors, const Pelto::SubscriptionConfig& config, bool canRestore);
    std::string GetPriceString(const std::string& productId) const { return _iapPlugin->GetPriceString(productId); }
    void InitiatePurchase(const std::string& productId) { _iapPlugin->InitiatePurchase(productId); }
    void RestorePurchases() { _iapPlugin->RestorePurchases(); }
    void RefreshSubscriptionStatus() { _iapPlugin->RefreshSubscriptionStatus(); }

    /// Takes the boot-up reply's list of products. Null is an empty catalogue; anything but records throws.
    void LoadConsumableProducts(const Dynamic& products);
    std::optional<ConsumableProduct> GetConsumableProductData(const std::string& productId) const;

private:
    std::shared_ptr<IShopPlugin> _shopPlugin;
    std::shared_ptr<IIapPlugin> _iapPlugin;
    Variable<Pelto::SubscriptionConfig> _subscriptionConfig;
    Variable<std::vector<PeltoProduct>> _products;
    Variable<bool> _hasGameVip;
    Variable<std::string> _subscriptionManagementUrl;
    Variable<bool> _canRestorePurchases;
    std::vector<ConsumableProduct> _consumableProducts;
    Connection _pluginInitialized;
    Connection _pluginDelivered;
    SubscriptionGroup _group;
};

} // namespace Orvak::Pelto
