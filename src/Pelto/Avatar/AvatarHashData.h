#pragma once

#include "Pelto/Reactive/Variable.h"

#include <optional>
#include <string>

namespace Orvak::Pelto {
class UserPrefs;
}

namespace Orvak::Pelto::Avatar {

class AvatarInventoryData;
struct DailyAvatarOfferMetadata;

/// Tells, for each kind of content, whether it has changed since the player last looked at it on this device.
class AvatarHashData final {
public:
    struct HashType {
        static constexpr std::string_view Body = "body";
        static constexpr std::string_view Screen = "screen";
        static constexpr std::string_view ColorPalette = "colorPalette";
        static constexpr std::string_view DailyOffer = "dailyOffer";
    };

    struct HashData {
        std::string StoredHash;
        std::string CurrentHash;

        [[nodiscard]] bool HashesMatch() const { return StoredHash == CurrentHash; }
    };

    explicit AvatarHashData(UserPrefs& userPrefs) : _userPrefs(userPrefs) {}

    [[nodiscard]] IReadableData<HashData> BodyHashes() const { return _bodyHashes; }
    [[nodiscard]] IReadableData<HashData> ScreenHashes() const { return _screenHashes; }
    [[nodiscard]] IReadableData<HashData> ColorPaletteHashes() const { return _colorPaletteHashes; }
    [[nodiscard]] IReadableData<HashData> DailyOfferHashes() const { return _dailyOfferHashes; }

    /// `dailyOffer` may be null.
    void RefreshHashes(const AvatarInventoryData& inventoryData, const DailyAvatarOfferMetadata* dailyOffer);
    /// Ignores an unknown type. Safe from inside a notification of the same hashes.
    void SetHashTypeViewed(std::string_view hashType);

private:
    void Refresh(std::string_view hashType, Variable<HashData>& hashes, std::string currentHash);
    void SetViewed(std::string_view hashType, Variable<HashData>& hashes);

    UserPrefs& _userPrefs;
    Variable<HashData> _bodyHashes;
    Variable<HashData> _screenHashes;
    Variable<HashData> _colorPaletteHashes;
    Variable<HashData> _dailyOfferHashes;
};

} // namespace Orvak::Pelto::Avatar
