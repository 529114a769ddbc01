#pragma once

#include "Pelto/Core/DataObject.h"

namespace Orvak::Pelto {

/// A product as the purchase plug-in reports it.
struct PeltoProduct {
    enum class ProductType { Consumable, NonConsumable, Subscription };

    std::string productId;
    std::string localizedPriceString;
    float price = 0;
    ProductType type = ProductType::Consumable;
};

struct SubscriptionConfig {
    std::string weeklyProductId;
    std::string monthlyProductId;
    std::string yearlyProductId;
    std::vector<std::string> subscriptionProducts;
};

/// One entry of the boot-up reply's catalogue.
struct ConsumableProduct {
    std::string ProductId() const { return data.OptionalString("productId").value_or(""); }

    DataObject data;
};

/// A catalogue entry seen as a bundle of cubes.
struct ConsumableCubesProduct {
    std::string ProductId() const { return product.ProductId(); }
    std::int64_t Cubes() const { return product.data.OptionalLong("cubes").value_or(0); }
    std::int64_t FirstPurchaseBonusCubes() const {
        return product.data.OptionalLong("firstPurchaseBonusCubes").value_or(0);
    }

    ConsumableProduct product;
};

} // namespace Orvak::Pelto
