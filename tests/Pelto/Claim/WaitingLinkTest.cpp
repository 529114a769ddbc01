#include "Pelto/Claim/CashOut/CashOuts.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Sandbox/Backend/Features/Rewards.h"
#include "support/PrizesFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Pelto::Claim {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using ClaimState = TransactionObserver::ClaimState;

constexpr const char* LnurlPath = "/withdraw/sats";

/// How a claim with the wallet that takes withdrawal links ended.
enum class Ending {
    Paid,                  ///< The wallet took the link.
    WalletClosed,          ///< The reply opened the wallet, which was closed without taking the link.
    KilledBeforeTheReply,  ///< The backend made the link, and the game was killed before the reply came.
    RefusedBeforeTheReply, ///< The reply was lost, the repeats were refused, and the game was closed at the alert.
    Expired,               ///< No wallet took the link while it lasted.
};

struct Case {
    Ending ending;
    const char* name;
    ClaimState shown;     ///< Once the claim has ended so.
    int transactions = 1; ///< By the time that the prizes have been paid.
};

class WaitingLinkTest : public Testing::PrizesFixture {
protected:
    static TransactionObserver& Observer() { return Prizes().TransactionObserver(); }

    /// What the backend has paid, by its own books.
    static std::int64_t TotalPaid() {
        std::int64_t total = 0;
        for (const auto& [id, transaction] : Documents().Get("transactions").Entries())
            if (transaction["status"] == "payment_success") total += transaction["sats"].AsInt64();
        return total;
    }

    /// Claims with the wallet as its sheet does, which keeps the cash-out.
    void Claim() {
        const WalletData wallet = *Sdk().CloudSettings().WalletsConfigData().Value().WalletDataForId("tidepool");
        const auto cashOut = std::make_shared<LnurlCashOut>(Core(), Services().AccountService(), Prizes(), nullptr);
        _cashOut = cashOut;
        cashOut->PerformCashOut(wallet, dynamic_cast<const LnurlMetadata&>(*wallet.MetadataForType("lnurl")));
    }

    /// Ends the first claim so, and leaves the game where the player would look at the claim panel.
    void End(Ending ending) {
        switch (ending) {
        case Ending::Paid:
            Claim();
            Advance(2);
            EXPECT_EQ(Observer().ProcessingTransactionState().Value(), ClaimState::LinkWaiting);
            ASSERT_TRUE(World().phone.sheets.Choose("Redeem"));
            Advance(0.5);
            EXPECT_EQ(Observer().ProcessingTransactionState().Value(), ClaimState::Processing) << "once taken";
            Advance(5);
            return;
        case Ending::WalletClosed: return CloseTheWalletFor(61s);
        case Ending::KilledBeforeTheReply:
        case Ending::RefusedBeforeTheReply: {
            const std::size_t sent = Requests(LnurlPath).size();
            World().network.LoseReply(LnurlPath);
            Claim();
            ASSERT_TRUE(PumpUntil([&] { return Requests(LnurlPath).size() > sent; }));
            // Before the first repeat, which would get the reply.
            Advance(0.1);
            if (ending == Ending::RefusedBeforeTheReply) {
                World().network.SetUp(false);
                Advance(5);
            }
            _cashOut.reset();
            RestartRun();
            StartUp();
            return;
        }
        case Ending::Expired: return CloseTheWalletFor(125s);
        }
    }

private:
    /// Past the minute that the sheet waits, or past the link's two.
    void CloseTheWalletFor(TimeSpan span) {
        Claim();
        Advance(2);
        World().phone.sheets.Dismiss();
        Skip(span);
    }

    std::shared_ptr<LnCashOut> _cashOut;
};

TEST_F(WaitingLinkTest, ALinkThatNoWalletHasTakenIsSaidToWaitAndItsWalletOpensItAgain) {
    const Case cases[] = {
        {Ending::Paid, "paid", ClaimState::NoState},
        {Ending::WalletClosed, "wallet closed", ClaimState::LinkWaiting},
        {Ending::KilledBeforeTheReply, "killed before the reply", ClaimState::LinkWaiting},
        {Ending::RefusedBeforeTheReply, "refused before the reply", ClaimState::LinkWaiting},
        {Ending::Expired, "expired", ClaimState::NoState, 2},
    };
    std::int64_t paid = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AddReward(test.name, 1h);
        const std::int64_t sats = Sandbox::ClaimableSats(World().backend, UserId());
        const std::size_t transactionsBefore = Documents().Keys("transactions").size();

        End(test.ending);
        EXPECT_EQ(Observer().ProcessingTransactionState().Value(), test.shown);
        const auto link = Observer().CurrentWaitingLink().Value();
        EXPECT_EQ(link.has_value(), test.shown == ClaimState::LinkWaiting);
        if (link) {
            EXPECT_EQ(link->walletId, "tidepool");
            EXPECT_GT(link->expiresAt, Clock::UtcNow());
            EXPECT_LE(link->expiresAt, Clock::UtcNow() + 2min);
        }

        // The player claims with the wallet again, which opens the waiting link or a new one, and takes it.
        if (test.ending != Ending::Paid) {
            std::vector<std::string> opened;
            const Connection connection =
                World().phone.UrlOpened.Connect([&](const std::string& url) { opened.push_back(url); });
            Claim();
            ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }, 10));
            EXPECT_THAT(opened.at(0), StartsWith("lightning:lnurl1"));
            ASSERT_TRUE(World().phone.sheets.Choose("Redeem"));
            Advance(5);
        }
        paid += sats;
        EXPECT_EQ(TotalPaid(), paid);
        EXPECT_EQ(Documents().Keys("transactions").size() - transactionsBefore, test.transactions);
        EXPECT_EQ(Observer().ProcessingTransactionState().Value(), ClaimState::NoState);
        EXPECT_THAT(Reports(), IsEmpty());
    }
}

/// Relaunched with a link that no wallet could take in the time left, the player is never offered it again, not even
/// until the next tick: its prizes come back when it runs out, and can then be claimed anew.
TEST_F(WaitingLinkTest, ALinkWithTooLittleTimeLeftIsNeverOfferedAgain) {
    const std::size_t sent = Requests(LnurlPath).size();
    World().network.LoseReply(LnurlPath);
    Claim();
    ASSERT_TRUE(PumpUntil([&] { return Requests(LnurlPath).size() > sent; }));
    Advance(0.1);
    const std::string expiry = "users/" + UserId() + "/wallet/currentTransaction/linkExpiresAt";
    const DateTime expiresAt = FromUnixMilliseconds(World().state.database.Get(expiry).AsInt64());
    RestartRun();
    Runtime::Current().Skip(expiresAt - Clock::UtcNow() - 20s);

    std::vector<ClaimState> shown;
    SubscriptionGroup subscriptions;
    Observer()
        .ProcessingTransactionState()
        .Subscribe([&](ClaimState state) { shown.push_back(state); })
        .AddTo(subscriptions);
    StartUp();
    EXPECT_EQ(Observer().ProcessingTransactionState().Value(), ClaimState::LinkRunningOut);
    EXPECT_THAT(shown, Not(Contains(ClaimState::LinkWaiting)));
    Skip(25s);
    EXPECT_EQ(Observer().ProcessingTransactionState().Value(), ClaimState::NoState);
    EXPECT_EQ(Sandbox::ClaimableSats(World().backend, UserId()), WelcomeSats);
}

} // namespace
} // namespace Orvak::Pelto::Claim
