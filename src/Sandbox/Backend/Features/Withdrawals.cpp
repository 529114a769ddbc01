#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Backend/Features.h"
#include "Sandbox/Backend/Features/Rewards.h"

#include <algorithm>

namespace Orvak::Sandbox {
namespace {

constexpr const char* Paid = "payment_success";
constexpr const char* LnurlRoute = "/lightning/v0/lnurl/";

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

/// Clients take any status above 400 for a breakdown, and choose their message by the code.
[[noreturn]] void RefuseWith(const std::string& errorCode, const std::string& message) {
    throw Refusal(Reply::Json(DynamicMap{{"status", 400}, {"errorCode", errorCode}, {"message", message}}, 400));
}

Dynamic WalletOf(const Backend& backend, const Request& request) {
    return backend.state.database.Get(backend.SettingsPath() + "/wallets/supportedWallets/" + request.Id("walletId"));
}

bool IsClaimable(const Backend& backend, const Dynamic& reward) {
    return reward["prize"]["gameId"] == backend.game.gameId && reward["expiresAt"].TimeOr() >= Clock::UtcNow() &&
           (reward["status"] == "available" || reward["status"] == "withdraw_failed");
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
    state.database.Set(CurrentTransactionPath(request.userId) + "/transactionId", payment.transactionId);
    state.ledger.Update(PendingPath(request.userId), {{"transactionId", payment.transactionId}, {"rewards", rewards}});
    return payment;
}

/// `delay` names a number of seconds in the seed, which the ledger's "payouts" overrides.
void EndLater(Backend& backend, const std::string& userId, const std::string& status, std::string_view delay) {
    const Dynamic rules = Overlaid(Seed("Payouts"), backend.state.ledger.Get("payouts"));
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
    state.documents.Set("transactions/" + pending.At("transactionId").AsString() + "/status", pending.At("status"));
    if (isPaid) state.database.Set(ProfilePath(userId) + "/hasCashedOut/" + backend.game.gameId, true);
    state.database.Remove(CurrentTransactionPath(userId));
    state.ledger.Remove(PendingPath(userId));
}

void EndDuePayments(Backend& backend) {
    for (const std::string& userId : backend.state.ledger.Keys("players")) {
        const Dynamic pending = backend.state.ledger.Get(PendingPath(userId));
        if (!pending.IsNull() && pending.At("endsAt").AsTime() <= Clock::UtcNow()) End(backend, userId, pending);
    }
}

bool IsAddressPart(const std::string& part) {
    return !part.empty() && part.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.+") == std::string::npos;
}

Reply WithdrawToAddress(Backend& backend, const Request& request) {
    const std::string domains = WalletOf(backend, request)["metadata"]["lnaddress"]["supportedDomains"].StringOr();
    const auto parts = Text::Split(Text::ToLower(request.String("lightningAddress")), '@');
    if (parts.size() != 2 || !std::ranges::all_of(parts, IsAddressPart))
        RefuseWith("lightning_address_malformed", "That is not a Lightning address.");
    if (std::ranges::count(Text::Split(domains, ','), parts[1]) == 0)
        RefuseWith("lightning_address_not_found", "Nobody has that address.");

    const Payment payment = Begin(backend, request);
    EndLater(backend, request.userId, Paid, "secondsToPay");
    return Reply::Ok(payment.ReplyData());
}

Reply WithdrawToInvoice(Backend& backend, const Request& request) {
    const auto invoice = Bech32::Decode("lnbc", Text::Trim(request.String("pr")));
    if (!invoice) RefuseWith("invoice_was_invalid", "That is not a Lightning invoice.");

    const Payment payment = Begin(backend, request);
    const bool isFresh = backend.IsFirstTime("invoices", *invoice);
    EndLater(backend, request.userId, isFresh ? Paid : "invoice_already_paid", "secondsToPay");
    return Reply::Ok(payment.ReplyData());
}

Reply CreateLnurl(Backend& backend, const Request& request) {
    if (request.String("matchedField") != "prize.gameId" || request.String("matchedValue") != backend.game.gameId)
        RefuseWith("missing_params", "Unknown game.");

    const Payment payment = Begin(backend, request);
    EndLater(backend, request.userId, "expired", "secondsToRedeem");
    // Whoever holds the link gets the money, so it cannot be an id that counts up.
    const std::string secret = Crypto::ToHex(Crypto::SecureBytes(16));
    backend.state.ledger.Set(PendingPath(request.userId) + "/secret", secret);
    const std::string lnurl = Bech32::Encode("lnurl", backend.address + LnurlRoute + secret);
    return Reply::Ok(payment.ReplyData().Set("lnurl", lnurl).Set("link", "lightning:" + lnurl));
}

/// What a wallet calls with the address inside an LNURL.
Reply RedeemLnurl(Backend& backend, const Request& request) {
    Tree& ledger = backend.state.ledger;
    for (const std::string& userId : ledger.Keys("players")) {
        if (ledger.Get(PendingPath(userId) + "/secret") != request.Parameter("secret")) continue;
        ledger.Remove(PendingPath(userId) + "/secret");
        EndLater(backend, userId, Paid, "secondsToPay");
        return Reply::Ok();
    }
    RefuseWith("lnurl_error", "This link has expired or has been used.");
}

void DeleteTransactions(Backend& backend, const std::string& userId) {
    for (const std::string& path : DocumentsOf(backend, "transactions", userId)) backend.state.documents.Remove(path);
}

} // namespace

void AddWithdrawals(Backend& backend) {
    backend.Route("POST", "/lightning/v0/rewards/withdraw/lightning-address", WithdrawToAddress);
    backend.Route("POST", "/lightning/v0/rewards/withdraw/invoice", WithdrawToInvoice);
    backend.Route("POST", "/lightning/v0/rewards/withdraw/sats", CreateLnurl);
    backend.PublicRoute("POST", std::string(LnurlRoute) + "{secret}", RedeemLnurl);
    backend.ClockMoved.Add(EndDuePayments);
    backend.PlayerDeleted.Add(DeleteTransactions);
}

} // namespace Orvak::Sandbox
