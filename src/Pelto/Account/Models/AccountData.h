#pragma once

#include "Pelto/Core/DataObject.h"

/// Views over the account record. They share its map, so a write through one shows in the record.
namespace Orvak::Pelto::Account {

/// A paid product that the server holds for the game to hand out.
class ProductData final {
public:
    explicit ProductData(DataObject data) : _data(std::move(data)) {}

    [[nodiscard]] std::string ProductId() const { return _data.OptionalString("productId").value_or(""); }
    [[nodiscard]] int HardCurrency() const { return _data.OptionalInt("hardCurrency").value_or(0); }

private:
    DataObject _data;
};

class ProductsToProcessData final {
public:
    explicit ProductsToProcessData(DataObject data) : _data(std::move(data)) {}

    [[nodiscard]] std::vector<std::string> Keys() const { return _data.Keys(); }
    [[nodiscard]] std::optional<ProductData> OptionalProduct(std::string_view key) const;
    bool Remove(std::string_view key) { return _data.Remove(key); }

private:
    DataObject _data;
};

struct WatchedAdData {
    /// Reports every missing field.
    explicit WatchedAdData(const DataObject& data);

    std::string adId;
    std::string placementId;
    std::int64_t watchDate; ///< Unix milliseconds.
};

struct PurchasedProductData {
    explicit PurchasedProductData(const IDataObject& data);

    std::string ProductId;
    std::optional<std::int64_t> PurchasedAt;
};

class PurchasedProductsData final {
public:
    PurchasedProductsData() = default;
    explicit PurchasedProductsData(IDataObject&& data);

    [[nodiscard]] bool ContainsProductWithId(std::string_view id) const;
    [[nodiscard]] std::optional<std::int64_t> LastPurchaseTimestampForProductWithId(std::string_view id) const;
    [[nodiscard]] std::vector<std::string> GetProductIds() const;

private:
    std::vector<PurchasedProductData> _products;
};

/// Changes to it reach the database only inside an account transaction.
class BankData final {
public:
    explicit BankData(DataObject data);

    [[nodiscard]] int HardCurrency() const;
    void SetHardCurrency(int amount);
    /// US dollars.
    [[nodiscard]] double CumulativeAdRevenue() const;
    /// Unix milliseconds.
    [[nodiscard]] std::optional<std::int64_t> CreatedAt() const;

    [[nodiscard]] ProductsToProcessData& ProductsToProcess() { return _productsToProcess; }
    [[nodiscard]] const ProductsToProcessData& ProductsToProcess() const { return _productsToProcess; }
    [[nodiscard]] const std::vector<WatchedAdData>& WatchedAds() const { return _watchedAds; }
    [[nodiscard]] const PurchasedProductsData& PurchasedProducts() const { return _purchasedProducts; }

private:
    DataObject _data;
    ProductsToProcessData _productsToProcess;
    std::vector<WatchedAdData> _watchedAds;
    PurchasedProductsData _purchasedProducts;
};

class AccountData final {
public:
    /// Inserts the records that a write needs where they are missing. Throws if one of them is no record.
    explicit AccountData(DataObject data = {});

    [[nodiscard]] BankData& Bank() { return _bank; }
    [[nodiscard]] const BankData& Bank() const { return _bank; }
    [[nodiscard]] DataObject SaveDataObject() const { return _save; }
    [[nodiscard]] const DynamicMap& RawData() const { return _data.RawDictionary(); }

private:
    DataObject _data;
    BankData _bank;
    DataObject _save;
};

/// The purchases are read once, so a copy of them is a snapshot.
using PurchasedProductsSnapshot = PurchasedProductsData;

struct BankSnapshot {
    BankSnapshot() = default;
    explicit BankSnapshot(const BankData& bank)
        : HardCurrency(bank.HardCurrency()), PurchasedProducts(bank.PurchasedProducts()) {}

    int HardCurrency = 0;
    PurchasedProductsSnapshot PurchasedProducts;
};

/// What observers hear of the account. Later changes to the record do not show in it.
struct AccountSnapshot {
    AccountSnapshot() = default;
    explicit AccountSnapshot(const AccountData& account) : Bank(account.Bank()) {}

    BankSnapshot Bank;
};

} // namespace Orvak::Pelto::Account
