#pragma once

#include "Pelto/Claim/Models/WalletData.h"
#include "Pelto/Claim/TransactionObserver.h"

namespace Orvak::Pelto {
class IPeltoEventsPlugin;

namespace Account {
class AccountService;
}
} // namespace Orvak::Pelto

namespace Orvak::Pelto::Claim {

class CloudPrizes;

/// Asks the backend to pay the unclaimed satoshis over the Lightning Network, and follows the payment. Each claim
/// sheet has one of its own. Make it with `std::make_shared`: a request keeps it alive when its sheet is gone.
class LnCashOut : public std::enable_shared_from_this<LnCashOut> {
public:
    LnCashOut(PeltoCore& core, Account::AccountService& accountService, CloudPrizes& cloudPrizes,
        std::shared_ptr<IPeltoEventsPlugin> eventsPlugin);
    virtual ~LnCashOut() = default;

    /// True from the request on, unless the backend refuses it.
    [[nodiscard]] IReadableData<bool> IsGeneratingInvoice() const { return _isGeneratingInvoice; }
    /// False while the request is in flight.
    [[nodiscard]] IReadableData<bool> CanCloseInterface() const { return _canCloseInterface; }
    [[nodiscard]] IReadableData<TransactionObserver::TransactionState> ClaimState() const { return _claimState; }
    [[nodiscard]] IObservable<VoidObject> TransactionCompleteTrigger() const { return _transactionComplete; }

    void DisplayError(std::string description);

protected:
    /// What the backend says when it does not pay.
    struct Refusal {
        std::string errorCode;
        std::string message;
    };

    /// All in which the kinds of cash-out differ.
    struct Withdrawal {
        std::string walletType;
        std::string name; ///< Of the kind, in crash reports.
        std::string walletId;
        std::string lightningAddress;
        std::string endpoint; ///< The last step of the path.
        DynamicMap body;      ///< Without the wallet's id.
        std::function<void(const Refusal&)> onRefused;
        std::function<void(const Dynamic& data)> onAccepted; ///< Optional.
    };

    /// Runs it as a job, so it is dropped while another job is running. Its callbacks may capture `this`.
    void Withdraw(Withdrawal withdrawal);

    [[nodiscard]] const std::string& GameId() const;
    /// What the player typed or pasted, cut to a length that fits an alert.
    static std::string Shortened(std::string_view input);

private:
    Task<> Request(Withdrawal withdrawal);
    void HandleReply(const Withdrawal& withdrawal, const std::string& text);
    void OnAccepted(const Withdrawal& withdrawal, const Dynamic& data);
    void OnTransactionComplete(TransactionObserver::TransactionCompleteReason reason);

    PeltoCore& _core;
    Account::AccountService& _accountService;
    TransactionObserver& _observer;
    std::shared_ptr<IPeltoEventsPlugin> _eventsPlugin;

    Variable<bool> _isGeneratingInvoice{false};
    Variable<bool> _canCloseInterface{true};
    Variable<TransactionObserver::TransactionState> _claimState{TransactionObserver::TransactionState::NoTransaction};
    PublishSubject<VoidObject> _transactionComplete;
    std::optional<std::string> _referenceId;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::Claim
