#include "Base/Crypto.h"
#include "Base/Ids.h"
#include "Base/Json.h"
#include "Base/Text.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Backend/Bolt11.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Rewards.h"

#include <algorithm>

namespace Orvak::Sandbox {
namespace {

constexpr const char* Paid = "payment_success";
/// How a withdrawal link ends that no wallet took in time.
constexpr const char* Expired = "expired";
constexpr const char* LnurlRoute = "/lightning/v0/lnurl/";
constexpr const char* LnurlCallbackRoute = "/lightning/v0/lnurl-withdraw";
constexpr std::int64_t MillisatsPerSat = 1000;
/// How long a client may still repeat a request: payment services keep their answers for a day.
constexpr TimeSpan AnswerLifetime = std::chrono::hours(24);

/// A payment that has been agreed to. A player has one at most, which the ledger keeps under `PendingPath`.
struct Payment {
    std::string transactionId;
    std::int64_t sats = 0;

    [[nodiscard]] DynamicMap ReplyData() const { return {{"transactionId", transactionId}, {"sats", sats}}; }
};

std::string PendingPath(const std::string& userId) {
    return PlayerPath(userId) + "/payment";
}

std::string CurrentTransactionPath(const std::string& userId) {
    return "users/" + userId + "/wallet/currentTransaction";
}

/// Present while a withdrawal link waits for a wallet to take it: when it runs out, in Unix milliseconds.
std::string LinkExpiryPath(const std::string& userId) {
    return CurrentTransactionPath(userId) + "/linkExpiresAt";
}

/// Clients take any status above 400 for a breakdown, and choose their message by the code.
[[noreturn]] void RefuseWith(const std::string& errorCode, const std::string& message) {
    throw Refusal(Reply::Json(DynamicMap{{"status", 400}, {"errorCode", errorCode}, {"message", message}}, 400));
}

Dynamic WalletOf(const Backend& backend, const Request& request) {
    return backend.state.database.Get(backend.SettingsPath() + "/wallets/supportedWallets/" + request.Id("walletId"));
}

/// Where the first reply to a request that made a payment waits for the client's repeats of it.
std::string AnswerPath(const std::string& userId, const std::string& digest) {
    return PlayerPath(userId) + "/answers/" + digest;
}

/// What tells a repeat of a withdrawal request: a digest, since the body may be long and only its sameness counts.
std::string DigestOf(const Request& request) {
    return Crypto::ToHex(Crypto::Sha256(request.path + '\n' + Json::Write(request.body)));
}

/// Whether the player can claim a prize that a payment did not take.
bool HasAnotherClaim(const Backend& backend, const std::string& userId, const Dynamic& taken) {
    for (const std::string& path : DocumentsOf(backend, "rewards", userId)) {
        const bool isTaken = std::ranges::count(taken.AsList(), Dynamic(path)) > 0;
        if (!isTaken && IsClaimable(backend, backend.state.documents.Get(path))) return true;
    }
    return false;
}

/// The first reply again, if this request repeats one that made a payment. The client repeats a request whose reply
/// it lost, also after the payment has ended, and must then follow the same transaction. Nothing tells a repeat from
/// the player's next claim with the same wallet, so after the end it is a new claim once a prize has been won since,
/// and after a failure also once the client's own repeats are over, when `End` lets the answer go.
std::optional<Dynamic> RepeatedAnswer(const Backend& backend, const Request& request) {
    const Dynamic kept = backend.state.ledger.Get(AnswerPath(request.userId, DigestOf(request)));
    if (kept.IsNull() || kept.At("keptUntil").AsTime() <= Clock::UtcNow()) return std::nullopt;
    const Dynamic status =
        backend.state.documents.Get("transactions/" + kept.At("transactionId").AsString() + "/status");
    if (status != "pending" && HasAnotherClaim(backend, request.userId, kept.At("rewards"))) return std::nullopt;
    return kept;
}

std::optional<Reply> Repeat(const Backend& backend, const Request& request) {
    const auto answer = RepeatedAnswer(backend, request);
    return answer ? std::optional(Reply::Ok(answer->At("reply"))) : std::nullopt;
}

/// Keeps the reply for repeats of the request, for as long as payment services keep such answers, with `beside`.
void Keep(Backend& backend, const Request& request, const Dynamic& reply, DynamicMap beside = {}) {
    Tree& ledger = backend.state.ledger;
    const std::string digest = DigestOf(request);
    ledger.Set(PendingPath(request.userId) + "/answer", digest);
    ledger.Set(
        AnswerPath(request.userId, digest), beside.Merge({{"transactionId", reply["transactionId"]},
                                                {"rewards", ledger.Get(PendingPath(request.userId) + "/rewards")},
                                                {"reply", reply}, {"keptUntil", Clock::UtcNow() + AnswerLifetime}}));
}

Reply Agreed(Backend& backend, const Request& request, const Dynamic& reply) {
    Keep(backend, request, reply);
    return Reply::Ok(reply);
}

/// Why an invoice cannot be paid, with a code that clients know.
struct Fault {
    const char* errorCode;
    std::string message;
};

/// Nothing if the network would pay this invoice; `sats`, once known, is what it must ask for.
std::optional<Fault> FaultOf(const std::optional<Bolt11::Invoice>& invoice, std::optional<std::int64_t> sats = {}) {
    if (!invoice || invoice->network != "bc") return Fault{"invoice_was_invalid", "That is not a Lightning invoice."};
    if (invoice->ExpiresAt() < ToUnixSeconds(Clock::UtcNow()))
        return Fault{"invoice_expired", "That invoice has expired."};
    if (invoice->millisats.value_or(0) <= 0) return Fault{"invoice_zero_value", "That invoice has no amount."};
    if (sats && *invoice->millisats != *sats * MillisatsPerSat)
        return Fault{"incorrect_invoice_amount", fmt::format("That invoice is not for {} sats.", *sats)};
    return std::nullopt;
}

std::string PaymentHashOf(const Bolt11::Invoice& invoice) {
    return Crypto::ToHex(invoice.paymentHash);
}

/// Reserves all that the player can claim for a new transaction. `EndLater` must follow.
Payment Begin(Backend& backend, const Request& request) {
    State& state = backend.state;
    if (WalletOf(backend, request).IsNull()) RefuseWith("missing_params", "That wallet is not supported.");
    if (state.database.Get(backend.SettingsPath() + "/prizePayoutConfig/online") == false)
        RefuseWith("payouts_offline", "Cashing out is paused.");
    if (state.ledger.Has(PendingPath(request.userId)))
        RefuseWith("transaction_pending", "A cash-out is already on its way.");

    Payment payment{state.NewId("transaction")};
    DynamicList rewards;
    for (const std::string& path : DocumentsOf(backend, "rewards", request.userId)) {
        const Dynamic reward = state.documents.Get(path);
        if (!IsClaimable(backend, reward)) continue;
        payment.sats += reward["payout"]["user"].Int64Or();
        state.documents.Set(path + "/status", "processing");
        rewards.push_back(path);
    }
    if (payment.sats <= 0) RefuseWith("zero_balance", "You have no prizes left to cash out.");

    const DynamicMap transaction{
        {"userId", request.userId},
        {"walletId", request.Id("walletId")},
        {"sats", payment.sats},
        {"status", "pending"},
        {"createdAt", Clock::UtcNow()},
    };
    state.documents.Set("transactions/" + payment.transactionId, transaction);
    state.database.Set(CurrentTransactionPath(request.userId),
        DynamicMap{{"transactionId", payment.transactionId}, {"walletId", request.Id("walletId")}});
    state.ledger.Update(PendingPath(request.userId), {{"transactionId", payment.transactionId}, {"rewards", rewards}});
    return payment;
}

/// The seed's timing and outcome of payments, which the ledger's "payouts" overrides.
Dynamic Rules(const Backend& backend) {
    return Overlaid(Seed("Payouts"), backend.state.ledger.Get("payouts"));
}

/// `delay` names a number of seconds in the rules.
void EndLater(Backend& backend, const std::string& userId, const std::string& status, std::string_view delay) {
    const Dynamic rules = Rules(backend);
    const bool fails = status == Paid && rules["fail"].BoolOr();
    const DateTime endsAt = Clock::UtcNow() + Seconds(rules.At(delay).AsDouble());
    backend.state.ledger.Update(
        PendingPath(userId), {{"status", fails ? "payment_failed" : status}, {"endsAt", endsAt}});
}

void End(Backend& backend, const std::string& userId, const Dynamic& pending) {
    State& state = backend.state;
    const bool isPaid = pending.At("status") == Paid;
    for (const Dynamic& reward : pending.At("rewards").AsList())
        state.documents.Set(reward.AsString() + "/status", isPaid ? "withdrawn" : "withdraw_failed");
    if (!isPaid) {
        // The invoice was not paid, so it can be paid yet.
        if (pending["paymentHash"].IsString()) backend.Forget("invoices", pending["paymentHash"].AsString());
        // Its prizes can be claimed again, with the same request too: after the client's own repeats, that is the
        // player's next try.
        if (pending["answer"].IsString()) {
            const std::string path = AnswerPath(userId, pending["answer"].AsString()) + "/keptUntil";
            const DateTime until = Clock::UtcNow() + Seconds(Rules(backend).At("secondsToRepeatFailure").AsDouble());
            if (state.ledger.Has(path)) state.ledger.Set(path, std::min(state.ledger.Get(path).AsTime(), until));
        }
    }
    state.documents.Set("transactions/" + pending.At("transactionId").AsString() + "/status", pending.At("status"));
    if (isPaid) state.database.Set(ProfilePath(userId) + "/hasCashedOut/" + backend.game.gameId, true);
    state.database.Remove(CurrentTransactionPath(userId));
    state.ledger.Remove(PendingPath(userId));
}

void EndDuePayments(Backend& backend) {
    Tree& ledger = backend.state.ledger;
    for (const std::string& userId : ledger.Keys("players")) {
        const Dynamic pending = ledger.Get(PendingPath(userId));
        if (!pending.IsNull() && pending.At("endsAt").AsTime() <= Clock::UtcNow()) End(backend, userId, pending);
        for (const std::string& digest : ledger.Keys(PlayerPath(userId) + "/answers")) {
            const std::string path = AnswerPath(userId, digest);
            if (ledger.Get(path + "/keptUntil").AsTime() <= Clock::UtcNow()) ledger.Remove(path);
        }
    }
}

bool IsAddressPart(const std::string& part) {
    return !part.empty() && part.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.+") == std::string::npos;
}

Reply WithdrawToAddress(Backend& backend, const Request& request) {
    if (auto repeat = Repeat(backend, request)) return *repeat;
    const std::string domains = WalletOf(backend, request)["metadata"]["lnaddress"]["supportedDomains"].StringOr();
    const auto parts = Text::Split(Text::ToLower(request.String("lightningAddress")), '@');
    if (parts.size() != 2 || !std::ranges::all_of(parts, IsAddressPart))
        RefuseWith("lightning_address_malformed", "That is not a Lightning address.");
    if (std::ranges::count(Text::Split(domains, ','), parts[1]) == 0)
        RefuseWith("lightning_address_not_found", "Nobody has that address.");

    const Payment payment = Begin(backend, request);
    EndLater(backend, request.userId, Paid, "secondsToPay");
    return Agreed(backend, request, payment.ReplyData());
}

Reply WithdrawToInvoice(Backend& backend, const Request& request) {
    if (auto repeat = Repeat(backend, request)) return *repeat;
    const auto invoice = Bolt11::Read(request.String("pr"));
    if (const auto fault = FaultOf(invoice)) RefuseWith(fault->errorCode, fault->message);

    const Payment payment = Begin(backend, request);
    if (const auto fault = FaultOf(invoice, payment.sats)) RefuseWith(fault->errorCode, fault->message);
    // The network pays a payment hash once, whatever else differs between two invoices: while a payment of it is
    // under way or once one has succeeded.
    const std::string hash = PaymentHashOf(*invoice);
    const bool isFresh = backend.IsFirstTime("invoices", hash);
    EndLater(backend, request.userId, isFresh ? Paid : "invoice_already_paid", "secondsToPay");
    if (isFresh) backend.state.ledger.Set(PendingPath(request.userId) + "/paymentHash", hash);
    return Agreed(backend, request, payment.ReplyData());
}

/// The link to the withdrawal that `secret` names, and the same as a "lightning:" link.
DynamicMap LinkData(const Backend& backend, const std::string& secret) {
    const std::string lnurl = Bech32::Encode("lnurl", backend.address + LnurlRoute + secret);
    return {{"lnurl", lnurl}, {"link", "lightning:" + lnurl}};
}

Reply CreateLnurl(Backend& backend, const Request& request) {
    if (auto repeat = RepeatedAnswer(backend, request)) {
        // The backend listens at another port after each launch, so the answer keeps the link's secret alone, and the
        // link is made with the address of this launch.
        DynamicMap data = repeat->At("reply").AsMap();
        if ((*repeat)["secret"].IsString()) data.Merge(LinkData(backend, (*repeat)["secret"].AsString()));
        // A link that has run out can never pay, so a claim after it gets a new one, however soon it comes.
        const std::string transaction = "transactions/" + data.At("transactionId").AsString();
        if (backend.state.documents.Get(transaction + "/status") != Expired) return Reply::Ok(data);
    }
    if (request.String("matchedField") != "prize.gameId" || request.String("matchedValue") != backend.game.gameId)
        RefuseWith("missing_params", "Unknown game.");

    const Payment payment = Begin(backend, request);
    EndLater(backend, request.userId, Expired, "secondsToRedeem");
    // Whoever holds the link gets the money, so it cannot be an id that counts up.
    const std::string secret = Crypto::ToHex(Ids::Bytes(16));
    backend.state.ledger.Set(PendingPath(request.userId) + "/secret", secret);
    // Until a wallet takes the link nothing is being paid, and the player may need to open it again: the reply may
    // never have reached the game, or the wallet was closed.
    const DateTime expiresAt = backend.state.ledger.Get(PendingPath(request.userId) + "/endsAt").AsTime();
    backend.state.database.Set(LinkExpiryPath(request.userId), ToUnixMilliseconds(expiresAt));
    Keep(backend, request, payment.ReplyData(), {{"secret", secret}});
    return Reply::Ok(payment.ReplyData().Merge(LinkData(backend, secret)));
}

/// Wallets read LNURL errors from the body.
[[noreturn]] void RefuseLnurl(const std::string& reason) {
    throw Refusal(Reply::Json(DynamicMap{{"status", "ERROR"}, {"reason", reason}}));
}

/// A parameter of a wallet's request, which it reads as an LNURL error when missing.
const std::string& LnurlParameter(const Request& request, const std::string& name) {
    const auto found = request.parameters.find(name);
    if (found == request.parameters.end() || found->second.empty())
        RefuseLnurl(fmt::format("The {} is missing.", name));
    return found->second;
}

/// The player whose unredeemed LNURL holds this secret, which is also the withdrawal's k1.
std::string OwnerOfSecret(const Backend& backend, const std::string& secret) {
    const Tree& ledger = backend.state.ledger;
    for (const std::string& userId : ledger.Keys("players"))
        if (ledger.Get(PendingPath(userId) + "/secret") == secret) return userId;
    RefuseLnurl("This link has expired or has been used.");
}

std::int64_t PendingSats(const Backend& backend, const std::string& userId) {
    const std::string transactionId = backend.state.ledger.Get(PendingPath(userId) + "/transactionId").AsString();
    return backend.state.documents.Get("transactions/" + transactionId + "/sats").AsInt64();
}

/// What a wallet fetches from the address inside an LNURL: the fixed amount that it may withdraw, and where to send
/// its invoice for it.
Reply OfferLnurlWithdrawal(Backend& backend, const Request& request) {
    const std::string& secret = LnurlParameter(request, "secret");
    const std::int64_t millisats = PendingSats(backend, OwnerOfSecret(backend, secret)) * MillisatsPerSat;
    return Reply::Json(DynamicMap{
        {"tag", "withdrawRequest"},
        {"callback", backend.address + LnurlCallbackRoute},
        {"k1", secret},
        {"defaultDescription", "Prizes of " + backend.game.gameId},
        {"minWithdrawable", millisats},
        {"maxWithdrawable", millisats},
    });
}

/// The wallet's invoice for the withdrawal of `k1`, which pays it and uses the k1 up.
Reply TakeLnurlInvoice(Backend& backend, const Request& request) {
    const std::string userId = OwnerOfSecret(backend, LnurlParameter(request, "k1"));
    const auto text = request.parameters.find("pr");
    const auto invoice = Bolt11::Read(text == request.parameters.end() ? "" : text->second);
    if (const auto fault = FaultOf(invoice, PendingSats(backend, userId))) RefuseLnurl(fault->message);
    const std::string hash = PaymentHashOf(*invoice);
    if (!backend.IsFirstTime("invoices", hash)) RefuseLnurl("That invoice has already been paid.");

    backend.state.ledger.Remove(PendingPath(userId) + "/secret");
    backend.state.database.Remove(LinkExpiryPath(userId));
    backend.state.ledger.Set(PendingPath(userId) + "/paymentHash", hash);
    EndLater(backend, userId, Paid, "secondsToPay");
    return Reply::Json(DynamicMap{{"status", "OK"}});
}

void DeleteTransactions(Backend& backend, const std::string& userId) {
    for (const std::string& path : DocumentsOf(backend, "transactions", userId)) backend.state.documents.Remove(path);
}

} // namespace

void AddWithdrawals(Backend& backend) {
    backend.Route("POST", "/lightning/v0/rewards/withdraw/lightning-address", WithdrawToAddress);
    backend.Route("POST", "/lightning/v0/rewards/withdraw/invoice", WithdrawToInvoice);
    backend.Route("POST", "/lightning/v0/rewards/withdraw/sats", CreateLnurl);
    backend.PublicRoute("GET", std::string(LnurlRoute) + "{secret}", OfferLnurlWithdrawal);
    backend.PublicRoute("GET", LnurlCallbackRoute, TakeLnurlInvoice);
    backend.ClockMoved.Add(EndDuePayments);
    backend.PlayerDeleted.Add(DeleteTransactions);
}

} // namespace Orvak::Sandbox
