#pragma once

#include "Engine/Scene/Component.h"
#include "Pelto/Analytics/RepeatedReading.h"
#include "Platform/Store.h"

#include <map>
#include <set>

namespace Orvak::Velmora {

/// The one object that talks to the platform's store. It lives across scenes.
///
/// A purchase stays pending with the store until the backend has delivered it, and then waits in the bank until the
/// transaction that hands it out. The app can stop at any point between, and neither lose nor double it.
class PurchaseManager final : public Engine::Component {
public:
    /// Null until the home screen has made it.
    static PurchaseManager* Instance();

    static void InitiatePurchase(std::string_view productId);
    /// "..." while the store has not told it.
    static std::string GetPrice(std::string_view productId);
    static std::string GetPurchaseFailureReasonString(Platform::PurchaseFailureReason reason);

    [[nodiscard]] std::optional<Platform::StoreProduct> GetProduct(std::string_view productId) const;

private:
    void OnCreated() override;
    void Update() override;
    Task<> InitializeStore();

    bool _initialized = false;
    /// A key whose job failed is not tried again in this run.
    std::set<std::string> _productProcessingStarted;
    /// Looked at on every frame, so each reports once while it cannot be read.
    std::map<std::string, Pelto::RepeatedReading, std::less<>> _entryReadings;
    Connection _purchased;
    Connection _purchaseFailed;
};

} // namespace Orvak::Velmora
