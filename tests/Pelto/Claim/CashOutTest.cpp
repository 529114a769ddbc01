/*
 * Runs the three ways of cashing out prizes, by Lightning address, invoice and LNURL, from the
 * player's input to the payment in the simulated backend. Each helper starts a cash-out through
 * Perform, which leaves it in `cashOut`; the observer then follows the transaction, and its
 * triggers fill `paid` and `endings`. Tests compare these with the backend's own transactions, so
 * a double payment shows even if the client reports just one. Faults are planted in the network
 * before the cash-out that should meet them.
 */
#include "Base/Crypto.h"
#include "Base/Json.h"
#include "Engine/Graphics/Window.h"
#include "Pelto/Claim/CashOut/CashOuts.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/UI/Arcade/Cells/PrizeHistoryCellController.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"
#include "Pelto/UI/Popups/PopupsStack.h"
#include "Sandbox/Backend/Bolt11.h"
#include "Sandbox/Backend/Features/Rewards.h"
#include "support/PrizesFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Claim {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Reason = TransactionObserver::TransactionCompleteReason;
using State = TransactionObserver::TransactionState;
using ClaimState = TransactionObserver::ClaimState;

constexpr const char* AddressPath = "/withdraw/lightning-address";
constexpr const char* InvoicePath = "/withdraw/invoice";
constexpr const char* LnurlPath = "/withdraw/sats";

class CashOutTest : public Testing::PrizesFixture {
protected:
    CashOutTest() {
        // Both lists are filled in the order of the triggers, so a test can check the sequence of
        // several cash-outs and not only their number.
        Observer().CashOutSuccessTrigger().Subscribe([this](std::int64_t sats) { paid.push_back(sats); }).AddTo(_group);
        Observer()
            .TransactionCompleteTrigger()
            .Subscribe([this](const std::string&, Reason reason) { endings.push_back(reason); })
            .AddTo(_group);
    }

    static TransactionObserver& Observer() { return Prizes().TransactionObserver(); }

    void ToAddress(const std::string& address = "ada@pouch.example") {
        Perform<LnAddressCashOut, LnAddressMetadata>("pouch", address);
    }

    /// What the player's wallet makes: an invoice for all that can be claimed.
    static std::string WalletInvoice(const std::string& paymentHash = Crypto::SecureBytes(32)) {
        // Invoices count in thousandths of a sat, so a prize of 1000 sats needs 1,000,000. The
        // default payment hash is random, which makes each invoice a new one unless a test passes
        // the hash itself.
        const Sandbox::Bolt11::Invoice invoice{
            .millisats = Sandbox::ClaimableSats(World().backend, UserId()) * 1000,
            .timestamp = ToUnixSeconds(Clock::UtcNow()),
            .paymentHash = paymentHash,
            .paymentSecret = Crypto::SecureBytes(32),
            .description = "Prizes",
        };
        return Sandbox::Bolt11::Write(invoice, Crypto::Sha256("wallet"));
    }

    // The default argument is evaluated at each call, so the invoice is for what can be claimed at
    // that moment. The cash-out is given no input and takes the invoice from the clipboard.
    void ToInvoice(const std::string& clipboard = WalletInvoice()) {
        App().Window().SetClipboard(clipboard);
        Perform<LnInvoiceCashOut, LnInvoiceMetadata>("kelp");
    }

    void ToLnurl() { Perform<LnurlCashOut, LnurlMetadata>("tidepool"); }

    /// Closes the alert and gives its description; empty if there is none.
    static std::string TakeAlert() {
        // The top popup may be missing or of another kind, and then the cast gives null and the
        // result is empty. The shared pointer keeps the alert readable after the stack was asked
        // to close it.
        auto& popups = Core().PopupsStack();
        const auto alert =
            std::dynamic_pointer_cast<UI::Popups::CommonAlertPopupController>(popups.TopPopupController().Value());
        popups.RequestNavigateBack();
        return alert ? alert->Description().Value() : "";
    }

    /// What the backend has paid, by its own books.
    static std::int64_t TotalPaid() {
        std::int64_t total = 0;
        // Only successful payments count, so a transaction that is waiting or has failed adds
        // nothing.
        for (const auto& [id, transaction] : Documents().Get("transactions").Entries()) {
            if (transaction["status"] == "payment_success") total += transaction["sats"].AsInt64();
        }
        return total;
    }

