#pragma once

#include "Pelto/Claim/Models/WalletUtility.h"

namespace Orvak::Pelto::Claim {

/// A wallet's app in the packaged table of those that the SDK looks for on the device.
struct UrlSchemeData {
    UrlSchemeData(std::string walletId, const DataObject& data);

    std::string WalletId;
    std::string UrlScheme;
    std::string UrlSchemePath;
    WalletUtility::Platform AvailablePlatforms;
};

/// Reads the table anew. One that is missing or damaged is reported, and counts as empty.
std::vector<UrlSchemeData> LoadUrlSchemes();
/// The schemes of the wallets that exist on this platform.
std::vector<std::string> AllSupportedUrlSchemes();
/// Whether one of those wallets is installed.
bool HasSupportedWallet();

} // namespace Orvak::Pelto::Claim
