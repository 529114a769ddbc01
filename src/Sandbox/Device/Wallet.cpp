#include "Base/Crypto.h"
#include "Base/Text.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Scene/Application.h"
#include "Sandbox/Backend/Backend.h"
#include "Sandbox/Backend/Bech32.h"
#include "Sandbox/Device/Apps.h"
#include "Sandbox/Device/Phone.h"

namespace Orvak::Sandbox {
namespace {

constexpr const char* NoMoneyMoves = "This wallet is make-believe: no money moves.";

/// Wallets wrap the LNURL in links of different shapes. Empty if there is none.
std::string FindLnurl(const std::string& url) {
    const std::string lower = Text::ToLower(url);
    const std::size_t start = lower.find("lnurl1");
    if (start == std::string::npos) return {};
    return lower.substr(start, lower.find_first_of("&#/", start) - start);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the phone lasts the whole run.
Task<> OfferInvoice(Phone& phone, std::string app) {
    const std::string invoice = Bech32::Encode("lnbc", Crypto::Sha256(phone.backend.state.NewId("invoice")));
    const auto copied = co_await phone.sheets.Ask({
        .app = app,
        .title = "Receive sats",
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
    const std::string lnurl = FindLnurl(url);
    if (lnurl.empty()) co_return co_await OfferInvoice(phone, app);

    const std::string address = Bech32::Decode("lnurl", lnurl).value_or("");
    if (!address.starts_with(phone.backend.address + '/'))
        co_return co_await phone.sheets.Tell(app, "Cannot redeem", "This is not an LNURL of the sandbox.", url);

    const auto accepted = co_await phone.sheets.Ask(
        {.app = app, .title = "Withdraw sats?", .text = NoMoneyMoves, .choices = {{"Redeem"}}});
    if (!accepted) co_return;
    if (const AppReply reply = CallBackend(phone, "POST", address); !reply.isOk)
        co_await phone.sheets.Tell(app, "Cannot redeem", reply.message);
}

} // namespace Orvak::Sandbox