    // Normally the only owner of the cash-out in the test. Starting another one replaces it and
    // lets go of the one before.
    std::shared_ptr<LnCashOut> cashOut;
    std::vector<std::int64_t> paid;
    std::vector<Reason> endings;

private:
    // Kind is the cash-out to create and Metadata the settings type it needs. The wallet has to be
    // in the configuration, and its active type has to match Metadata, or the cast to a reference
    // throws.
    template <class Kind, class Metadata>
    void Perform(std::string_view walletId, const auto&... input) {
        const WalletData wallet = *Sdk().CloudSettings().WalletsConfigData().Value().WalletDataForId(walletId);
        const auto kind = std::make_shared<Kind>(Core(), Services().AccountService(), Prizes(), nullptr);
        // Stored before the cash-out starts, so that the member already refers to it if a trigger
        // fires during the call.
        cashOut = kind;
        kind->PerformCashOut(
            wallet, dynamic_cast<const Metadata&>(*wallet.MetadataForType(wallet.ActiveWalletType)), input...);
        // Long enough for an undisturbed request and its reply, but not for the payment, so tests
        // can still see the Processing state.
        Advance(0.2);
    }

    // Declared after the lists and therefore destroyed before them, which ends the subscriptions
    // while the lists they write to still exist.
    SubscriptionGroup _group;
};

TEST_F(CashOutTest, AnAddressIsPaidAllThatIsClaimableAndThePrizesMoveToTheHistory) {
    AddReward("won", 1h);
    AddReward("expired", -1h);
    // The blanks and the line break around the address are trimmed, as the request below shows.
    ToAddress("  ada@pouch.example\n");
    EXPECT_EQ(Requests(AddressPath).at(0).text,
        R"({"lightningAddress":"ada@pouch.example","gameId":"velmora","walletId":"pouch"})");
    EXPECT_EQ(cashOut->ClaimState().Value(), State::Processing);
    EXPECT_EQ(Observer().ProcessingTransactionState().Value(), ClaimState::Processing);
    EXPECT_EQ(Documents().Get("rewards/won/status"), "processing");

    Advance(5);
    EXPECT_EQ(cashOut->ClaimState().Value(), State::Success);
    // The prize of 1000 and the welcome prize are paid in one sum. The expired one is not part of
    // it, yet it appears in the history.
    EXPECT_THAT(paid, ElementsAre(1000 + WelcomeSats));
    EXPECT_FALSE(Prizes().CanWithdrawPrizes().Value());
    std::vector<std::string> history;
    for (const auto& cell : Prizes().HistoricalPrizes().Value()) history.push_back(cell->StatusDescription().Value());
    EXPECT_THAT(history, ElementsAre("Claimed", "Claimed", "Expired"));
    EXPECT_EQ(Stored("users/{uid}/wallet/currentTransaction"), Dynamic());
    EXPECT_EQ(Stored("users/{uid}/profile/hasCashedOut/{game}"), true);
    EXPECT_EQ(Stored("users/{uid}/profile/usedWallets/pouch/lightningAddress"), "ada@pouch.example");
    EXPECT_THAT(Events("claim_sats_wallet_1"), SizeIs(1));
    EXPECT_THAT(Reports(), IsEmpty());

    // Everything has been claimed by now, so this attempt ends with an alert about the balance.
    ToAddress("bob@pouch.example");
    EXPECT_EQ(TakeAlert(), Tr("withdraw_service.zero_balance"));
}

TEST_F(CashOutTest, AnInvoiceIsPaidOnlyOnce) {
    const std::string paymentHash = Crypto::SecureBytes(32);
    ToInvoice(WalletInvoice(paymentHash));
    Advance(5);
    EXPECT_THAT(Events("claim_sats_any_wallet"), SizeIs(1));
    EXPECT_THAT(Events("claim_sats_wallet_1"), IsEmpty());

    // An invoice for the new prize, but with the payment hash that has been paid.
    AddReward("won", 1h);
    // The amount is right for the new prize, so only the repeated hash can be the cause of the
    // refusal. The callback below then destroys the cash-out from within its own trigger, which
    // the code that fires it has to survive.
    ToInvoice(WalletInvoice(paymentHash));
    // As its sheet does, which is its only owner.
    cashOut->TransactionCompleteTrigger().Subscribe([this] { cashOut.reset(); });
    Advance(5);
    EXPECT_THAT(endings, ElementsAre(Reason::Success, Reason::InvoiceAlreadyPaid));
    EXPECT_THAT(paid, ElementsAre(WelcomeSats));
    EXPECT_EQ(TakeAlert(), Tr("withdraw_service.invoice_already_paid"));
    EXPECT_EQ(Prizes().UnclaimedSats().Value(), 1000);
}

