/*
 * Declares the sandbox's `IStore`, whose purchases run as coroutines over the phone's sheets,
 * network and saved state.
 */
#pragma once

#include "Platform/Store.h"

#include <set>

namespace Orvak::Sandbox {

class Phone;

/// Sells "Data/Sandbox/Products.json" for nothing. The backend checks each purchase against the ledger's "storeSales".
class Store final : public Platform::IStore {
public:
    explicit Store(Phone& phone) : _phone(phone) {}

    Task<> Initialize(std::vector<std::string> consumableIds) override;
    std::optional<Platform::StoreProduct> FindProduct(const std::string& id) const override;
    // Nobody awaits the task; the outcome is reported through `Purchased` or `PurchaseFailed`.
    void InitiatePurchase(const std::string& id) override { Purchase(id); }
    void ConfirmPendingPurchase(const std::string& id) override;

private:
    Task<> Purchase(std::string id);
    [[nodiscard]] std::optional<Platform::PurchaseFailureReason> Obstacle(const std::string& id) const;
    void RecordSale(const std::string& id);

    Phone& _phone;
    // The ids from the latest `Initialize`. While it is empty, `Obstacle` answers
    // `PurchasingUnavailable`.
    std::set<std::string> _registered;
};

} // namespace Orvak::Sandbox
