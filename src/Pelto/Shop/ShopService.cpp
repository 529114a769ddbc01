#include "Pelto/Shop/ShopService.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/Shop/ShopUtility.h"

namespace Orvak::Pelto {

namespace {

std::vector<DeliverProductPrizeData> ReadPrizes(const Dynamic& list) {
    std::vector<DeliverProductPrizeData> prizes;
    if (list.IsNull()) return prizes;
    for (const DataObject& prize : DataObject::CreateFromList(list)) {
        prizes.push_back({
            .amount = prize.OptionalLong("amount").value_or(0),
            .count = prize.OptionalLong("count").value_or(0),
            .type = prize.OptionalString("type").value_or(""),
        });
    }
    return prizes;
}

std::optional<DeliverProductBoostData> ReadBoost(const Dynamic& record) {
    if (record.IsNull()) return std::nullopt;
    const DataObject boost(record.AsMap());
    return DeliverProductBoostData{
        .amount = boost.OptionalLong("amount").value_or(0),
        .id = boost.OptionalString("id").value_or(""),
        .jackpots = ReadPrizes(record["jackpots"]),
        .runnersUp = ReadPrizes(record["runnersUp"]),
        .replyStringId = boost.OptionalString("replyStringId").value_or(""),
        .type = boost.OptionalString("type").value_or(""),
    };
}

} // namespace

Task<std::optional<DeliverProductResponse>> ShopService::DeliverProduct(std::string productId, std::string receipt) {
    const auto result = co_await ShopUtility::DeliverPlayProduct(_core, productId, std::move(receipt));
    PeltoAnalytics::LogEvent("deliver_product", "product_id", productId);
    try {
        const Dynamic data = BackendReply::Parse(result.downloadedText).data;
        co_return DeliverProductResponse{data["eventId"].StringOr(), ReadBoost(data["boost"])};
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
        co_return std::nullopt;
    }
}

} // namespace Orvak::Pelto
