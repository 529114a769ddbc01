/*
 * Defines the queries for a player's rewards and turns their results into prizes and then into
 * cells. Both queries share one filter and differ only in the statuses that they accept.
 */
#include "Pelto/Claim/Rewards.h"

#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Arcade/Cells/PrizeHistoryCellController.h"
#include "Pelto/UI/Arcade/Cells/ReuseCells.h"

namespace Orvak::Pelto::Claim {

using Platform::DocumentQuery;

namespace {

// A document has to meet all three conditions; the game is matched on a field nested inside
// "prize".
DocumentQuery WithStatus(const PeltoCore& core, const std::string& userId, DynamicList statuses) {
    return DocumentQuery::From("rewards")
        .WhereEqual("userId", userId)
        .WhereEqual("prize.gameId", core.PeltoConfig().GameId())
        .WhereIn("status", std::move(statuses));
}

} // namespace

// These statuses must not overlap with those of Withdrawn, or one reward would match both queries.
// A failed withdrawal belongs here, so its prize remains listed as unclaimed.
DocumentQuery Rewards::Unclaimed(const PeltoCore& core, const std::string& userId) {
    return WithStatus(core, userId, {"available", "processing", "withdraw_failed"});
}

DocumentQuery Rewards::Withdrawn(const PeltoCore& core, const std::string& userId) {
    return WithStatus(core, userId, {"withdrawn"});
}

PrizeData Rewards::Parse(const Platform::DocumentSnapshot& document) {
    return {document.id, DocumentDataObject(document.fields)};
}

PrizeCells Rewards::UpdateCells(PeltoCore& core, const PrizeCells& current, const std::vector<PrizeData>& prizes) {
    using Cell = UI::PrizeHistoryCellController;
    // Makes a cell for a prize whose reward id has none to reuse; a reused cell is matched by id
    // alone.
    const auto create = [&](const PrizeData& prize) { return std::make_shared<Cell>(prize, core); };
    return UI::ReuseCells(current, &Cell::RewardId, prizes, &PrizeData::RewardId, create);
}

} // namespace Orvak::Pelto::Claim
