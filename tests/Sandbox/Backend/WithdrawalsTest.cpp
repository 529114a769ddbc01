/*
 * Takes a player's prize through the three ways of withdrawal: a Lightning address, an invoice,
 * and an LNURL that a wallet fetches and answers with its own invoice. Requests return while the
 * payment is still pending, so tests move time on with Advance and then read the transaction and
 * the rewards from the stored documents. The ledger's payouts/fail switch makes payments fail.
 * Much of the file is about repeats: when the same request gets its first reply again, when it
 * counts as a new claim, and what has to survive a restart.
 */
#include "Base/Crypto.h"
#include "Base/Runtime.h"
#include "Base/Text.h"
#include "Base/Url.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Backend/Bolt11.h"
#include "Sandbox/Backend/Features/Rewards.h"
#include "support/SandboxFixture.h"

#include <gmock/gmock.h>

namespace Orvak::Sandbox {
namespace {

using namespace testing;

class WithdrawalsTest : public Testing::SandboxFixture {
protected:
    static constexpr const char* InvoiceRoute = "/lightning/v0/rewards/withdraw/invoice";

    // Each test starts with a new player who has one prize available, the welcome prize of 25
    // sats.
    WithdrawalsTest() { _ada = Join(); }

    /// An invoice of the player's wallet for the welcome prize; `change` makes it ask for something else.
    static std::string Invoice(const std::function<void(Bolt11::Invoice&)>& change = {}) {
        // 25 sats are 25'000 millisats. The payment hash is random, so two calls give invoices for
        // two different payments.
        Bolt11::Invoice invoice{
            .millisats = 25'000,
            .timestamp = ToUnixSeconds(Clock::UtcNow()),
            .paymentHash = Crypto::SecureBytes(32),
            .paymentSecret = Crypto::SecureBytes(32),
            .description = "Prizes",
        };
        // Applied before the invoice is written, so a changed invoice is still well-formed and is
        // refused for its content.
        if (change) change(invoice);
        return Bolt11::Write(invoice, Crypto::Sha256("wallet"));
    }

    static Answer PayInvoice(const std::string& text) {
        return Post(InvoiceRoute, {{"pr", text}, {"gameId", World().backend.game.gameId}, {"walletId", "kelp"}});
    }

    static Answer CreateLnurl() {
        return Post("/lightning/v0/rewards/withdraw/sats",
            {{"matchedField", "prize.gameId"}, {"matchedValue", World().backend.game.gameId},
                {"walletId", "tidepool"}});
    }

    /// What a wallet sends to a URL: a GET without the player's token.
    static Answer Fetch(const std::string& url) {
        // The prepared request is used for its form alone: its URL is replaced by the absolute
        // one, and its headers are dropped because they would identify the player.
        Engine::HttpRequest request = Prepare("GET", "");
        request.url = url;
        request.headers.clear();
        return Send(request);
    }

    // The order is that of the documents found, so a test with several rewards should compare
    // without regard to order.
    [[nodiscard]] std::vector<std::string> Statuses() const {
        std::vector<std::string> statuses;
        for (const std::string& path : DocumentsOf(World().backend, "rewards", _ada))
            statuses.push_back(State().documents.Get(path + "/status").AsString());
        return statuses;
    }

    // Reads the stored transaction and not the reply, so the same answer can give "pending" now
    // and "payment_success" after an Advance. The reply must have a transaction id.
    [[nodiscard]] std::string StatusOf(const Answer& answer) const {
        return State()
            .documents.Get("transactions/" + answer.Data()["transactionId"].AsString() + "/status")
            .AsString();
    }

