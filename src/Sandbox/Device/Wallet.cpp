#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Base/Url.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Scene/Application.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Backend/Bolt11.h"
#include "Sandbox/Backend/Features/Rewards.h"
#include "Sandbox/Device/Apps.h"
#include "Sandbox/Device/Phone.h"

namespace Orvak::Sandbox {
namespace {

constexpr const char* NoMoneyMoves = "This wallet is make-believe: no money moves.";
constexpr std::int64_t MillisatsPerSat = 1000;

/// Wallets wrap the LNURL in links of different shapes. Empty if there is none.
std::string FindLnurl(const std::string& url) {
    // As it stands: an LNURL is in lower or in upper case, and one in mixed case is malformed.
    const std::size_t start = Text::ToLower(url).find("lnurl1");
    if (start == std::string::npos) return {};
    return url.substr(start, url.find_first_of("&#/", start) - start);
}

/// A signed invoice of the app's own node; an invoice of any amount without `millisats`. Everything in it follows
/// from the seed, so that a run repeats.
std::string MakeInvoice(
    Phone& phone, const std::string& app, std::optional<std::int64_t> millisats, std::string description) {
    const std::string nodeKey = Crypto::Sha256("node of " + app);
    const std::string preimage = phone.backend.state.NewId("invoice");
    return Bolt11::Write(
        {
            .millisats = millisats,
            .timestamp = ToUnixSeconds(Clock::UtcNow()),
            .paymentHash = Crypto::Sha256(preimage),
            .paymentSecret = Crypto::HmacSha256(nodeKey, preimage),
            .description = std::move(description),
        },
        nodeKey);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the phone lasts the whole run.
Task<> OfferInvoice(Phone& phone, std::string app) {
    // The player would type the amount that the game shows: the prizes that can be claimed.
    const std::string userId = phone.backend.state.device.Get("signedInUser").StringOr();
    const std::int64_t sats = ClaimableSats(phone.backend, userId);
    const std::string invoice =
        MakeInvoice(phone, app, sats > 0 ? std::optional(sats * MillisatsPerSat) : std::nullopt, "Prizes");
    const auto copied = co_await phone.sheets.Ask({
        .app = app,
        .title = sats > 0 ? fmt::format("Receive {} sats", sats) : "Receive sats",
        .text = NoMoneyMoves,
        .quote = invoice,
        .choices = {{"Copy invoice"}},
        .dismiss = "Close",
    });
    if (copied && Engine::Application::Exists()) Engine::Application::Current().Window().SetClipboard(invoice);
}

} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the phone lasts the whole run.
Task<> RunWallet(Phone& phone, std::string app, std::string url) {
    constexpr const char* Refused = "Cannot redeem";
    const std::string lnurl = FindLnurl(url);
    if (lnurl.empty()) co_return co_await OfferInvoice(phone, app);

    const std::string address = Bech32::Decode("lnurl", lnurl).value_or("");
    if (!address.starts_with(phone.backend.address + '/'))
        co_return co_await phone.sheets.Tell(app, Refused, "This is not an LNURL of the sandbox.", url);

    const Dynamic offer = CallBackend(phone, "GET", address).body;
    const std::string callback = offer["callback"].StringOr();
    if (offer["tag"] != "withdrawRequest" || !callback.starts_with(phone.backend.address + '/'))
        co_return co_await phone.sheets.Tell(app, Refused, offer["reason"].StringOr("The link offers no withdrawal."));
    const std::int64_t millisats = offer["maxWithdrawable"].Int64Or();

    const auto accepted = co_await phone.sheets.Ask({
        .app = app,
        .title = fmt::format("Withdraw {} sats?", millisats / MillisatsPerSat),
        .text = NoMoneyMoves,
        .choices = {{"Redeem"}},
    });
    if (!accepted) co_return;
    const std::string invoice = MakeInvoice(phone, app, millisats, offer["defaultDescription"].StringOr());
    const std::string query = "k1=" + Url::Escape(offer["k1"].StringOr()) + "&pr=" + invoice;
    const Dynamic answer =
        CallBackend(phone, "GET", callback + (Text::Contains(callback, "?") ? '&' : '?') + query).body;
    if (answer["status"] != "OK")
        co_await phone.sheets.Tell(app, Refused, answer["reason"].StringOr("The service did not take the invoice."));
}

} // namespace Orvak::Sandbox
