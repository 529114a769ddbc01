/*
 * Plays an app store on top of the seeded product list: a purchase becomes a sheet, and a sale
 * becomes a ledger entry and a receipt on the device. The stored receipt is what marks a purchase
 * as pending. While it exists, `FindProduct` returns it, `Obstacle` refuses to sell that product
 * again and `Initialize` announces it anew; `ConfirmPendingPurchase` removes it.
 */
#include "Sandbox/Device/Store.h"

#include "Base/Ids.h"
#include "Base/Json.h"
#include "Base/Runtime.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Network.h"
#include "Sandbox/Device/Phone.h"

namespace Orvak::Sandbox {

using namespace Platform;

namespace {

std::string ReceiptPath(const std::string& productId) {
    return "pendingReceipts/" + productId;
}

/// A store's receipt is JSON text within JSON text within JSON text.
std::string Receipt(const DynamicMap& purchase) {
    const std::string payload = Json::Write(DynamicMap{{"json", Json::Write(purchase)}, {"signature", "sandbox"}});
    return Json::Write(DynamicMap{{"Store", "Sandbox"}, {"TransactionId", purchase["orderId"]}, {"Payload", payload}});
}

} // namespace

Task<> Store::Initialize(std::vector<std::string> consumableIds) {
    co_await Yield();
    _registered = {consumableIds.begin(), consumableIds.end()};
    // The caller learns that the store is ready before it is told of earlier purchases.
    Runtime::Current().Post([this] {
        // Loops over a copy, so a change to `_registered` while `Purchased` is being handled
        // cannot upset the iteration.
        for (const std::string& id : std::set(_registered))
            if (const auto product = FindProduct(id); product && !product->receipt.empty()) Purchased(*product);
    });
}

std::optional<StoreProduct> Store::FindProduct(const std::string& id) const {
    // An id that was not registered ends like one that the seed lacks: as a null entry, and so as
    // no product.
    const Dynamic entry = _registered.contains(id) ? SeedEntry("Products", "productId", id) : Dynamic();
    if (entry.IsNull()) return std::nullopt;
    const double price = entry.At("price").AsDouble();
    return StoreProduct{
        .id = id,
        .title = entry.At("title").AsString(),
        .localizedPrice = fmt::format("${:.2f}", price),
        .price = price,
        .currency = "USD",
        .receipt = _phone.backend.state.device.Get(ReceiptPath(id)).StringOr(),
    };
}

void Store::ConfirmPendingPurchase(const std::string& id) {
    if (Tree::IsKey(id)) _phone.backend.state.device.Remove(ReceiptPath(id));
}

Task<> Store::Purchase(std::string id) {
    co_await Yield();
    // A failure has to name a product even if the id is unknown, so a bare one with just the id
    // takes its place.
    const StoreProduct product = FindProduct(id).value_or(StoreProduct{.id = id});
    if (const auto obstacle = Obstacle(id)) co_return PurchaseFailed(product, *obstacle);

    const auto choice = co_await _phone.sheets.Ask({
        .app = "Store",
        .title = product.title,
        .text = "This is a test purchase. Nobody is charged.",
        .quote = product.localizedPrice,
        .choices = {{"Buy"}, {"Decline payment"}},
    });
    // The game hears the outcome once it is in front again.
    co_await Yield();
    if (!choice) co_return PurchaseFailed(product, PurchaseFailureReason::UserCancelled);
    // The answer is an index into the choices above: 0 is "Buy", 1 is "Decline payment".
    if (*choice != 0) co_return PurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
    // Checked again, as things may have changed while the sheet was open. Two purchases of one
    // product can both pass the first check and queue their sheets; once the first is bought, its
    // receipt stops the second here.
    if (const auto obstacle = Obstacle(id)) co_return PurchaseFailed(product, *obstacle);
    RecordSale(id);
    Purchased(FindProduct(id).value());
}

std::optional<PurchaseFailureReason> Store::Obstacle(const std::string& id) const {
    const auto product = FindProduct(id);
    // Comes before the product check: with nothing registered `product` is empty too, and the
    // answer would be `ProductUnavailable`.
    if (_registered.empty()) return PurchaseFailureReason::PurchasingUnavailable;
    if (!product) return PurchaseFailureReason::ProductUnavailable;
    if (!product->receipt.empty()) return PurchaseFailureReason::ExistingPurchasePending;
    if (!_phone.network.IsUp()) return PurchaseFailureReason::Unknown;
    return std::nullopt;
}

void Store::RecordSale(const std::string& id) {
    State& state = _phone.backend.state;
    const std::string token = Ids::Guid();
    // One transaction, so the device never keeps a receipt whose token is missing from the ledger.
    state.Transact([&] {
        state.ledger.Set("storeSales/" + token, id);
        state.device.Set(ReceiptPath(id), Receipt({
                                              {"orderId", state.NewId("order")},
                                              {"packageName", _phone.AppIdentifier()},
                                              {"productId", id},
                                              {"purchaseTime", Backend::Now()},
                                              {"purchaseToken", token},
                                          }));
    });
}

} // namespace Orvak::Sandbox
