#include "Pelto/Iap/IapService.h"

#include "Pelto/Iap/NullPlugins.h"

#include <algorithm>

namespace Orvak::Pelto {

namespace {

// The subscription refers to `copy`, so it must end before that variable does. The class declares
// _group last, which makes it the first member destroyed.
template <class T>
Subscription Mirror(const IObservable<T>& source, Variable<T>& copy) {
    return source.Subscribe([&copy](const T& value) { copy.SetValue(value); });
}

template <class NullPlugin, class Plugin>
bool MayReplace(const std::shared_ptr<Plugin>& current, const std::shared_ptr<Plugin>& offered) {
    const bool allowed = offered && dynamic_cast<const NullPlugin*>(current.get());
    PeltoAnalytics::Assert(allowed);
    return allowed;
}

} // namespace

IapService::IapService()
    : _shopPlugin(std::make_shared<NullShopPlugin>()), _iapPlugin(std::make_shared<NullIapPlugin>()) {}

void IapService::SetShopPlugin(std::shared_ptr<IShopPlugin> plugin) {
    if (MayReplace<NullShopPlugin>(_shopPlugin, plugin)) _shopPlugin = std::move(plugin);
}

void IapService::SetIapPlugin(std::shared_ptr<IIapPlugin> plugin) {
    if (!MayReplace<NullIapPlugin>(_iapPlugin, plugin)) return;
    _iapPlugin = std::move(plugin);
    Mirror(_iapPlugin->Products(), _products).AddTo(_group);
    Mirror(_iapPlugin->HasGameVip(), _hasGameVip).AddTo(_group);
    Mirror(_iapPlugin->SubscriptionManagementUrl(), _subscriptionManagementUrl).AddTo(_group);
    // Connected before Initialize reaches this plug-in, so one that finishes at once is still
    // heard.
    _pluginInitialized = _iapPlugin->OnInitializedCallback.Connect([this] { OnInitialized(); });
    _pluginDelivered = _iapPlugin->OnProductDeliveredCallback.Connect(
        [this](const std::string& productId) { OnProductDelivered(productId); });
}

void IapService::Initialize(
    const ProductProcessors& processors, const Pelto::SubscriptionConfig& config, bool canRestore) {
    _subscriptionConfig.SetValue(config);
    _canRestorePurchases.SetValue(canRestore);
    _iapPlugin->Initialize(processors, config);
}

void IapService::LoadConsumableProducts(const Dynamic& products) {
    // The records are read in full before the old list is cleared, so a throw leaves the catalogue
    // as it was.
    const auto records = products.IsNull() ? std::vector<DataObject>() : DataObject::CreateFromList(products);
    _consumableProducts.clear();
    for (const DataObject& record : records) _consumableProducts.push_back({record});
}

bool IapService::SellsCubes() const {
    return std::ranges::any_of(_shopPlugin->StoreConsumableItems(), [this](const std::string& productId) {
        // Null metadata casts to null and so counts as no bundle.
        return dynamic_cast<const IShopPlugin::CubeBundleMetadata*>(_shopPlugin->DisplayMetadata(productId).get());
    });
}

std::optional<ConsumableProduct> IapService::GetConsumableProductData(const std::string& productId) const {
    // With duplicate ids the first entry wins.
    for (const ConsumableProduct& product : _consumableProducts) {
        if (product.ProductId() == productId) return product;
    }
    return std::nullopt;
}

} // namespace Orvak::Pelto
