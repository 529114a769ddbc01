/*
 * Merges two paged queries, withdrawn and expired rewards, into one list that grows by a page per
 * update. Update waits for its predecessor, reads a page from each query that needs it, sorts
 * everything loaded and reveals more of it. A reload raises _generation, and updates still under
 * way compare their own number after each wait and then drop their results.
 */
#include "Pelto/Claim/HistoricalPrizesController.h"

#include "Pelto/Core/TimeUtility.h"

#include <algorithm>

namespace Orvak::Pelto::Claim {

using Platform::DocumentQuery;

namespace {

constexpr const char* ExpiryField = "expiresAt";

/// The one beyond the page tells whether there are more.
DocumentQuery Paged(const DocumentQuery& query) {
    // With a page of 3 this asks for 4 documents.
    return query.OrderBy(ExpiryField, DocumentQuery::Direction::Descending)
        .Limit(HistoricalPrizesController::PrizePageCount + 1);
}

} // namespace

IObservable<bool> HistoricalPrizesController::HasMorePrizes() const {
    // Even when both queries are exhausted, rewards may be loaded but not yet shown.
    return CombineLatest(_withdrawn.hasMore, _expired.hasMore, _hasHiddenPrizes)
        .Map([](bool withdrawn, bool expired, bool hidden) { return withdrawn || expired || hidden; });
}

void HistoricalPrizesController::UpdateHistoricalPrizes(const std::string& userId, PeltoCore& core, bool fetchMore) {
    if (!fetchMore) ClearData(core);
    // Update is called before _idle is assigned, so its wait concerns the previous update and not
    // itself.
    _idle = Update(userId, core, fetchMore).WhenDone();
}

DocumentQuery HistoricalPrizesController::GenerateClaimedQuery(const PeltoCore& core, const std::string& userId) {
    return Paged(Rewards::Withdrawn(core, userId));
}

DocumentQuery HistoricalPrizesController::GenerateExpiredQuery(const PeltoCore& core, const std::string& userId) {
    // The counterpart of the live list in CloudPrizes, which takes expiries from now on.
    return Paged(Rewards::Unclaimed(core, userId).WhereLess(ExpiryField, TimeUtility::TimeNow()));
}

void HistoricalPrizesController::ClearData(PeltoCore& core) {
    ++_generation;
    // Without this the reload would wait for the updates that it has just superseded.
    _idle = {};
    _loaded.clear();
    _shownCount = 0;
    UpdateControllers(core);
    for (Pages* pages : {&_withdrawn, &_expired}) {
        pages->lastKept.reset();
        pages->hasMore.SetValue(false);
    }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the core outlives every request.
Task<> HistoricalPrizesController::Update(std::string userId, PeltoCore& core, bool fetchMore) {
    const int generation = _generation;
    const auto needs = [&](const Pages& pages) {
        // A reload reads both queries, although ClearData has set hasMore to false; a request for
        // more skips an exhausted one.
        return generation == _generation && (!fetchMore || pages.hasMore.Value());
    };
    co_await _idle;
    if (needs(_withdrawn)) co_await ReadPage(GenerateClaimedQuery(core, userId), _withdrawn, generation);
    if (needs(_expired)) co_await ReadPage(GenerateExpiredQuery(core, userId), _expired, generation);
    if (generation != _generation) co_return;

    // Each query is sorted only in itself. If withdrawn rewards expire on days 9, 7, 5 and expired
    // ones on 8, 6, 4, the first page shows 9, 8, 7 and the other three stay hidden for the next.
    std::ranges::stable_sort(_loaded, std::greater(), &PrizeData::ExpiresAt);
    _shownCount += PrizePageCount;
    UpdateControllers(core);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the pages are this controller's own.
Task<> HistoricalPrizesController::ReadPage(DocumentQuery query, Pages& pages, int generation) {
    // Rewards of one draw expire together, so the expiry alone cannot say where a page ended.
    if (pages.lastKept) query = query.StartAfter(pages.lastKept->fields[ExpiryField], pages.lastKept->id);
    const Platform::QuerySnapshot page = co_await _documents->Get(query);
    // ClearData may have run during the wait; a stale page would refill the emptied list and move
    // the cursor.
    if (generation == _generation) ParsePrizes(page, pages);
}

void HistoricalPrizesController::ParsePrizes(const Platform::QuerySnapshot& page, Pages& pages) {
    // The extra document is not kept, so lastKept stays on the third and the next page begins with
    // the fourth.
    for (std::size_t i = 0; i < std::min(page.size(), PrizePageCount); ++i) {
        // A reward that expired during its cash-out can come from both queries in turn.
        std::erase_if(_loaded, [&](const PrizeData& prize) { return prize.RewardId == page[i].id; });
        _loaded.push_back(Rewards::Parse(page[i]));
        pages.lastKept = page[i];
    }
    pages.hasMore.SetValue(page.size() > PrizePageCount);
}

void HistoricalPrizesController::UpdateControllers(PeltoCore& core) {
    // _shownCount may exceed what is loaded. With 5 loaded, a count of 3 shows 3 and hides 2,
    // while a count of 6 shows all 5.
    const auto count = static_cast<std::ptrdiff_t>(std::min(_shownCount, _loaded.size()));
    const std::vector shown(_loaded.begin(), _loaded.begin() + count);
    _prizeControllers.SetValue(Rewards::UpdateCells(core, _prizeControllers.Value(), shown));
    _hasHiddenPrizes.SetValue(shown.size() != _loaded.size());
}

} // namespace Orvak::Pelto::Claim
