/*
 * Follows payments from two sides: a listener on each transaction document, kept for a limited
 * time, and one on the wallet's current transaction, which also reveals a waiting withdrawal link.
 * Status changes and timeouts both end in TransactionComplete, which publishes the result and
 * drops the listener. A tick each second drives the timeouts and judges the link again.
 * ProcessingTransactionState merges both sides into one state. SetupDocumentReference has to be
 * called before the wallet side reports anything.
 */
#include "Pelto/Claim/TransactionObserver.h"

#include "Base/Ids.h"
#include "Base/Text.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/PeltoCore.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Cloud/Documents.h"
#include "Platform/Services.h"

namespace Orvak::Pelto::Claim {

namespace {

using State = TransactionObserver::TransactionState;
using Reason = TransactionObserver::TransactionCompleteReason;

// How long a transaction is followed, counted from the call of ObserveLNTransaction; status
// updates do not extend it.
constexpr std::chrono::minutes Patience{1};

std::string GenerateGuid() {
    return Text::Replace(Ids::Guid(), "-", "");
}

} // namespace

TransactionObserver::TransactionObserver(PeltoCore& core)
    : _core(core),
      _walletListener(core, [this](const Platform::DataSnapshot& node) { CurrentWalletTransactionChanged(node); }) {
    // When the listener fails, the last known transaction and link are forgotten, so the merged
    // state does not stay at a wait that can no longer be updated.
    _walletListener.SetErrorHandler([this] {
        _currentWalletTransactionId.SetValue("");
        _waitingLink.SetValue(std::nullopt);
    });
    core.OneSecondTickTock()
        .Subscribe([this](DateTime now) {
            TimeOutTransactions(now);
            JudgeWaitingLink(_waitingLink.Value(), now);
        })
        .AddTo(_subscriptions);
}

void TransactionObserver::SetupDocumentReference() {
    _walletListener.Follow(_core.AuthControl().User().UserPath("wallet/currentTransaction"));
}

std::string TransactionObserver::ObserveLNTransaction(const std::string& transactionId, std::int64_t satsClaimed) {
    // Without an id there is no document to listen to, so nothing is followed and no completion
    // will come.
    if (transactionId.empty()) return {};
    const std::string referenceId = GenerateGuid();
    // The reference id and the amount are captured by value, because the callback runs after this
    // method has returned.
    auto listener = Platform::Current().cloud.Documents().ListenToDocument(
        "transactions", transactionId, [this, referenceId, satsClaimed](const Platform::DocumentSnapshot& document) {
            OnStatus(referenceId, document.fields["status"].StringOr(), satsClaimed);
        });
    // The entry owns the listener together with its deadline, so erasing the entry gives up both.
    _transactions.push_back({referenceId, std::move(listener), TimeUtility::TimeNow() + Patience});
    return referenceId;
}

IReadableData<TransactionObserver::ClaimState> TransactionObserver::ProcessingTransactionState() const {
    // A waiting link comes first: until a wallet takes it nothing is on its way, also while its sheet still waits.
    const auto combine = [](const StateChange& latest, const std::string& walletTransactionId,
                             const std::optional<WaitingLink>& link, bool linkRunningOut) {
        if (link) return linkRunningOut ? ClaimState::LinkRunningOut : ClaimState::LinkWaiting;
        if (latest.second == State::Processing) return ClaimState::Processing;
        // A success wins over a wallet transaction id that is still set, so a payment that is done
        // does not show as ExtendedWait. After a timeout with the id still set, the next line
        // applies.
        if (latest.second == State::Success || walletTransactionId.empty()) return ClaimState::NoState;
        return ClaimState::ExtendedWait;
    };
    return MappedReadableData(combine, _stateChanged, _currentWalletTransactionId, _waitingLink, _linkRunningOut);
}

void TransactionObserver::JudgeWaitingLink(const std::optional<WaitingLink>& link, DateTime now) {
    // At least 30 seconds must remain: a link that expires at 12:05:00 can be taken at 12:04:30,
    // but is running out at 12:04:31. No link counts as not running out.
    const bool runningOut = link && !link->CanBeTakenAt(now);
    // Written only on a change, since this runs at every tick.
    if (runningOut != _linkRunningOut.Value()) _linkRunningOut.SetValue(runningOut);
}

void TransactionObserver::OnStatus(const std::string& referenceId, const std::string& status, std::int64_t sats) {
    // An empty status is treated as pending, so a document without one yet does not end the
    // transaction.
    if (status.empty() || status == "pending") {
        _stateChanged.SetValue({referenceId, State::Processing});
    } else if (status == "invoice_already_paid") {
        // Counts as a success, but emits no satoshis: only "payment_success" reports an amount as
        // cashed out.
        TransactionComplete(referenceId, State::Success, Reason::InvoiceAlreadyPaid);
    } else if (status == "payment_success") {
        TransactionComplete(referenceId, State::Success, Reason::Success);
        _cashedOut.Emit(sats);
    } else {
        // Any other status ends the observation, including one that the backend might add later.
        TransactionComplete(referenceId, State::NoTransaction, Reason::Unknown);
    }
}

void TransactionObserver::TimeOutTransactions(DateTime now) {
    // The ids are copied out first, because TransactionComplete erases from _transactions and
    // would invalidate the loop over it.
    std::vector<std::string> overdue;
    for (const TransactionData& transaction : _transactions) {
        // The deadline itself is still in time: one that starts at 12:00:00 is kept at 12:01:00
        // and dropped at the first tick after that.
        if (transaction.TransactionTimeout < now) overdue.push_back(transaction.ReferenceId);
    }
    for (const std::string& referenceId : overdue) TransactionComplete(referenceId, State::TimedOut, Reason::TimedOut);
}

void TransactionObserver::TransactionComplete(const std::string& referenceId, State state, Reason reason) {
    // The state is set before the completion is emitted, so whoever reacts to the completion
    // already reads the final state.
    _stateChanged.SetValue({referenceId, state});
    _completed.Emit({referenceId, reason});
    StopObservingTransaction(referenceId);
}

void TransactionObserver::StopObservingTransaction(const std::string& referenceId) {
    std::erase_if(_transactions, [&](const TransactionData& followed) { return followed.ReferenceId == referenceId; });
}

void TransactionObserver::CurrentWalletTransactionChanged(const Platform::DataSnapshot& node) {
    const DataObject transaction(node.value);
    const std::string transactionId = transaction.OptionalString("transactionId").value_or("");
    const auto linkExpiresAt = transaction.OptionalLong("linkExpiresAt");
    // Both an id and an expiry are needed for a link. A transaction with an id alone is one that
    // is being paid.
    const auto link = transactionId.empty() || !linkExpiresAt
                          ? std::nullopt
                          : std::optional(WaitingLink{transaction.OptionalString("walletId").value_or(""),
                                FromUnixMilliseconds(*linkExpiresAt)});
    // Judged before the link is shown, so that a link that has already run short is never offered.
    JudgeWaitingLink(link, TimeUtility::TimeNow());
    // Set before the id, so that a newly arrived link does not pass through ExtendedWait on its
    // way to LinkWaiting.
    _waitingLink.SetValue(link);
    _currentWalletTransactionId.SetValue(transactionId);
}

} // namespace Orvak::Pelto::Claim
