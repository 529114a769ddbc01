/*
 * Gives the raw account record typed access. Some parts are live views that write into the shared
 * map, while watched ads and purchases are read once, at construction, and do not follow later
 * changes. AccountData builds the bank from its own record, and the bank builds its parts in the
 * same way.
 */
#include "Pelto/Account/Models/AccountData.h"

#include <algorithm>

namespace Orvak::Pelto::Account {
namespace {

constexpr std::string_view HardCurrencyKey = "hardCurrency";

std::vector<WatchedAdData> ReadWatchedAds(const DataObject& ads) {
    std::vector<WatchedAdData> watched;
    // The entries' keys are dropped; only their values matter here.
    for (const auto& [key, value] : ads.RawDictionary()) watched.emplace_back(DataObject(value));
    return watched;
}

} // namespace

std::optional<ProductData> ProductsToProcessData::OptionalProduct(std::string_view key) const {
    const auto child = _data.OptionalChild(key);
    return child ? std::optional(ProductData(*child)) : std::nullopt;
}

WatchedAdData::WatchedAdData(const DataObject& data)
    : adId(data.StringOrReport("adId", "<null>")),
      placementId(data.StringOrReport("placementId", "<null>")),
      watchDate(data.LongOrReport("watchDate", 0)) {}

// Unlike a watched ad, a purchase with missing fields is not reported. Without an id it is listed
// as "<null>".
PurchasedProductData::PurchasedProductData(const IDataObject& data)
    : ProductId(data.OptionalString("productId").value_or("<null>")), PurchasedAt(data.OptionalLong("purchasedAt")) {}

PurchasedProductsData::PurchasedProductsData(IDataObject&& data) {
    for (const std::string& key : data.Keys()) _products.emplace_back(*data.Child(key));
}

bool PurchasedProductsData::ContainsProductWithId(std::string_view id) const {
    return std::ranges::find(_products, id, &PurchasedProductData::ProductId) != _products.end();
}

std::optional<std::int64_t> PurchasedProductsData::LastPurchaseTimestampForProductWithId(std::string_view id) const {
    std::optional<std::int64_t> last;
    for (const PurchasedProductData& product : _products) {
        // An empty optional compares less than any value, so an undated purchase never displaces a
        // dated one: none, 100 and 50 give 100. The result is empty both when the product was
        // never bought and when no purchase of it has a date.
        if (product.ProductId == id) last = std::max(last, product.PurchasedAt);
    }
    return last;
}

std::vector<std::string> PurchasedProductsData::GetProductIds() const {
    std::vector<std::string> ids;
    ids.reserve(_products.size());
    for (const PurchasedProductData& product : _products) ids.push_back(product.ProductId);
    return ids;
}

// The members are built from `_data`, which must therefore stay declared first. The watched ads
// are only read, so a missing record of them is not inserted.
BankData::BankData(DataObject data)
    : _data(std::move(data)),
      _productsToProcess(_data.ChildOrCreateEmpty("productsToProcess")),
      _watchedAds(ReadWatchedAds(_data.ChildOrEmpty("watchedAds"))),
      _purchasedProducts(_data.ChildOrCreateEmpty("purchasedProducts")) {}

int BankData::HardCurrency() const {
    return _data.OptionalInt(HardCurrencyKey).value_or(0);
}

void BankData::SetHardCurrency(int amount) {
    _data.SetInt(HardCurrencyKey, amount);
}

double BankData::CumulativeAdRevenue() const {
    return _data.OptionalDouble("cumulativeAdRevenue").value_or(0);
}

std::optional<std::int64_t> BankData::CreatedAt() const {
    return _data.OptionalLong("createdAt");
}

// Both children are inserted into the record where missing, so that a write through the bank or
// the save also shows in RawData, which is what a transaction commits.
AccountData::AccountData(DataObject data)
    : _data(std::move(data)), _bank(_data.ChildOrCreateEmpty("bank")), _save(_data.ChildOrCreateEmpty("save")) {}

} // namespace Orvak::Pelto::Account
