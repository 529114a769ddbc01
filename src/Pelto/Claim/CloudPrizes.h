#pragma once

#include "Pelto/Claim/HistoricalPrizesController.h"
#include "Pelto/Claim/TransactionObserver.h"

namespace Orvak::Pelto::Claim {

/// What the player has won in this game: the live list of unclaimed rewards, and the history of the others.
class CloudPrizes final {
public:
    explicit CloudPrizes(PeltoCore& core);

    void SetupDocumentReference();

    [[nodiscard]] Claim::TransactionObserver& TransactionObserver() { return _transactionObserver; }

    /// A reward that expires during the run stays in the list, and only stops counting.
    [[nodiscard]] IReadableData<PrizeCells> ActiveUnclaimedPrizes() const { return _activeUnclaimedPrizes; }
    /// Assigned every second.
    [[nodiscard]] IReadableData<std::int64_t> UnclaimedSats() const { return _unclaimedSats; }
    /// The same sum as of this moment.
    [[nodiscard]] std::int64_t UnclaimedSatsSnapshot() const;
    [[nodiscard]] IReadableData<bool> CanWithdrawPrizes() const;
    /// Until the first of them expires; "0s" if there is none, or it has.
    [[nodiscard]] IReadableData<std::string> ExpiryTimeRemaining() const { return _expiryTimeRemaining; }
    /// The unclaimed reward that expires last.
    [[nodiscard]] const std::optional<PrizeData>& LatestPrizeWon() const { return _latestPrizeWon; }

    [[nodiscard]] IReadableData<PrizeCells> HistoricalPrizes() const { return _history.PrizeControllers(); }
    [[nodiscard]] IObservable<bool> HasMoreHistoricalPrizes() const { return _history.HasMorePrizes(); }
    /// Whether either list has a reward.
    [[nodiscard]] IReadableData<bool> HasAnyPrizeHistory() const;
    void UpdateHistoricalPrizes(bool fetchMore);

    static std::int64_t CalculateTotalUnclaimedSats(const PrizeCells& cells, DateTime now);

private:
    void ListenForUser(const std::string& userId);
    void UnclaimedPrizesValueChanged(const Platform::QuerySnapshot& result);
    void ShowUnclaimedPrizes(const std::vector<PrizeData>& prizes);
    void OnTick(DateTime now);

    PeltoCore& _core;
    Claim::TransactionObserver _transactionObserver;
    Variable<PrizeCells> _activeUnclaimedPrizes;
    Variable<std::int64_t> _unclaimedSats{-1};
    Variable<std::string> _expiryTimeRemaining{"0s"};
    HistoricalPrizesController _history;
    std::optional<PrizeData> _latestPrizeWon;
    std::optional<PrizeData> _oldestPrizeWon;
    Platform::Listener _listener;
    SubscriptionGroup _tickerSubscriptions;
    SubscriptionGroup _userSubscriptions;
};

} // namespace Orvak::Pelto::Claim
