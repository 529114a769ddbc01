#pragma once

#include "Base/Task.h"

#include <string>
#include <vector>

namespace Orvak::Pelto {

class PeltoCore;

struct DeliverProductPrizeData {
    std::int64_t amount = 0;
    std::int64_t count = 0;
    std::string type;
};

/// What a purchase added to the prize draw.
struct DeliverProductBoostData {
    std::int64_t amount = 0;
    std::string id;
    std::vector<DeliverProductPrizeData> jackpots;
    std::vector<DeliverProductPrizeData> runnersUp;
    std::string replyStringId;
    std::string type;
};

struct DeliverProductResponse {
    std::string eventId;
    std::optional<DeliverProductBoostData> boost;
};

/// Hands completed store purchases to the backend, which delivers the product.
class ShopService final {
public:
    explicit ShopService(PeltoCore& core) : _core(core) {}

    /// Fails for a malformed receipt or a failed request. A reply that cannot be read is reported and yields nothing,
    /// since the product has been delivered by then.
    Task<std::optional<DeliverProductResponse>> DeliverProduct(std::string productId, std::string receipt);

private:
    PeltoCore& _core;
};

} // namespace Orvak::Pelto