TEST_F(CashOutTest, AnLnurlIsPaidWhenTheWalletRedeemsItAndOnlyOnce) {
    std::string link;
    // The connection is kept in a variable so that it lasts for the whole test.
    const Connection opened = World().phone.UrlOpened.Connect([&](const std::string& url) { link = url; });
    ToLnurl();
    // Opening the link pays nothing by itself. The payment starts when the wallet redeems it.
    Advance(10);
    EXPECT_THAT(link, StartsWith("lightning:lnurl1"));
    EXPECT_THAT(paid, IsEmpty());

    ASSERT_TRUE(World().phone.sheets.Choose("Redeem"));
    Advance(5);
    EXPECT_THAT(paid, ElementsAre(WelcomeSats));

    // The wallet fetches what the link offers before it asks, and a link is used once.
    AddReward("won", 1h);
    // The new prize makes sure that there is something to claim, so the refusal comes from the
    // used link and not from an empty balance.
    World().phone.OpenUrl(link);
    Advance(0.1);
    EXPECT_EQ(World().phone.sheets.Current()->title, "Cannot redeem");
    Advance(5);
    EXPECT_EQ(TotalPaid(), WelcomeSats);
}

TEST_F(CashOutTest, AnLnurlThatIsNeverRedeemedTimesOutAndGivesThePrizeBack) {
    ToLnurl();
    World().phone.sheets.Dismiss();
    // The limit lies between the two checks: there is no ending after 55 seconds, and one after
    // 57.
    Skip(55s);
    EXPECT_THAT(endings, IsEmpty());
    Skip(2s);
    EXPECT_THAT(endings, ElementsAre(Reason::TimedOut));
    EXPECT_EQ(cashOut->ClaimState().Value(), State::TimedOut);
    // The cash-out has given up, but the observer still waits for the link. Only after another
    // minute is the state cleared, and then the prize can be claimed in another way.
    EXPECT_EQ(Observer().ProcessingTransactionState().Value(), ClaimState::LinkWaiting);

    Skip(1min);
    EXPECT_EQ(Observer().ProcessingTransactionState().Value(), ClaimState::NoState);
    ToAddress();
    Advance(5);
    EXPECT_THAT(endings, ElementsAre(Reason::TimedOut, Reason::Success));
    EXPECT_EQ(TotalPaid(), WelcomeSats);
}

TEST_F(CashOutTest, APaymentThatFailsEndsAsUnknownAndLeavesThePrize) {
    // Makes the payout itself fail after the request has been accepted, so the failure arrives
    // through the transaction and not through the reply.
    World().state.ledger.Set("payouts/fail", true);
    ToAddress();
    Advance(5);
    EXPECT_THAT(endings, ElementsAre(Reason::Unknown));
    EXPECT_EQ(cashOut->ClaimState().Value(), State::NoTransaction);
    EXPECT_EQ(Prizes().UnclaimedSats().Value(), WelcomeSats);
}

TEST_F(CashOutTest, ALostReplyIsRepeatedAndTheRepeatFollowsTheSamePayment) {
    for (const std::string path : {AddressPath, InvoicePath, LnurlPath}) {
        SCOPED_TRACE(path);
        // Removing all rewards takes the welcome prize away too, which is why exactly 1000 is paid
        // in each round.
        Documents().Remove("rewards");
        Documents().Remove("transactions");
        AddReward("won", 1h);
        // The backend handles the request and only its answer is lost. A repeat that started a
        // second claim would leave two transactions.
        World().network.LoseReply(path);
        path == AddressPath ? ToAddress() : path == InvoicePath ? ToInvoice() : ToLnurl();
        // The repeat comes after a pause, so the test pumps until the state changes instead of
        // relying on the short advance in Perform.
        ASSERT_TRUE(PumpUntil([this] { return cashOut->ClaimState().Value() != State::NoTransaction; }, 30));
        EXPECT_THAT(Requests(path), SizeIs(2));
        EXPECT_THAT(Documents().Keys("transactions"), SizeIs(1));
        EXPECT_EQ(TakeAlert(), "");

        // The repeat's reply holds the link, so the wallet can still redeem it.
        if (path == LnurlPath) ASSERT_TRUE(World().phone.sheets.Choose("Redeem"));
        Advance(5);
        EXPECT_EQ(cashOut->ClaimState().Value(), State::Success);
        EXPECT_EQ(TotalPaid(), 1000);
        EXPECT_EQ(Prizes().UnclaimedSats().Value(), 0);
    }
}

