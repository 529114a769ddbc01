/*
 * Reads the packaged wallet table into records and answers from it which wallets exist for Android
 * and whether one of their apps can be opened. Both questions load the table again, so nothing is
 * cached between calls.
 */
#include "Pelto/Claim/Models/UrlSchemeData.h"

#include "Base/Json.h"
#include "Engine/Resources/Resources.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/RecordReaders.h"

#include <algorithm>

namespace Orvak::Pelto::Claim {

UrlSchemeData::UrlSchemeData(std::string walletId, const DataObject& data)
    : WalletId(std::move(walletId)),
      UrlScheme(data.StringOrReport("urlScheme", "<null>")),
      UrlSchemePath(WalletUtility::PlatformString(data, "urlSchemePath")),
      AvailablePlatforms(WalletUtility::ExtractPlatforms(data.StringOrReport("platforms", "<null>"))) {}

std::vector<UrlSchemeData> LoadUrlSchemes() {
    try {
        const std::string table = Engine::Resources::Load("Data/urlscheme_data").value_or("");
        // The try block spans the whole table: if one record throws, for example because its
        // "urlSchemePath" holds an entry that is no text, no wallet is returned at all.
        return ReadKeyedRecords<UrlSchemeData>(DataObject(Json::Parse(table)));
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
        return {};
    }
}

std::vector<std::string> AllSupportedUrlSchemes() {
    std::vector<std::string> schemes;
    for (const UrlSchemeData& wallet : LoadUrlSchemes()) {
        if (WalletUtility::IncludesAndroid(wallet.AvailablePlatforms)) schemes.push_back(wallet.UrlScheme);
    }
    return schemes;
}

bool HasSupportedWallet() {
    // The platform is tested first, so the device is not asked about a wallet that is listed for
    // iOS alone.
    return std::ranges::any_of(LoadUrlSchemes(), [](const UrlSchemeData& wallet) {
        return WalletUtility::IncludesAndroid(wallet.AvailablePlatforms) &&
               WalletUtility::CanOpenUrlSchemePath(wallet.UrlSchemePath);
    });
}

} // namespace Orvak::Pelto::Claim
