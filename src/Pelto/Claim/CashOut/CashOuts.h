#pragma once

#include "Pelto/Claim/CashOut/LnCashOut.h"

namespace Orvak::Pelto::Claim {

/// The backend pays to an address that the player has typed.
class LnAddressCashOut final : public LnCashOut {
public:
    using LnCashOut::LnCashOut;

    void PerformCashOut(
        const WalletData& walletData, const LnAddressMetadata& lnaddressMetadata, const std::string& lightningAddress);

private:
    static std::optional<std::string> ErrorCodeDescription(
        const std::string& errorCode, const std::string& address, const std::string& walletName);
};

/// The backend pays the invoice that the player has copied to the clipboard.
class LnInvoiceCashOut final : public LnCashOut {
public:
    using LnCashOut::LnCashOut;

    void PerformCashOut(const WalletData& walletData, const LnInvoiceMetadata& lnInvoiceMetadata);

private:
    static std::optional<std::string> ErrorCodeDescription(const std::string& errorCode, const std::string& invoice);
};

/// The backend makes a link, with which the wallet's app fetches the payment.
class LnurlCashOut final : public LnCashOut {
public:
    using LnCashOut::LnCashOut;

    void PerformCashOut(const WalletData& walletData, const LnurlMetadata& lnurlMetadata);
};

} // namespace Orvak::Pelto::Claim
