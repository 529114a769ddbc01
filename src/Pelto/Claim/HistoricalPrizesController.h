#pragma once

#include "Pelto/Claim/Rewards.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::Claim {

/// The player's withdrawn and expired rewards, the latest expiry first, shown a page at a time.
class HistoricalPrizesController final {
public:
    static constexpr std::size_t PrizePageCount = 3;

    void SetupDocumentReference(Platform::IDocumentStore& documents) { _documents = &documents; }

    /// Shows one more page, or else starts again from the first. A reload supersedes the updates that are under
    /// way; a request for more waits for them.
    void UpdateHistoricalPrizes(const std::string& userId, PeltoCore& core, bool fetchMore);

    [[nodiscard]] IReadableData<PrizeCells> PrizeControllers() const { return _prizeControllers; }
    [[nodiscard]] IObservable<bool> HasMorePrizes() const;

private:
    /// How far one of the two queries has been read.
    struct Pages {
        Variable<bool> hasMore;
        std::optional<Platform::DocumentSnapshot> lastKept;
    };

    static Platform::DocumentQuery GenerateClaimedQuery(const PeltoCore& core, const std::string& userId);
    static Platform::DocumentQuery GenerateExpiredQuery(const PeltoCore& core, const std::string& userId);

    void ClearData(PeltoCore& core);
    Task<> Update(std::string userId, PeltoCore& core, bool fetchMore);
    Task<> ReadPage(Platform::DocumentQuery query, Pages& pages, int generation);
    void ParsePrizes(const Platform::QuerySnapshot& page, Pages& pages);
    void UpdateControllers(PeltoCore& core);

    Platform::IDocumentStore* _documents = nullptr;
    Variable<PrizeCells> _prizeControllers;
    Pages _withdrawn;
    Pages _expired;
    Variable<bool> _hasHiddenPrizes;
    std::vector<PrizeData> _loaded;
    std::size_t _shownCount = 0;
    /// Counts the reloads, so that an update can tell that it was superseded.
    int _generation = 0;
    Task<> _idle;
};

} // namespace Orvak::Pelto::Claim
