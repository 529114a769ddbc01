#pragma once

#include "Pelto/Claim/Models/PrizeData.h"
#include "Platform/Cloud/Documents.h"

#include <memory>

namespace Orvak::Pelto {
class PeltoCore;

namespace UI {
class PrizeHistoryCellController;
}
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Claim {

using PrizeCells = std::vector<std::shared_ptr<UI::PrizeHistoryCellController>>;

/// What the live list and the history share of the "rewards" collection.
namespace Rewards {

/// That player's rewards of this game, whatever their expiry.
Platform::DocumentQuery Unclaimed(const PeltoCore& core, const std::string& userId);
Platform::DocumentQuery Withdrawn(const PeltoCore& core, const std::string& userId);

PrizeData Parse(const Platform::DocumentSnapshot& document);
/// One cell for each prize. Those of `current` are reused by reward id, and disposed if they are left over.
PrizeCells UpdateCells(PeltoCore& core, const PrizeCells& current, const std::vector<PrizeData>& prizes);

} // namespace Rewards

} // namespace Orvak::Pelto::Claim
