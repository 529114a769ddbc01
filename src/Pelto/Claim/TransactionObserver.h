#pragma once

#include "Pelto/Database/DatabaseListener.h"
#include "Pelto/Reactive/Reactive.h"

namespace Orvak::Pelto::Claim {

/// Follows the payments that the backend has agreed to make, each for a minute at most.
class TransactionObserver final {
public:
    enum class TransactionState { NoTransaction, TimedOut, Processing, Success };
    enum class TransactionCompleteReason { Success, TimedOut, InvoiceAlreadyPaid, Unknown };
    /// `ExtendedWait`: the backend is still paying, although nothing here waits for it any more. `LinkWaiting`: the
    /// backend has made a withdrawal link that no wallet has taken yet, so nothing is being paid. `LinkRunningOut`:
    /// such a link has too little time left for a wallet to take it, and its prizes come back when it runs out.
    enum class ClaimState { NoState, Processing, ExtendedWait, LinkWaiting, LinkRunningOut };

    /// A withdrawal link that the backend holds for a wallet to take. A repeat of the request that made it gets it
    /// again, until it runs out and the prizes can be claimed anew.
    struct WaitingLink {
        /// What a wallet needs to take a link once it is offered again: the player confirms in the wallet, which
        /// fetches the withdrawal and sends its invoice.
        static constexpr TimeSpan TimeToTake = std::chrono::seconds(30);

        std::string walletId;
        DateTime expiresAt;

        [[nodiscard]] bool CanBeTakenAt(DateTime now) const { return expiresAt - now >= TimeToTake; }
        bool operator==(const WaitingLink&) const = default;
    };

    // Both begin with the reference id.
    using StateChange = std::pair<std::string, TransactionState>;
    using Completion = std::pair<std::string, TransactionCompleteReason>;

    explicit TransactionObserver(PeltoCore& core);

    void SetupDocumentReference();

    /// Gives the reference id under which the transaction is reported; the empty text for an empty transaction id.
    std::string ObserveLNTransaction(const std::string& transactionId, std::int64_t satsClaimed);

    /// The latest change of any transaction.
    [[nodiscard]] IReadableData<StateChange> TransactionStateChanged() const { return _stateChanged; }
    /// Once for each transaction.
    [[nodiscard]] IObservable<Completion> TransactionCompleteTrigger() const { return _completed; }
    /// The satoshis that were paid.
    [[nodiscard]] IObservable<std::int64_t> CashOutSuccessTrigger() const { return _cashedOut; }
    [[nodiscard]] IReadableData<ClaimState> ProcessingTransactionState() const;
    /// Also when it was made in an earlier run, whose reply never arrived.
    [[nodiscard]] IReadableData<std::optional<WaitingLink>> CurrentWaitingLink() const { return _waitingLink; }

private:
    struct TransactionData {
        std::string ReferenceId;
        Platform::Listener TransactionReference;
        DateTime TransactionTimeout;
    };

    void OnStatus(const std::string& referenceId, const std::string& status, std::int64_t sats);
    void JudgeWaitingLink(const std::optional<WaitingLink>& link, DateTime now);
    void TimeOutTransactions(DateTime now);
    void TransactionComplete(const std::string& referenceId, TransactionState state, TransactionCompleteReason reason);
    void StopObservingTransaction(const std::string& referenceId);
    void CurrentWalletTransactionChanged(const Platform::DataSnapshot& node);

    PeltoCore& _core;
    Variable<StateChange> _stateChanged{{"", TransactionState::NoTransaction}};
    Variable<std::string> _currentWalletTransactionId;
    Variable<std::optional<WaitingLink>> _waitingLink;
    /// Whether the waiting link can no longer be taken, judged at each tick.
    Variable<bool> _linkRunningOut{false};
    PublishSubject<Completion> _completed;
    PublishSubject<std::int64_t> _cashedOut;
    std::vector<TransactionData> _transactions;
    DatabaseListener _walletListener;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::Claim
