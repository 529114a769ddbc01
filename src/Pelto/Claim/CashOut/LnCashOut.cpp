/*
 * Sends a withdrawal request to the backend and then follows the payment by its reference id. A
 * derived kind fills in a Withdrawal and passes it to Withdraw, which runs Request as a job;
 * HandleReply then calls either the kind's onRefused or OnAccepted. After acceptance, events of
 * the shared TransactionObserver drive the claim state and the completion trigger. The object must
 * be owned by a shared_ptr, since Withdraw and OnTransactionComplete call shared_from_this.
 */
#include "Pelto/Claim/CashOut/LnCashOut.h"

#include "Base/Json.h"
#include "Base/Text.h"
#include "Pelto/Account/AccountService.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Core/DataObject.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Service/Backend.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"

namespace Orvak::Pelto::Claim {

namespace {

using Reason = TransactionObserver::TransactionCompleteReason;

constexpr int MaxQuotedLength = 512;

/// The backend refuses with 400 at most, both in HTTP and in its envelope.
bool IsAnswer(std::int64_t status) {
    // Both ends count: 200 and 400 pass, 199 and 401 do not. Request applies this to the HTTP
    // code, HandleReply to the status inside the envelope.
    return status >= 200 && status <= 400;
}

/// The payment is under way by now, so a failure here is only reported.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the service lasts the whole run.
Task<> UpdateUsedWallet(Account::AccountService& account, std::string walletId, std::string type, std::string address) {
    // OnAccepted drops the returned task, so nobody else would see an exception from here. The
    // strings are passed by value because the withdrawal may be gone before the call ends.
    try {
        co_await account.UpdateUsedWallet(walletId, type, address);
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
    }
}

} // namespace

LnCashOut::LnCashOut(PeltoCore& core, Account::AccountService& accountService, CloudPrizes& cloudPrizes,
    std::shared_ptr<IPeltoEventsPlugin> eventsPlugin)
    : _core(core),
      _accountService(accountService),
      _observer(cloudPrizes.TransactionObserver()),
      _eventsPlugin(std::move(eventsPlugin)) {
    // The observer reports on other cash-outs too, hence the comparison of ids. An unset
    // _referenceId equals no string, so nothing gets through before OnAccepted has stored one.
    _observer.TransactionStateChanged()
        .Subscribe([this](const std::string& referenceId, TransactionObserver::TransactionState state) {
            if (referenceId == _referenceId) _claimState.SetValue(state);
        })
        .AddTo(_subscriptions);
    _observer.TransactionCompleteTrigger()
        .Subscribe([this](const std::string& referenceId, Reason reason) {
            if (referenceId == _referenceId) OnTransactionComplete(reason);
        })
        .AddTo(_subscriptions);
}

void LnCashOut::DisplayError(std::string description) {
    UI::Popups::CommonAlertData alert{
        .Title = Tr("withdraw_service.withdrawal_error"),
        .Description = std::move(description),
        .PrimaryButtonTitle = Tr("withdraw_service.ok"),
    };
    UI::Popups::ShowAlert(_core.PopupsStack(), std::move(alert));
}

void LnCashOut::Withdraw(Withdrawal withdrawal) {
    // Added here for all kinds, so a kind leaves it out of its own body.
    withdrawal.body.Set("walletId", withdrawal.walletId);
    _core.JobRunner().Run("withdraw_prizes_" + withdrawal.walletType,
        [self = shared_from_this(), withdrawal] { return self->Request(withdrawal); });
}

const std::string& LnCashOut::GameId() const {
    return _core.PeltoConfig().GameId();
}

std::string LnCashOut::Shortened(std::string_view input) {
    return StringUtility::TruncateString(input, MaxQuotedLength);
}

Task<> LnCashOut::Request(Withdrawal withdrawal) {
    // Both flags change before the first wait, so the sheet is locked while the request is in
    // flight.
    _isGeneratingInvoice.SetValue(true);
    _canCloseInterface.SetValue(false);
    const BackendCall call{
        .uri = "/lightning/v0/rewards/withdraw/" + withdrawal.endpoint,
        .body = withdrawal.body,
        .allowResponseCode = IsAnswer,
        .workLabel = Tr("withdraw_service.please_wait"),
    };
    const RequestDispatcher::RequestResult result = co_await Backend::Send(_core, call);
    _canCloseInterface.SetValue(true);
    HandleReply(withdrawal, result.downloadedText);
}

void LnCashOut::HandleReply(const Withdrawal& withdrawal, const std::string& text) {
    const Dynamic reply = Text::IsBlank(text) ? Dynamic() : Json::Parse(text);
    if (reply.IsNull()) {
        _isGeneratingInvoice.SetValue(false);
        PeltoAnalytics::ReportUnexpectedState(fmt::format("Failure with {}, result is null", withdrawal.name));
        return;
    }
    // A missing status becomes 0, which is neither 200 nor an answer, and so ends in the last
    // branch. So does 200 without data, while 400 reaches onRefused.
    const std::int64_t status = DataObject(reply.AsMap()).OptionalLong("status").value_or(0);
    if (status == 200 && !reply["data"].IsNull()) {
        OnAccepted(withdrawal, reply["data"]);
    } else if (status != 200 && IsAnswer(status)) {
        _isGeneratingInvoice.SetValue(false);
        withdrawal.onRefused({reply["errorCode"].StringOr(), reply["message"].StringOr()});
    } else {
        // Nobody knows whether it is being paid, so the controls stay off.
        PeltoAnalytics::ReportUnexpectedState(fmt::format("Failure with {}: {}", withdrawal.name, status));
    }
}

void LnCashOut::OnAccepted(const Withdrawal& withdrawal, const Dynamic& data) {
    // From here on the subscriptions of the constructor accept the events of this payment.
    _referenceId = _observer.ObserveLNTransaction(data["transactionId"].StringOr(), data["sats"].Int64Or());
    // A claim with this wallet logs two events, its own and the general one.
    if (withdrawal.walletId == "pouch") AnalyticsManager::LogClaimSatsWalletPouch(_eventsPlugin.get());
    AnalyticsManager::LogClaimSatsWalletAny(_eventsPlugin.get());
    // Only onAccepted may be empty; HandleReply calls onRefused without a check, so each kind must
    // set it.
    if (withdrawal.onAccepted) withdrawal.onAccepted(data);
    UpdateUsedWallet(_accountService, withdrawal.walletId, withdrawal.walletType, withdrawal.lightningAddress);
}

void LnCashOut::OnTransactionComplete(Reason reason) {
    // The sheet closes on the trigger, and may be the last owner.
    const auto self = shared_from_this();
    _transactionComplete.Emit();
    // DisplayError reads _core after the trigger has fired, which is why the object must still be
    // alive here. Other reasons end with the trigger alone.
    if (reason == Reason::InvoiceAlreadyPaid) DisplayError(Tr("withdraw_service.invoice_already_paid"));
}

} // namespace Orvak::Pelto::Claim
