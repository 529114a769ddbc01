/*
 * Builds cash-out wallets and app recommendations from keyed records, and decides where and how
 * each can be used. Every known key under a wallet's "metadata" becomes one metadata object, which
 * is later looked up by the same kind. Country and region lists are put in upper case when read,
 * and a player's codes when compared, so case does not matter. An empty country list has opposite
 * meanings in the two classes: it opens a wallet to everyone but hides a placement.
 */
#include "Pelto/Claim/Models/WalletData.h"

#include "Base/Text.h"
#include "Engine/Graphics/Sprite.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/PeltoSwatch.h"
#include "Pelto/Profile/Models/ProfileData.h"

#include <algorithm>

namespace Orvak::Pelto::Claim {
namespace {

// An absent key is treated like an empty text and is not reported, since both lists are optional.
std::vector<std::string> ReadLocations(const DataObject& data, std::string_view key) {
    return WalletUtility::ExtractLocations(data.OptionalString(key).value_or(""));
}

// Only the code is converted here; the locations must already be in upper case, as ReadLocations
// leaves them. The whole entry has to match, so "us" finds "US" but not "USA".
bool Lists(const std::vector<std::string>& locations, std::string_view code) {
    return std::ranges::count(locations, Text::ToUpper(code)) > 0;
}

} // namespace

// A wallet is disabled unless its record says otherwise, and a background that cannot be parsed as
// a colour becomes Grey60.
WalletData::WalletData(std::string walletId, const DataObject& data)
    : WalletId(std::move(walletId)),
      IsEnabled(data.OptionalBool("enabled").value_or(false)),
      ActiveWalletType(data.StringOrReport("walletType", "")),
      Name(data.StringOrReport("name", "")),
      IconPath("Images/Wallet/" + data.StringOrReport("iconName", "")),
      AvailablePlatforms(WalletUtility::ExtractPlatforms(data.StringOrReport("platforms", ""))),
      BackgroundColor(Color::Parse(data.RawDictionary()["backgroundHex"].StringOr()).value_or(PeltoSwatch::Grey60)),
      _countries(ReadLocations(data, "availableInCountries")),
      _restrictedRegions(ReadLocations(data, "restrictedInRegions")) {
    const DataObject kinds = data.ChildOrEmpty("metadata");
    for (const std::string& kind : kinds.Keys()) {
        // Unknown kinds are dropped here, which keeps null out of _metadata; MetadataForType
        // dereferences every entry that it compares.
        if (auto metadata = ExtractMetadata(kind, kinds.ChildOrEmpty(kind))) _metadata.push_back(std::move(metadata));
    }
}

Engine::Sprite WalletData::IconSprite() const {
    return Engine::Sprite::Load(IconPath);
}

std::shared_ptr<const WalletMetadata> WalletData::MetadataForType(std::string_view walletType) const {
    // The projection calls WalletType() through each pointer, so the search compares kinds and not
    // addresses.
    const auto found = std::ranges::find(_metadata, walletType, &WalletMetadata::WalletType);
    return found == _metadata.end() ? nullptr : *found;
}

bool WalletData::CanOpenUrlScheme(std::string_view walletType) const {
    const auto metadata = MetadataForType(walletType);
    // A kind that needs no app passes without asking the device. One that needs it fails if its
    // link is empty, because CanOpenUrlSchemePath rejects that.
    return metadata && (!metadata->RequiresUrlScheme || WalletUtility::CanOpenUrlSchemePath(metadata->UrlSchemePath));
}

bool WalletData::AllowedAtLocation(const Profile::PlayerLocationData& location) const {
    if (_countries.empty()) return true;
    // Restricted regions narrow the listed countries: with "US" listed and "NY" restricted, a
    // player in US/NY is refused and one in US/CA is allowed. Without countries this line is not
    // reached.
    return Lists(_countries, location.CountryCode()) && !Lists(_restrictedRegions, location.Region());
}

// The kind must equal one of the three constants exactly. A new kind needs a branch here and a
// metadata type whose WalletType() returns the same constant, or lookups will not find it.
std::shared_ptr<const WalletMetadata> WalletData::ExtractMetadata(
    const std::string& walletType, const DataObject& data) {
    if (walletType == WalletUtility::WalletType::Lnurl) return std::make_shared<LnurlMetadata>(data);
    if (walletType == WalletUtility::WalletType::LnAddress) return std::make_shared<LnAddressMetadata>(data);
    if (walletType == WalletUtility::WalletType::LnInvoice) return std::make_shared<LnInvoiceMetadata>(data);
    PeltoAnalytics::ReportUnexpectedState("WalletMetadata null for: " + walletType);
    return nullptr;
}

WalletPlacementData::WalletPlacementData(std::string walletId, const DataObject& data)
    : WalletId(std::move(walletId)),
      DownloadUrl(data.OptionalString("playDownloadUrl").value_or("")),
      IdRequired(data.OptionalBool("idRequired").value_or(false)),
      Currency(data.OptionalString("currency").value_or("Bitcoin")),
      _countries(ReadLocations(data, "availableInCountries")),
      _platforms(WalletUtility::ExtractPlatforms(data.OptionalString("platforms").value_or(""))) {}

// Leaves the country list empty and the platforms at All, so such a placement passes the platform
// check but not the one for location.
WalletPlacementData::WalletPlacementData(std::string walletId, std::string downloadUrl)
    : WalletId(std::move(walletId)), DownloadUrl(std::move(downloadUrl)) {}

bool WalletPlacementData::IsAvailableForLocation(const Profile::PlayerLocationData& location) const {
    return Lists(_countries, location.CountryCode());
}

} // namespace Orvak::Pelto::Claim