    std::string _ada;
};

TEST_F(WithdrawalsTest, PaysOnlyAnInvoiceThatTheNetworkWouldPayForThePrizes) {
    const std::string good = Invoice();
    // The second text has its last character swapped for a different one, which breaks the Bech32
    // checksum. The third mixes upper and lower case, which Bech32 forbids, and "tb" is the prefix
    // of the test network. An invoice without an expiry of its own lasts 3600 seconds, so one made
    // 3601 seconds ago is just over. The amount must be exact: 25'001 millisats is a single
    // millisat too many.
    const std::pair<std::string, const char*> refused[] = {
        {"lnbc250n1qqqqqq", "invoice_was_invalid"},
        {good.substr(0, good.size() - 1) + (good.back() == 'q' ? 'p' : 'q'), "invoice_was_invalid"},
        {Text::ToUpper(good.substr(0, 30)) + good.substr(30), "invoice_was_invalid"},
        {Invoice([](auto& invoice) { invoice.network = "tb"; }), "invoice_was_invalid"},
        {Invoice([](auto& invoice) { invoice.timestamp -= 3601; }), "invoice_expired"},
        {Invoice([](auto& invoice) { invoice.millisats.reset(); }), "invoice_zero_value"},
        {Invoice([](auto& invoice) { invoice.millisats = 24'000; }), "incorrect_invoice_amount"},
        {Invoice([](auto& invoice) { invoice.millisats = 25'001; }), "incorrect_invoice_amount"},
    };
    for (const auto& [text, errorCode] : refused) {
        const Answer answer = PayInvoice(text);
        EXPECT_EQ(answer.json["status"], 400) << text;
        EXPECT_EQ(answer.json["errorCode"], errorCode) << text;
    }
    // No refusal may reserve or spend the prize, which the payment below still needs.
    EXPECT_THAT(Statuses(), ElementsAre("available"));

    // Upper case throughout is valid, unlike the mixed case above. The scheme and the white space
    // around the text must be stripped before it is read.
    const Answer paid = PayInvoice(" lightning:" + Text::ToUpper(good) + "\n");
    EXPECT_EQ(paid.Data()["sats"], 25);
    Advance(5);
    EXPECT_EQ(StatusOf(paid), "payment_success");
    EXPECT_THAT(Statuses(), ElementsAre("withdrawn"));
}

TEST_F(WithdrawalsTest, APaymentHashIsPaidOnce) {
    const std::string hash = Crypto::SecureBytes(32);
    // Different descriptions make different invoice texts, so the second can be recognised only by
    // its payment hash.
    const auto withHash = [&](const char* description) {
        return Invoice([&](auto& invoice) {
            invoice.paymentHash = hash;
            invoice.description = description;
        });
    };
    EXPECT_EQ(StatusOf(PayInvoice(withHash("first"))), "pending");
    Advance(5);
    // The first payment used up the welcome prize. Without a new one the second request would have
    // nothing to pay out, and the hash would not be tested.
    GrantReward(World().backend, _ada, {.title = "Another", .sats = 25});

    const Answer again = PayInvoice(withHash("second"));
    Advance(5);
    // The second request is accepted and fails afterwards as a transaction, which leaves its prize
    // as "withdraw_failed".
    EXPECT_EQ(StatusOf(again), "invoice_already_paid");
    EXPECT_THAT(Statuses(), UnorderedElementsAre("withdrawn", "withdraw_failed"));
}

TEST_F(WithdrawalsTest, ARepeatedRequestGetsTheFirstReplyWhileItsPaymentIsPending) {
    const std::string invoice = Invoice();
    const std::function<Answer()> requests[] = {
        [] {
            return Post("/lightning/v0/rewards/withdraw/lightning-address",
                {{"lightningAddress", "ada@pouch.example"}, {"walletId", "pouch"}});
        },
        [&] { return PayInvoice(invoice); },
        [] { return CreateLnurl(); },
    };
    for (const auto& request : requests) {
        const Answer first = request();
        ASSERT_EQ(first.status, 200);
        EXPECT_EQ(request().Data(), first.Data());
        // The first reply has to come from stored state, as the payment is still pending when the
        // backend starts again.
        Restart();
        const Dynamic repeated = request().Data();
        if (first.Data().Has("lnurl")) {
            // The backend listens at another port now, and the link that it gives again offers the same withdrawal.
            EXPECT_EQ(repeated["transactionId"], first.Data()["transactionId"]);
            const auto address = Bech32::Decode("lnurl", repeated["lnurl"].StringOr());
            ASSERT_TRUE(address);
            EXPECT_EQ(Fetch(*address).json["tag"], "withdrawRequest");
        } else {
            EXPECT_EQ(repeated, first.Data());
        }
        // This invoice has a new hash, so it is no repeat of the request, and a second payment may
        // not begin beside the pending one.
        EXPECT_EQ(PayInvoice(Invoice()).json["errorCode"], "transaction_pending");
        // The pending payment has to end, and a new prize has to be there, before the next kind of
        // request can start a withdrawal of its own.
        Advance(200);
        GrantReward(World().backend, _ada, {.title = "Another", .sats = 25});
    }
}

/// After the payment's end the client may still repeat a request whose reply it lost. The same request is also how a
/// player claims again, so it is taken for a new claim once there is something new to claim.
TEST_F(WithdrawalsTest, ARepeatAfterThePaymentsEndGetsTheFirstReplyUntilItCanBeANewClaim) {
    struct Case {
        const char* name;
        // Copied to payouts/fail, so the payment itself fails and not the request.
        bool fails;
        double secondsBefore; ///< From the first request to the repeat.
        bool winsAnother;     ///< A prize is won in between.
        double hoursBefore;
        const char* repeatGets; ///< "first", "another" transaction, or an error code.
    };
    // The outcome depends on time and on what can be claimed. A failed payment still gets its
    // first reply after 5 seconds, but after 15 its prize can be claimed again and the same
    // request starts another transaction. A paid one keeps its first reply after 5 seconds, unless
    // a new prize is there to claim. A day later, with nothing new to claim, the request is
    // refused with "zero_balance".
    const Case cases[] = {
        {"paid", false, 5, false, 0, "first"},
        {"paid, and a prize won since", false, 5, true, 0, "another"},
        {"paid, a day later", false, 5, false, 24, "zero_balance"},
        {"failed", true, 5, false, 0, "first"},
        {"failed, and a prize won since", true, 5, true, 0, "another"},
        {"failed, and the client's repeats are over", true, 15, false, 0, "another"},
    };
    for (const Case& each : cases) {
        // Set in every round, so that a failing case does not carry over into the next.
        State().ledger.Set("payouts/fail", each.fails);
        // Every name joins as a player of its own, with an unspent welcome prize and no earlier
        // requests.
        const std::string player = Join(each.name);
        const auto request = [] {
            return Post("/lightning/v0/rewards/withdraw/lightning-address",
                {{"lightningAddress", "ada@pouch.example"}, {"walletId", "pouch"}});
        };
        const Answer first = request();
        ASSERT_EQ(first.status, 200) << each.name;
        Advance(each.secondsBefore);
        if (each.winsAnother) GrantReward(World().backend, player, {.title = "Another", .sats = 25});
        // The cast is needed because std::chrono::hours counts in integers and can't be built from
        // a double. Zero hours skip nothing.
        Runtime::Current().Skip(std::chrono::hours(static_cast<int>(each.hoursBefore)));

        const Answer repeat = request();
        // Equality is tested first, since a repeated first reply has a transaction id too and
        // would otherwise be taken for another.
        const std::string got = repeat.Data() == first.Data()               ? "first"
                                : repeat.Data()["transactionId"].IsString() ? "another"
                                                                            : repeat.json["errorCode"].StringOr();
        EXPECT_EQ(got, each.repeatGets) << each.name;
    }
}

/// The longest text anywhere in the value.
std::size_t LongestText(const Dynamic& value) {
    // Goes down through lists and maps and measures in bytes. Numbers and other plain values count
    // as 0.
    std::size_t longest = value.IsString() ? value.AsString().size() : 0;
    if (value.IsList())
        for (const Dynamic& item : value.AsList()) longest = std::max(longest, LongestText(item));
    // Keys count as well, so a long text can't go unnoticed by being stored as a key.
    if (value.IsMap())
        for (const auto& [key, item] : value.Entries()) longest = std::max({longest, key.size(), LongestText(item)});
    return longest;
}

TEST_F(WithdrawalsTest, APaymentKeepsOnlyWhatTellsARepeatOfItsRequest) {
    const auto request = [](const std::string& extra) {
        return Post("/lightning/v0/rewards/withdraw/lightning-address",
            {{"lightningAddress", "ada@pouch.example"}, {"walletId", "pouch"}, {"note", extra}});
    };
    const std::string extra(900'000, 'x');
    const Answer first = request(extra);
    ASSERT_EQ(first.status, 200);
    // Both trees are searched from the root, so the 900'000 bytes of the note would be found
    // wherever they were kept.
    EXPECT_LE(LongestText(State().ledger.Get("")), Request::LongestText);
    EXPECT_LE(LongestText(State().documents.Get("")), Request::LongestText);
    EXPECT_EQ(request(extra).Data(), first.Data());
    // One character more at the very end makes it a different request. Keeping just the beginning
    // of the first one would not tell them apart, and this would be answered as a repeat.
    EXPECT_EQ(request(extra + 'x').json["errorCode"], "transaction_pending");
}

TEST_F(WithdrawalsTest, AnInvoiceWhosePaymentFailedCanBePaidYet) {
    const std::string invoice = Invoice();
    State().ledger.Set("payouts/fail", true);
    EXPECT_EQ(PayInvoice(invoice).status, 200);
    // Long enough for the failed payment to stop answering repeats, so that the same invoice
    // starts a new payment below.
    Advance(15);
    State().ledger.Set("payouts/fail", false);
    const Answer again = PayInvoice(invoice);
    // While it is being paid, it counts as paid.
    Join("bob");
    // Bob has a welcome prize of his own, so it is the invoice that stands in his way and not his
    // balance.
    const Answer meanwhile = PayInvoice(invoice);
    Advance(5);
    // Of the two transactions for one invoice, the one begun first is paid, although it was still
    // pending when Bob's was made.
    EXPECT_EQ(StatusOf(again), "payment_success");
    EXPECT_EQ(StatusOf(meanwhile), "invoice_already_paid");
}

TEST_F(WithdrawalsTest, AnLnurlOffersTheSumAndPaysTheWalletsInvoiceOnce) {
    const Answer created = CreateLnurl();
    // Asking again must give the same link, not a second withdrawal of the same prize.
    EXPECT_EQ(CreateLnurl().Data(), created.Data());
    const std::string address = Bech32::Decode("lnurl", created.Data()["lnurl"].AsString()).value();
    const Answer offer = Fetch(address);
    EXPECT_EQ(offer.json["tag"], "withdrawRequest");
    // The minimum equals the maximum, so a wallet can take the whole sum or nothing.
    EXPECT_EQ(offer.json["minWithdrawable"], 25'000);
    EXPECT_EQ(offer.json["maxWithdrawable"], 25'000);
    const std::string callback = offer.json["callback"].AsString();
    const std::string k1 = offer.json["k1"].AsString();
    // Appends the query itself, so the callback must come without one.
    const auto send = [&](const std::string& key, const std::string& invoice) {
        return Fetch(callback + "?k1=" + key + "&pr=" + invoice).json;
    };

    // Every refusal is in the form that wallets read.
    const std::string refused[] = {
        callback + "?k1=" + k1 + "&pr=" + Invoice([](auto& invoice) { invoice.millisats = 2'500'000; }),
        callback + "?k1=" + k1 + "&pr=lnbc250n1qqqqqq",
        callback + "?k1=" + k1,
        callback + "?k1=f00d&pr=" + Invoice(),
        callback + "?pr=" + Invoice(),
        callback + "?k1=&pr=" + Invoice(),
        callback + "?k1=" + Url::Escape(k1 + "/..") + "&pr=" + Invoice(),
    };
    // The list covers a wrong sum (2'500'000 millisats are a hundred times the prize), an
    // unreadable or absent invoice, and a k1 that is wrong, absent, empty or extended. The
    // extended one is escaped so that its slash and dots arrive as part of the value.
    for (const std::string& url : refused) {
        const Answer answer = Fetch(url);
        // The refusal is in the JSON, and the HTTP status stays 200 for a wallet to read it.
        EXPECT_EQ(answer.status, 200) << url;
        EXPECT_EQ(answer.json["status"], "ERROR") << url;
        EXPECT_TRUE(answer.json["reason"].IsString()) << url;
    }
    // The refused attempts must not have used up the link.
    EXPECT_EQ(send(k1, Invoice())["status"], "OK");
    // A new invoice with a new hash, so the refusal is due to the used link and not to a repeated
    // payment.
    const Dynamic used = send(k1, Invoice());
    EXPECT_EQ(used["status"], "ERROR");
    EXPECT_FALSE(used["reason"].StringOr().empty());
    // The offer is withdrawn as soon as an invoice is accepted, before the payment has ended.
    EXPECT_EQ(Fetch(address).json["status"], "ERROR");

    Advance(5);
    EXPECT_THAT(Statuses(), ElementsAre("withdrawn"));
}

/// Whether any text of the value names this launch's address, also inside an LNURL.
bool NamesTheAddress(const Dynamic& value, const std::string& address) {
    if (value.IsString()) {
        const std::string& text = value.AsString();
        // Looks for the prefix with its Bech32 separator in a lower-case copy, as an LNURL may be
        // in capitals and may follow other text: in "lightning:lnurl1..." it is found at 10. A
        // text that doesn't decode counts as empty.
        const std::size_t lnurl = Text::ToLower(text).find("lnurl1");
        const std::string inside =
            lnurl == std::string::npos ? "" : Bech32::Decode("lnurl", text.substr(lnurl)).value_or("");
        return Text::Contains(text, address) || Text::Contains(inside, address);
    }
    if (value.IsList())
        for (const Dynamic& item : value.AsList())
            if (NamesTheAddress(item, address)) return true;
    // Searches the values of a map and not its keys.
    if (value.IsMap())
        for (const auto& [key, item] : value.Entries())
            if (NamesTheAddress(item, address)) return true;
    return false;
}

/// The system picks the backend's port anew at each launch, so a run repeats only if what the sandbox keeps names none.
TEST_F(WithdrawalsTest, ALinkIsKeptByItsSecretAndGivenAgainWithTheAddressOfTheLaunch) {
    // The address is read anew at each call, so after a restart this looks for the new one.
    const auto kept = [] {
        return NamesTheAddress(State().ledger.Get(""), World().backend.address) ||
               NamesTheAddress(State().database.Get(""), World().backend.address) ||
               NamesTheAddress(State().documents.Get(""), World().backend.address);
    };
    const auto linkOf = [](const Answer& answer) {
        return Bech32::Decode("lnurl", answer.Data()["lnurl"].StringOr()).value_or("");
    };
    const Answer created = CreateLnurl();
    ASSERT_EQ(created.status, 200);
    EXPECT_FALSE(kept()) << "waiting";
    EXPECT_EQ(created.Data()["link"], "lightning:" + created.Data()["lnurl"].AsString());
    // The last segment of the link's path, with its slash. It is the part that must stay the same
    // when the port changes.
    const std::string secret = linkOf(created).substr(linkOf(created).rfind('/'));

    Restart();
    const Answer waiting = CreateLnurl();
    EXPECT_EQ(waiting.Data()["transactionId"], created.Data()["transactionId"]);
    // The slash after the address makes the port match in full: an address ending in 5000 would
    // otherwise also match a link to 50001.
    EXPECT_THAT(linkOf(waiting), StartsWith(World().backend.address + '/'));
    EXPECT_THAT(linkOf(waiting), EndsWith(secret));
    const Answer offer = Fetch(linkOf(waiting));
    ASSERT_EQ(offer.json["tag"], "withdrawRequest");
    const std::string callback = offer.json["callback"].AsString();
    // Paying through the link given after the restart shows that it leads to the withdrawal made
    // before it.
    EXPECT_EQ(Fetch(callback + "?k1=" + offer.json["k1"].AsString() + "&pr=" + Invoice()).json["status"], "OK");
    Advance(5);
    EXPECT_THAT(Statuses(), ElementsAre("withdrawn"));
    EXPECT_FALSE(kept()) << "paid";

    // A repeat after the payment follows the same transaction, with a link that offers nothing any more.
    Restart();
    // The same request finds the finished transaction in stored state, as no new prize has been
    // won that it could claim.
    const Answer repeated = CreateLnurl();
    EXPECT_EQ(repeated.Data()["transactionId"], created.Data()["transactionId"]);
    EXPECT_THAT(linkOf(repeated), StartsWith(World().backend.address + '/'));
    EXPECT_EQ(Fetch(linkOf(repeated)).json["status"], "ERROR");
    // Giving the link again must not store the new address either.
    EXPECT_FALSE(kept()) << "repeated";
}

} // namespace
} // namespace Orvak::Sandbox
