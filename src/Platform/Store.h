#pragma once

#include "Base/Event.h"
#include "Base/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Orvak::Platform {

struct StoreProduct {
    std::string id;
    std::string title;
    std::string localizedPrice;
    double price = 0;
    std::string currency;
    std::string receipt; ///< Empty unless a purchase of it is pending.
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// The enumerator's name, or the number for a value that has none.
std::string ToString(PurchaseFailureReason reason);

/// The platform's store for consumables. Every event is raised later than the call that causes it.
class IStore {
public:
    virtual ~IStore() = default;

    /// The product was paid for. It stays pending, and is reported again after each `Initialize`, until confirmed.
    Event<StoreProduct> Purchased;
    Event<StoreProduct, PurchaseFailureReason> PurchaseFailed;

    /// Registers the products and connects. The task fails when the store cannot be reached.
    virtual Task<> Initialize(std::vector<std::string> consumableIds) = 0;
    /// Nothing before the store is initialised, or for an id that it does not sell.
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const std::string& id) = 0;
};

} // namespace Orvak::Platform
