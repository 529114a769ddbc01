/*
 * Takes a purchase from the platform's store to the player's save in two jobs. The first has the
 * backend deliver it and then confirms it with the store. The second starts when Update finds the
 * product waiting in the bank, and its transaction adds coins and boosters and removes the entry.
 * The static functions look the manager up in the current scene and do without it if there is
 * none.
 */
#include "Game/Shop/PurchaseManager.h"

#include "Engine/Scene/Scene.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Analytics/AttributionAnalytics.h"
#include "Game/Save/GameData.h"
#include "Game/Shop/Products.h"
#include "Game/Shop/ShopPopup.h"
#include "Game/Tessarin/Popups/AlertPopup.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Shop/ShopService.h"
#include "Platform/Services.h"

namespace Orvak::Velmora {
namespace {

using Pelto::PeltoSDK;
using Platform::PurchaseFailureReason;
using Platform::StoreProduct;

// The outcome can arrive after the player has closed the shop, and then the text is dropped.
void AlertOverShop(std::string text) {
    const auto* screen = Tessarin::BaseScreen::Current();
    if (screen && screen->FindPopup<ShopPopup>()) Tessarin::AlertPopup::Show(std::move(text));
}

Task<> DeliverPurchase(StoreProduct product) {
    PeltoSDK& sdk = PeltoSDK::Instance();
    const auto reply = co_await sdk.ShopService().DeliverProduct(product.id, product.receipt);
    if (reply && reply->boost) sdk.BoostPurchaseMade(reply->eventId, *reply->boost);
    // Has to stay behind the delivery. If that throws, the coroutine ends before this line and the
    // purchase remains pending with the store.
    Platform::Current().store.ConfirmPendingPurchase(product.id);
    AttributionAnalytics::Instance().TrackPurchase(product);
}

/// Queued, because the store hands over a purchase that is still pending while the start's own jobs run.
void ProcessPurchase(const StoreProduct& product) {
    // The job takes a copy, because it may start after the store's own object is gone.
    PeltoSDK::Instance().JobRunner().Schedule("deliver_purchase", [product] { return DeliverPurchase(product); });
}

void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    AnalyticsManager::LogPurchaseFailed(product, reason);
    AlertOverShop(PurchaseManager::GetPurchaseFailureReasonString(reason));
}

// A key that is not there counts as 0, so adding 3 boosters gives 3 the first time and 6 the next.
void AddTo(Pelto::DataObject record, std::string_view key, int amount) {
    record.SetInt(key, record.OptionalInt(key).value_or(0) + amount);
}

// The starting offer adds 2000 coins and 3 of each booster type. A gem pack has neither, so it
// leaves the save as it is.
void HandOut(const Product& product, Pelto::DataObject save) {
    if (product.coins > 0) AddTo(save, GameData::Keys::NumCoins, product.coins);
    if (product.boosters == 0) return;
    for (const std::string_view type : Tessarin::PurchasableBoosterBubbleType::Values)
        AddTo(save.ChildOrCreateEmpty(GameData::Keys::Boosters), type, product.boosters);
}

// Both parameters are copies, since the coroutine outlives the call that starts it. The entry is
// tested and removed in the same transaction that hands out its contents, so a repeat finds no
// entry and adds nothing.
Task<> ProcessPurchasedProduct(std::string key, Product product) {
    co_await PeltoSDK::Instance().CloudAccount().RunTransaction([key, product](Pelto::Account::AccountData& account) {
        if (!account.Bank().ProductsToProcess().OptionalProduct(key)) return false;
        HandOut(product, account.SaveDataObject());
        return account.Bank().ProductsToProcess().Remove(key);
    });
    AnalyticsManager::LogShopAction({
        .GemsEarned = product.gems,
        .BundleName = std::string(product.id),
        .CoinsEarned = product.coins,
        .Boosters = product.boosters,
    });
    AlertOverShop("Thanks for your purchase!");
}

} // namespace

