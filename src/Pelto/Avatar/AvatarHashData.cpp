/*
 * Tracks whether the player has seen the current bodies, screens, colour palettes and daily offer,
 * by comparing a hash of their ids with the hash saved in the user's preferences. RefreshHashes
 * computes the current hashes, and SetHashTypeViewed saves one of them as seen. The four kinds are
 * independent of each other.
 */
#include "Pelto/Avatar/AvatarHashData.h"

#include "Pelto/Avatar/Models/AvatarInventoryData.h"
#include "Pelto/Avatar/Models/AvatarRecords.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Core/UserPrefs.h"

namespace Orvak::Pelto::Avatar {
namespace {

// The order of the items counts: "a", "b" hashes "ab", while "b", "a" hashes "ba" and shows up as
// a change.
template <class Item>
std::string HashIds(const std::vector<Item>& items) {
    std::string ids;
    for (const Item& item : items) ids += item.id;
    return StringUtility::StringToSha256(ids);
}

std::string JoinBundleIds(const std::optional<DailyAvatarBundleMetadata>& bundle) {
    // A bundle may lack any of its parts; a missing one adds nothing to the text.
    const auto id = [](const auto& item) { return item ? item->id : std::string(); };
    return bundle ? id(bundle->body) + id(bundle->screen) + id(bundle->colorPalette) : std::string();
}

std::string HashBundleIds(const DailyAvatarOfferMetadata* offer) {
    // No offer yields an empty text, not the hash of one.
    if (!offer) return {};
    const auto& [first, second, third] = offer->bundles;
    return StringUtility::StringToSha256(JoinBundleIds(first) + JoinBundleIds(second) + JoinBundleIds(third));
}

} // namespace

void AvatarHashData::RefreshHashes(
    const AvatarInventoryData& inventoryData, const DailyAvatarOfferMetadata* dailyOffer) {
    Refresh(HashType::Body, _bodyHashes, HashIds(inventoryData.Bodies()));
    Refresh(HashType::Screen, _screenHashes, HashIds(inventoryData.Screens()));
    Refresh(HashType::ColorPalette, _colorPaletteHashes, HashIds(inventoryData.ColorPalettes()));
    Refresh(HashType::DailyOffer, _dailyOfferHashes, HashBundleIds(dailyOffer));
}

void AvatarHashData::SetHashTypeViewed(std::string_view hashType) {
    if (hashType == HashType::Body) SetViewed(hashType, _bodyHashes);
    if (hashType == HashType::Screen) SetViewed(hashType, _screenHashes);
    if (hashType == HashType::ColorPalette) SetViewed(hashType, _colorPaletteHashes);
    if (hashType == HashType::DailyOffer) SetViewed(hashType, _dailyOfferHashes);
}

// Pairs the saved hash with the current one and writes nothing to the preferences, so a change
// stays unseen until SetViewed.
void AvatarHashData::Refresh(std::string_view hashType, Variable<HashData>& hashes, std::string currentHash) {
    hashes.SetValue({_userPrefs.InventoryHash(std::string(hashType)), std::move(currentHash)});
}

void AvatarHashData::SetViewed(std::string_view hashType, Variable<HashData>& hashes) {
    // Nothing is saved or published when the hashes already agree.
    if (hashes.Value().HashesMatch()) return;
    // Copied first, because SetValue below replaces the value it is read from.
    const std::string hash = hashes.Value().CurrentHash;
    _userPrefs.SetInventoryHash(std::string(hashType), hash);
    hashes.SetValue({hash, hash});
}

} // namespace Orvak::Pelto::Avatar
