#pragma once

#include "Base/Color.h"
#include "Pelto/Claim/Models/WalletMetadata.h"

#include <memory>

namespace Orvak::Engine {
class Sprite;
}

namespace Orvak::Pelto::Profile {
class PlayerLocationData;
}

namespace Orvak::Pelto::Claim {

/// A wallet to which prizes can be cashed out.
class WalletData final {
public:
    WalletData(std::string walletId, const DataObject& data);

    /// Null if the picture is not packaged.
    [[nodiscard]] Engine::Sprite IconSprite() const;

    /// Null if the wallet does not take that kind of cash-out.
    [[nodiscard]] std::shared_ptr<const WalletMetadata> MetadataForType(std::string_view walletType) const;
    /// Whether the wallet takes that kind of cash-out on this device.
    [[nodiscard]] bool CanOpenUrlScheme(std::string_view walletType) const;
    /// A wallet without countries is allowed everywhere.
    [[nodiscard]] bool AllowedAtLocation(const Profile::PlayerLocationData& location) const;

    /// Reports an unknown kind, and gives null for it.
    static std::shared_ptr<const WalletMetadata> ExtractMetadata(const std::string& walletType, const DataObject& data);

    std::string WalletId;
    bool IsEnabled;
    std::string ActiveWalletType;
    std::string Name;
    std::string IconPath;
    WalletUtility::Platform AvailablePlatforms;
    Color BackgroundColor;

private:
    std::vector<std::string> _countries;
    std::vector<std::string> _restrictedRegions;
    std::vector<std::shared_ptr<const WalletMetadata>> _metadata;
};

/// A recommendation of a wallet's app.
class WalletPlacementData final {
public:
    WalletPlacementData(std::string walletId, const DataObject& data);
    WalletPlacementData(std::string walletId, std::string downloadUrl);

    /// A placement without countries is available nowhere.
    [[nodiscard]] bool IsAvailableForLocation(const Profile::PlayerLocationData& location) const;
    [[nodiscard]] bool IsAvailableOnPlatform() const { return WalletUtility::IncludesAndroid(_platforms); }

    std::string WalletId;
    std::string DownloadUrl;
    bool IdRequired = false;
    std::string Currency = "Bitcoin";

private:
    std::vector<std::string> _countries;
    WalletUtility::Platform _platforms = WalletUtility::Platform::All;
};

} // namespace Orvak::Pelto::Claim