TEST_F(CashOutTest, ARefusalForAWhileIsRepeatedAndPaysOnceEvenAfterALostReply) {
    using Fault = std::function<void(const std::string& path)>;
    // The inner function outlives this call and therefore copies the status. The HTTP status
    // varies, while the body says 503 in both cases.
    const auto refuse = [](int status) {
        return [status](const std::string& path) { World().network.ReplyOnce(path, status, R"({"status": 503})"); };
    };
    const auto lose = [](const std::string& path) { World().network.LoseReply(path); };
    const std::pair<std::string, std::vector<Fault>> cases[] = {
        {"503", {refuse(503)}},
        {"429", {refuse(429)}},
        {"a lost reply, then 503", {lose, refuse(503)}},
        {"a lost reply, then 429", {lose, refuse(429)}},
    };
    int prizes = 0;
    for (const std::string path : {AddressPath, InvoicePath, LnurlPath}) {
        for (const auto& [name, faults] : cases) {
            SCOPED_TRACE(path + " with " + name);
            Documents().Remove("rewards");
            Documents().Remove("transactions");
            // Another prize, so that the same request is a new claim rather than a repeat of the last one.
            AddReward(fmt::format("won-{}", ++prizes), 1h);
            // Requests are recorded across all cases, so the count is taken relative to this
            // point.
            const std::size_t before = Requests(path).size();
            // The faults are met in this order, one by each attempt. With a lost reply and then a
            // 503, the third request is the one that succeeds, hence the number of faults plus
            // one.
            for (const Fault& fault : faults) fault(path);
            path == AddressPath ? ToAddress() : path == InvoicePath ? ToInvoice() : ToLnurl();
            ASSERT_TRUE(PumpUntil([this] { return cashOut->ClaimState().Value() != State::NoTransaction; }, 30));
            EXPECT_EQ(Requests(path).size() - before, faults.size() + 1);
            EXPECT_THAT(Documents().Keys("transactions"), SizeIs(1));
            // Joining the two texts checks at once that there is neither an alert nor a fatal
            // error.
            EXPECT_EQ(TakeAlert() + FatalError(), "");

            if (path == LnurlPath) ASSERT_TRUE(World().phone.sheets.Choose("Redeem"));
            Advance(5);
            EXPECT_EQ(cashOut->ClaimState().Value(), State::Success);
            EXPECT_EQ(TotalPaid(), 1000);
            EXPECT_EQ(Prizes().UnclaimedSats().Value(), 0);
        }
    }
}

TEST_F(CashOutTest, ARequestOutlivesItsOwnerAndKeepsOthersOut) {
    World().network.Hold(AddressPath);
    ToAddress();
    // The request has to be under way before the second cash-out starts, or there would be nothing
    // to keep it out.
    ASSERT_TRUE(PumpUntil([this] { return !Requests(AddressPath).empty(); }));
    EXPECT_FALSE(cashOut->CanCloseInterface().Value());
    // A weak pointer watches the first cash-out without owning it. ToInvoice drops the test's own
    // pointer, so from then on only the running request can keep the object alive.
    const std::weak_ptr<LnCashOut> first = cashOut;
    ToInvoice();
    EXPECT_THAT(Requests(InvoicePath), IsEmpty());

    World().network.Release();
    Advance(5);
    EXPECT_THAT(paid, ElementsAre(WelcomeSats));
    // With the request finished, nothing holds the first cash-out any longer. The second never got
    // a transaction of its own.
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(cashOut->ClaimState().Value(), State::NoTransaction);
}

