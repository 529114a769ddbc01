#pragma once

#include "Pelto/Claim/Models/WalletUtility.h"

namespace Orvak::Pelto::Claim {

/// How a wallet takes one kind of cash-out.
struct WalletMetadata {
    virtual ~WalletMetadata() = default;

    [[nodiscard]] virtual std::string_view WalletType() const = 0;

    /// Whether the wallet's app has to be installed.
    bool RequiresUrlScheme;
    /// The link by which the app is found and opened; empty unless it is required.
    std::string UrlSchemePath;

protected:
    WalletMetadata(const DataObject& data, bool requiresUrlScheme);
};

struct LnurlMetadata final : WalletMetadata {
    explicit LnurlMetadata(const DataObject& data);

    [[nodiscard]] std::string_view WalletType() const override { return WalletUtility::WalletType::Lnurl; }

    /// A link in which "{{LNURL}}" stands for the LNURL.
    std::string LnurlPath;
};

struct LnAddressMetadata final : WalletMetadata {
    explicit LnAddressMetadata(const DataObject& data);

    [[nodiscard]] std::string_view WalletType() const override { return WalletUtility::WalletType::LnAddress; }
    /// Whether one of the domains occurs anywhere in the address.
    [[nodiscard]] bool SupportsDomain(std::string_view address) const;

    std::vector<std::string> SupportedDomains;
};

/// Its texts are in the device's language.
struct LnInvoiceMetadata final : WalletMetadata {
    enum class FormatType { Numbered, Plain };
    enum class AlignmentType { Left, Centered };

    explicit LnInvoiceMetadata(const DataObject& data);

    [[nodiscard]] std::string_view WalletType() const override { return WalletUtility::WalletType::LnInvoice; }

    bool HasOpenWalletButton;
    FormatType InstructionsFormat;
    AlignmentType InstructionsAlignment;
    std::vector<std::string> Instructions;
    bool HasInstructionsButton = false;
    std::string InstructionsButtonTitle;
    std::string InstructionsUrl;
};

} // namespace Orvak::Pelto::Claim
