/*
 * Starts withdrawals to a Lightning address, from an invoice or through a wallet link. The first
 * two check their input before anything is sent; all three then hand Withdraw the endpoint, the
 * body and the handlers for the outcome. For the first two, a refusal is shown as the text of its
 * code if that code is listed, and as a general text otherwise.
 */
#include "Pelto/Claim/CashOut/CashOuts.h"

#include "Base/Text.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Scene/Application.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Localization/PeltoStrings.h"

#include <algorithm>

namespace Orvak::Pelto::Claim {

namespace {

// The refusals that have a text of their own, under their code.
constexpr std::string_view AddressErrorCodes[] = {
    "lightning_address_above_max",
    "lightning_address_below_min",
    "lightning_address_not_found",
    "lightning_address_malformed",
    "lightning_address_service_error",
    "invoice_expired",
    "missing_params",
    "incorrect_invoice_amount",
    "lnurl_error",
    "transaction_pending",
    "invoice_zero_value",
    "zero_balance",
};
// Each code is also the end of a text key: invoice_expired is looked up as
// withdraw_service.invoice_expired. A code added here needs such a text.
constexpr std::string_view InvoiceErrorCodes[] = {"invoice_expired", "incorrect_invoice_amount", "invoice_was_invalid"};

} // namespace

void LnAddressCashOut::PerformCashOut(
    const WalletData& walletData, const LnAddressMetadata& lnaddressMetadata, const std::string& lightningAddress) {
    // Trimmed once up front, so the checks, the request and the messages use the same address.
    const std::string address = Text::Trim(lightningAddress);
    if (address.empty()) {
        DisplayError(Tr("withdraw_service.empty_ln_address"));
        return;
    }
    if (!lnaddressMetadata.SupportsDomain(address)) {
        DisplayError(Tr("withdraw_service.invalid_ln_address", {{"address", Shortened(address)}}));
        return;
    }

    // Holds copies of the address and the wallet's name, so it doesn't depend on the arguments
    // still existing when a refusal comes.
    const auto onRefused = [this, address, walletName = walletData.Name](const Refusal& refusal) {
        const std::string general = Tr("withdraw_service.general_lightning_address_error",
            {{"address", Shortened(address)}, {"errorCode", refusal.errorCode}});
        DisplayError(ErrorCodeDescription(refusal.errorCode, address, walletName).value_or(general));
    };
    Withdraw({
        .walletType = WalletUtility::WalletType::LnAddress,
        .name = "LnAddress",
        .walletId = walletData.WalletId,
        .lightningAddress = address,
        .endpoint = "lightning-address",
        .body = {{"lightningAddress", address}, {"gameId", GameId()}},
        .onRefused = onRefused,
    });
}

std::optional<std::string> LnAddressCashOut::ErrorCodeDescription(
    const std::string& errorCode, const std::string& address, const std::string& walletName) {
    // An unlisted code, an empty one included, gives nothing, and the caller falls back to its
    // general text.
    if (std::ranges::count(AddressErrorCodes, errorCode) == 0) return std::nullopt;
    return Tr("withdraw_service." + errorCode, {{"walletName", walletName}, {"address", address}});
}

void LnInvoiceCashOut::PerformCashOut(const WalletData& walletData, const LnInvoiceMetadata& /*lnInvoiceMetadata*/) {
    // The invoice is whatever text the clipboard holds at this call. Only emptiness is checked
    // before it is sent.
    const std::string invoice = Engine::Application::Current().Window().Clipboard();
    if (invoice.empty()) {
        DisplayError(Tr("withdraw_service.empty_lninvoice"));
        return;
    }

    const auto onRefused = [this, invoice](const Refusal& refusal) {
        const std::string general = Tr("withdraw_service.general_lninvoice_error",
            {{"lnInvoice", Shortened(invoice)}, {"errorMessage", refusal.message}});
        DisplayError(ErrorCodeDescription(refusal.errorCode, invoice).value_or(general));
    };
    Withdraw({
        .walletType = WalletUtility::WalletType::LnInvoice,
        .name = "LnInvoice",
        .walletId = walletData.WalletId,
        .endpoint = "invoice",
        .body = {{"pr", invoice}, {"gameId", GameId()}},
        .onRefused = onRefused,
    });
}

std::optional<std::string> LnInvoiceCashOut::ErrorCodeDescription(
    const std::string& errorCode, const std::string& invoice) {
    if (std::ranges::count(InvoiceErrorCodes, errorCode) == 0) return std::nullopt;
    // The code invoice_expired is in both lists and so shares one text, which gets lnInvoice here
    // but walletName and address from LnAddressCashOut.
    return Tr("withdraw_service." + errorCode, {{"lnInvoice", Shortened(invoice)}});
}

void LnurlCashOut::PerformCashOut(const WalletData& walletData, const LnurlMetadata& lnurlMetadata) {
    // Keeps its own copy of the link, whose {{LNURL}} mark is replaced by the reply's lnurl value
    // once the withdrawal is accepted.
    const auto openWallet = [link = lnurlMetadata.LnurlPath](const Dynamic& data) {
        UtilityPlugin::OpenUrl(Text::Replace(link, "{{LNURL}}", data["lnurl"].StringOr()));
    };
    // Unlike the other two, the refusal handler only logs and displays no error to the player.
    Withdraw({
        .walletType = WalletUtility::WalletType::Lnurl,
        .name = "LNURL",
        .walletId = walletData.WalletId,
        .endpoint = "sats",
        .body = {{"matchedField", "prize.gameId"}, {"matchedValue", GameId()}},
        .onRefused = [](const Refusal& refusal) { OLog::Error("LNURL Error: $" + refusal.message); },
        .onAccepted = openWallet,
    });
}

} // namespace Orvak::Pelto::Claim