TEST_F(CashOutTest, BadInputGivesItsMessageAndThePrizeStays) {
    // Longer than an alert quotes: the message repeats the first 512 characters and ends the
    // quotation with dots.
    const std::string tooLong(600, 'x');
    const std::pair<std::string, std::string> addresses[] = {
        {" ", "Enter your Lightning address"},
        {"ada@other.example", "ada@other.example isn't a Lightning address of this wallet"},
        {tooLong, std::string(512, 'x') + "... isn't"},
        {"a da@pouch.example", "a da@pouch.example isn't a valid Lightning address. You can find yours in Pouch"},
        {"ada@pouch.example.org", "Pouch doesn't know ada@pouch.example.org"},
    };
    for (const auto& [address, message] : addresses) {
        ToAddress(address);
        EXPECT_THAT(TakeAlert(), StartsWith(message));
        // The input can be used again after each refusal, so the player is able to correct it.
        EXPECT_FALSE(cashOut->IsGeneratingInvoice().Value());
    }
    // Of the five inputs only two reach the backend; the others are turned down before a request
    // is made.
    EXPECT_THAT(Requests(AddressPath), SizeIs(2));

    ToInvoice("");
    EXPECT_EQ(TakeAlert(), Tr("withdraw_service.empty_lninvoice"));
    ToInvoice("a shopping list");
    EXPECT_THAT(TakeAlert(), EndsWith("isn't a Lightning invoice: a shopping list"));

    Advance(5);
    EXPECT_EQ(Prizes().UnclaimedSats().Value(), WelcomeSats);
    // None of the refused inputs may leave a transaction behind, not even a failed one.
    EXPECT_FALSE(Documents().Has("transactions"));
}

TEST_F(CashOutTest, EachRefusalHasAText) {
    const auto refuse = [](const char* path, const std::string& code) {
        const DynamicMap body{{"status", 400}, {"errorCode", code}, {"message", "No route."}};
        World().network.ReplyOnce(path, 400, Json::Write(body));
    };
    // An underscore would betray a text key or error code shown as it is, "{{" a placeholder that
    // was not filled in, and "No route" the backend's own message passed on to the player.
    const auto isOwnText = AllOf(Not(IsEmpty()), Not(HasSubstr("_")), Not(HasSubstr("{{")), Not(HasSubstr("No route")));
    for (const char* code : {"lightning_address_above_max", "lightning_address_below_min",
             "lightning_address_service_error", "invoice_expired", "missing_params", "incorrect_invoice_amount",
             "lnurl_error", "transaction_pending", "invoice_zero_value"}) {
        refuse(AddressPath, code);
        ToAddress();
        EXPECT_THAT(TakeAlert(), isOwnText) << code;
    }
    for (const char* code : {"invoice_expired", "incorrect_invoice_amount"}) {
        refuse(InvoicePath, code);
        ToInvoice();
        EXPECT_THAT(TakeAlert(), isOwnText) << code;
    }

    // A code without a text of its own gives a general message that names the address and the
    // code.
    refuse(AddressPath, "new_code");
    ToAddress();
    EXPECT_THAT(TakeAlert(), HasSubstr("ada@pouch.example (new_code)"));
    // For an invoice the same kind of gap is filled with the backend's message, while an LNURL
    // refusal is only logged and shows no alert.
    refuse(InvoicePath, "zero_balance");
    ToInvoice();
    EXPECT_THAT(TakeAlert(), HasSubstr("No route."));
    refuse(LnurlPath, "zero_balance");
    ToLnurl();
    EXPECT_EQ(TakeAlert(), "");
    EXPECT_TRUE(Logged().Contains(LogLevel::Error, "LNURL Error: $No route."));
}

TEST_F(CashOutTest, OddRepliesAreReportedAndABadHttpStatusIsFatal) {
    // All of these arrive with HTTP 200. An empty body counts as null and frees the controls
    // again; a body with a status but no usable data is reported with that status and leaves them
    // off. In each case the interface can still be closed.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"null", "Failure with LnAddress, result is null", false},
        {R"({"status": 401})", "Failure with LnAddress: 401", true},
        {R"({"status": 200})", "Failure with LnAddress: 200", true},
        {"", "Failure with LnAddress, result is null", false},
    };
    for (const auto& [body, report, controlsStayOff] : cases) {
        World().network.ReplyOnce(AddressPath, 200, body);
        ToAddress();
        EXPECT_THAT(Reports(), Contains(report));
        EXPECT_EQ(cashOut->IsGeneratingInvoice().Value(), controlsStayOff);
        EXPECT_TRUE(cashOut->CanCloseInterface().Value());
        EXPECT_EQ(TakeAlert() + FatalError(), "");
    }
    // A refusal that a fresh token does not cure.
    World().network.ReplyOnce(AddressPath, 401, "{}");
    // Two refusals are needed, because the first is answered with a new token and another attempt.
    // Only the second one is fatal.
    World().network.ReplyOnce(AddressPath, 401, "{}");
    ToAddress();
    EXPECT_NE(FatalError(), "");
}

} // namespace
} // namespace Orvak::Pelto::Claim
