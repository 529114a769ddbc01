#pragma once

#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/UI/Particles/ParticleEngine.h"
#include "Pelto/UI/Screenshot/ScreenshotController.h"

namespace Orvak::Pelto {
struct DeliverProductBoostData;
struct PeltoConfig;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI::Interstitials {

/// What a common interstitial says and shows.
struct InterstitialMetadata {
    std::string Title;
    std::string Subtitle;
    std::vector<ParticleSpriteMap> SpriteMap;
};

struct ShareInterstitialMetadata : InterstitialMetadata {
    static ShareInterstitialMetadata ForPrize(std::int64_t sats, const PeltoConfig& config, const std::string& url);
    static ShareInterstitialMetadata ForCashOut(std::int64_t sats, const PeltoConfig& config, const std::string& url);

    ImageScreenshotMetadata ScreenshotMetadata;
    std::function<void()> ActionOnClose; ///< May be empty.
};

struct PromoInterstitialMetadata : InterstitialMetadata {
    static PromoInterstitialMetadata For(const GamePromotionConfig& config, bool installed, TimeSpan timeRemaining);

    std::string Header;
    std::string ButtonLabel;
    bool HasInstalledGame = false;
    GamePromotionConfig GamePromotion;
};

/// The title and subtitle are those of the first step, which asks whether the booster wants to be named.
struct PurchaseInterstitialMetadata : InterstitialMetadata {
    static PurchaseInterstitialMetadata For(
        const DeliverProductBoostData& boost, const PeltoConfig& config, const std::string& url);

    std::string AnonPrimaryButtonLabel;
    std::string AnonSecondaryButtonLabel;
    std::string BoostTitle;
    std::string BoostSubtitle;
    std::string BoostPrimaryButtonLabel;
    std::string BoostSecondaryButtonLabel;
    ImageScreenshotMetadata ScreenshotMetadata;
};

} // namespace Orvak::Pelto::UI::Interstitials
