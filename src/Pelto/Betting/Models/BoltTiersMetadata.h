#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvak::Pelto::Betting {

/// One stake that a duel can be played for.
struct BoltTierMetadata {
    std::string id;
    std::int64_t entryFee = 0;
    std::int64_t reward = 0;
    std::int64_t xp = 0;
    std::int64_t minLevel = 0;
};

struct BoltTiersMetadata {
    std::vector<BoltTierMetadata> boltTiers;
};

} // namespace Orvak::Pelto::Betting
