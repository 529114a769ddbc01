/*
 * Sells cube bundles and memberships to the SDK through two plug-ins: one describes the bundles,
 * the other talks to the sandbox's store. Initializing the latter subscribes to purchases and then
 * loads the products, after which it publishes them and reports that it is ready. A purchase
 * either extends to a membership date on the device or goes to the SDK's shop service, and is then
 * confirmed. The installer sets both plug-ins before it initializes the service that uses them.
 */
#include "support/SampleHost/SampleStore.h"

#include "Engine/Resources/Preferences.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Shop/IShopPlugin.h"
#include "Pelto/Shop/ShopService.h"
#include "Sandbox/World.h"

namespace Orvak::Testing {
namespace {

using namespace Pelto;

constexpr const char* MembershipEnd = "membership/expiresAt";
// A preference of the installation, kept apart from the membership on the device. Only its
// presence counts, not its value.
constexpr const char* KnowsMembership = "sampleHostKnowsMembership";

struct Bundle {
    const char* productId;
    const char* iconName;
};

constexpr Bundle Bundles[] = {
    {"cubes.handful", "Handful"},
    {"cubes.stack", "Stack"},
    {"cubes.pile", "Pile"},
    {"cubes.mountain", "Mountain"},
};

std::vector<std::string> BundleIds() {
    std::vector<std::string> ids;
    for (const Bundle& bundle : Bundles) ids.emplace_back(bundle.productId);
    return ids;
}

class SampleShopPlugin final : public IShopPlugin {
public:
    std::vector<std::string> StoreConsumableItems() const override { return BundleIds(); }
    std::vector<std::string> StoreOneTimeOffers() const override { return {}; }

    std::shared_ptr<const ProductMetadata> DisplayMetadata(const std::string& productId) const override {
        const Bundle* bundle = std::ranges::find(Bundles, productId, &Bundle::productId);
        // Membership plans are not in the table, so they have no metadata here and callers get
        // null for them.
        if (bundle == std::end(Bundles)) return nullptr;
        auto metadata = std::make_shared<CubeBundleMetadata>();
        metadata->iconName = bundle->iconName;
        return metadata;
    }

    Engine::Sprite SpriteAsset(const std::string& spriteName) const override {
        return Engine::Sprite::Load("Images/SampleHost/" + spriteName);
    }
};

class SampleIapPlugin final : public IIapPlugin {
public:
    IReadableData<bool> HasGameVip() const override { return _hasGameVip; }
    IReadableData<std::vector<PeltoProduct>> Products() const override { return _products; }
    bool HasCustomerInfo() const override { return _hasCustomerInfo; }

    IReadableData<std::string> SubscriptionManagementUrl() const override {
        return Observable::Just("https://store.example/subscriptions");
    }

    void Initialize(const ProductProcessors&, const SubscriptionConfig& config) override {
        // Purchases are listened for before the store connects, so one reported while Connect is
        // waiting is still delivered.
        _store.Purchased.Add([this](const Platform::StoreProduct& product) { Deliver(product); });
        Connect(config.subscriptionProducts);
    }

    std::string GetPriceString(const std::string& productId) const override {
        // A product that the store does not know gets the price text of a default product instead
        // of an exception.
        return _store.FindProduct(productId).value_or(Platform::StoreProduct()).localizedPrice;
    }

    void InitiatePurchase(const std::string& productId) override { _store.InitiatePurchase(productId); }

    void RestorePurchases() override {
        Engine::Preferences::Current().SetInt(KnowsMembership, 1);
        RefreshSubscriptionStatus();
    }

    void RefreshSubscriptionStatus() override {
        const bool isKnown = Engine::Preferences::Current().HasKey(KnowsMembership);
        // Both must hold: the installation knows of the membership, and its end is later than the
        // backend's present. An end equal to now counts as expired.
        _hasGameVip.SetValue(isKnown && Device().Get(MembershipEnd).Int64Or() > Sandbox::Backend::Now());
    }

private:
    static Sandbox::Tree& Device() { return Sandbox::World::Current().state.device; }
    static int DaysOf(const std::string& id) {
        return Sandbox::SeedEntry("Products", "productId", id)["vipDays"].IntOr();
    }

    // The ids are a copy, because the coroutine uses them after the wait, when the configuration
    // they came from may be gone. The three plans come first and the four bundles after them.
    Task<> Connect(std::vector<std::string> ids) {
        std::ranges::copy(BundleIds(), std::back_inserter(ids));
        co_await _store.Initialize(ids);

        std::vector<PeltoProduct> products;
        for (const std::string& id : ids) {
            using enum PeltoProduct::ProductType;
            // Every id asked for must be in the store's catalogue, since `value` throws for a
            // missing one and the steps that follow would not run.
            const Platform::StoreProduct sold = _store.FindProduct(id).value();
            const auto type = DaysOf(id) > 0 ? Subscription : Consumable;
            products.push_back({id, sold.localizedPrice, static_cast<float>(sold.price), type});
        }
        _products.SetValue(std::move(products));
        RefreshSubscriptionStatus();
        // The products, the membership and this flag are all set before the callback, so whoever
        // it tells can read them at once.
        _hasCustomerInfo = true;
        OnInitializedCallback();
    }

    Task<> Deliver(Platform::StoreProduct product) {
        if (const int days = DaysOf(product.id); days > 0) {
            // The new end counts from now and replaces the old one: a plan of 7 days ends 7 days
            // after the purchase, whatever was left before.
            Device().Set(MembershipEnd, ToUnixMilliseconds(Clock::UtcNow() + std::chrono::days(days)));
            // Buying takes the same path as restoring: it marks the membership as known to this
            // installation, then works out its status from the new end.
            RestorePurchases();
        } else {
            // Like any host, it hands the boost that the purchase bought to the SDK, which may thank the booster.
            PeltoSDK& sdk = PeltoSDK::Instance();
            const auto reply = co_await sdk.ShopService().DeliverProduct(product.id, product.receipt);
            if (reply && reply->boost) sdk.BoostPurchaseMade(reply->eventId, *reply->boost);
        }
        // Confirmed only after the delivery, so if that throws, neither this nor the callback
        // runs.
        _store.ConfirmPendingPurchase(product.id);
        OnProductDeliveredCallback(product.id);
    }

    /// A connection of its own, since the game's shop takes every purchase that the platform's one reports.
    Sandbox::Store _store{Sandbox::World::Current().phone};
    Variable<bool> _hasGameVip;
    Variable<std::vector<PeltoProduct>> _products;
    bool _hasCustomerInfo = false;
};

} // namespace

void InstallSampleStore() {
    IapService& iap = PeltoSDK::Instance().IapService();
    iap.SetShopPlugin(std::make_shared<SampleShopPlugin>());
    iap.SetIapPlugin(std::make_shared<SampleIapPlugin>());
    iap.Initialize({}, {"vip.weekly", "vip.monthly", "vip.yearly", {"vip.weekly", "vip.monthly", "vip.yearly"}}, true);
}

} // namespace Orvak::Testing
