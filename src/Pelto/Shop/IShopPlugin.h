#pragma once

#include "Engine/Graphics/Sprite.h"

#include <cstdint>
#include <vector>

namespace Orvak::Pelto {

/// The game's choice of what the SDK's store panel shows.
class IShopPlugin {
public:
    struct ProductMetadata {
        virtual ~ProductMetadata() = default;
    };

    struct CubeBundleMetadata final : ProductMetadata {
        std::string iconName;
    };

    struct OneTimeOfferMetadata : ProductMetadata {
        std::string oneTimeOfferKey;
    };

    struct OneTimeSpinOfferMetadata final : OneTimeOfferMetadata {
        std::int64_t spinsAmount = 0;
        std::string iconName;
    };

    virtual ~IShopPlugin() = default;

    // Lists of product ids.
    virtual std::vector<std::string> StoreConsumableItems() const = 0;
    virtual std::vector<std::string> StoreOneTimeOffers() const = 0;

    // Both give null for what they do not know.
    virtual std::shared_ptr<const ProductMetadata> DisplayMetadata(const std::string& productId) const = 0;
    virtual Engine::Sprite SpriteAsset(const std::string& spriteName) const = 0;
};

} // namespace Orvak::Pelto