PurchaseManager* PurchaseManager::Instance() {
    return Engine::Scene::Current().Find<PurchaseManager>();
}

// The handlers are connected before the store is initialized, so that a purchase it hands over
// while starting is not missed.
void PurchaseManager::OnCreated() {
    Owner().KeepAcrossScenes();
    _purchased = Platform::Current().store.Purchased.Connect(&ProcessPurchase);
    _purchaseFailed = Platform::Current().store.PurchaseFailed.Connect(&OnPurchaseFailed);
    StartRoutine(InitializeStore());
}

Task<> PurchaseManager::InitializeStore() {
    std::vector ids{std::string(Products::StartingOffer.id)};
    for (const Product& pack : Products::GemPacks) ids.emplace_back(pack.id);
    // Tried once per manager. After a failure prices stay at "..." and InitiatePurchase gets no
    // further than its log entry.
    try {
        co_await Platform::Current().store.Initialize(ids);
        _initialized = true;
    } catch (const std::exception& error) {
        Pelto::OLog::Warning(fmt::format("The store is not available: {}", error.what()));
    }
}

void PurchaseManager::Update() {
    PeltoSDK& sdk = PeltoSDK::Instance();
    // Must come before a key is marked as started below: Run refuses while another job runs, and
    // the marked key would then be passed over for the rest of the run.
    if (sdk.JobRunner().IsBusy()) return;
    const auto& waiting = sdk.CloudAccount().LocalData().Bank().ProductsToProcess();
    for (const std::string& key : waiting.Keys()) {
        // An entry that cannot be read is passed over, as one of an unknown product is, and reported once.
        const Product* product = _entryReadings[key]([&] {
            const auto entry = waiting.OptionalProduct(key);
            return entry ? Products::Find(entry->ProductId()) : nullptr;
        }).value_or(nullptr);
        // The product is tested first, so an entry that cannot be read yet is not marked and can
        // still be processed later. The insert fails for a key that was started before.
        if (!product || !_productProcessingStarted.insert(key).second) continue;
        // The key is copied into the job. The product pointer can be kept, as it points into the
        // constant product tables.
        sdk.JobRunner().Run("process_purchased_product", [=] { return ProcessPurchasedProduct(key, *product); });
        // One job at a time; further entries wait until the runner is free again.
        return;
    }
}

void PurchaseManager::InitiatePurchase(std::string_view productId) {
    const PurchaseManager* manager = Instance();
    if (!manager) return;
    // Logged before the store's state is tested, so an attempt counts even if the store never
    // became available.
    AnalyticsManager::LogInitiatePurchase(productId);
    if (manager->_initialized) Platform::Current().store.InitiatePurchase(std::string(productId));
}

std::optional<StoreProduct> PurchaseManager::GetProduct(std::string_view productId) const {
    return _initialized ? Platform::Current().store.FindProduct(std::string(productId)) : std::nullopt;
}

std::string PurchaseManager::GetPrice(std::string_view productId) {
    const PurchaseManager* manager = Instance();
    const auto product = manager ? manager->GetProduct(productId) : std::nullopt;
    return product && !product->localizedPrice.empty() ? product->localizedPrice : "...";
}

std::string PurchaseManager::GetPurchaseFailureReasonString(PurchaseFailureReason reason) {
    using enum PurchaseFailureReason;
    // Without a default case, the compiler can warn when a new reason is not handled. The return
    // below serves values outside the enumeration.
    switch (reason) {
    case PurchasingUnavailable: return "Purchasing is not available.";
    case ExistingPurchasePending: return "Existing purchase pending.";
    case ProductUnavailable: return "Product is not available.";
    case SignatureInvalid: return "Signature validation failed.";
    case UserCancelled: return "Purchase cancelled.";
    case PaymentDeclined: return "Payment was declined.";
    case DuplicateTransaction: return "Transaction already processed.";
    case Unknown: return "Cannot connect to the Google server, please check your internet connection.";
    }
    return "Unknown error.";
}

} // namespace Orvak::Velmora
