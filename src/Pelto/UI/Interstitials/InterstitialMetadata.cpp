/*
 * Turns prize amounts, promotions and purchased boosts into the finished texts, labels and sprites
 * that the popups show. Each factory resolves its translations at once, so the controllers and
 * views only read the result. Amounts of one take their own translation keys, and coins are drawn
 * in each popup beside a second sprite.
 */
#include "Pelto/UI/Interstitials/InterstitialMetadata.h"

#include "Base/Random.h"
#include "Base/Text.h"
#include "Pelto/Boosts/CloudBoosts.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/Shop/ShopService.h"

namespace Orvak::Pelto::UI::Interstitials {
namespace {

// Also the fallback for a promotion without a sprite of its own.
constexpr const char* CoinParticle = "img_bitcoin_particle";

/// Coins, with another picture among them.
std::vector<ParticleSpriteMap> CoinsAnd(const std::string& spriteName) {
    const auto load = [](const std::string& name) { return Engine::Sprite::Load("Images/Interstitials/" + name); };
    // Given the coin itself, as ForSats does, both particle types show coins.
    return {{ParticleSpriteType::Particle0, load(CoinParticle)}, {ParticleSpriteType::Particle1, load(spriteName)}};
}

std::string GenerateShareSubtitle() {
    // Pick adds one letter to the key, as in interstitial_alert.share_subtitle_c, so the
    // translations need an entry for each letter from a to h.
    return Tr(std::string("interstitial_alert.share_subtitle_") + Random::Shared().Pick(std::string_view("abcdefgh")));
}

/// `kind` is the start of the keys that differ between a prize and a cash-out.
ShareInterstitialMetadata ForSats(
    const std::string& kind, std::int64_t sats, const PeltoConfig& config, const std::string& url) {
    // Joins prefix, part and suffix into a key: a prize of 1 asks for
    // interstitial_alert.claim_interstitial_title_one, and one of 500, or of 0, for the same key
    // with _amount at its end.
    const auto text = [&](const char* part) {
        return Tr(kind + part + (sats == 1 ? "_one" : "_amount"),
            {{"satsAmount", Text::Thousands(sats)}, {"gameName", config.gameName}});
    };
    // The random subtitle is drawn once here and reused for the screenshot below, as a second draw
    // could give the picture other words than the popup.
    ShareInterstitialMetadata metadata{{text("_title"), GenerateShareSubtitle(), CoinsAnd(CoinParticle)}};
    metadata.ScreenshotMetadata = {
        .ShareMessage = Tr("interstitial_alert.share_message", {{"gameName", config.gameName}, {"downloadUrl", url}}),
        .BackgroundSprite = config.ShareBackground(),
        .Title = text("_screenshot"),
        .Subtitle = metadata.Subtitle,
    };
    return metadata;
}

std::string TopJackpotText(const DeliverProductBoostData& boost) {
    // Starting at 0 makes an empty list, or one without a positive amount, give an empty text.
    // Amounts of 500, 2000 and 1000 give the text for 2000.
    std::int64_t top = 0;
    for (const DeliverProductPrizeData& jackpot : boost.jackpots) top = std::max(top, jackpot.amount);
    return top > 0 ? Tr("boosts_panel.iap_share_subtitle", {{"satsAmount", Text::Thousands(top)}}) : "";
}

} // namespace

ShareInterstitialMetadata ShareInterstitialMetadata::ForPrize(
    std::int64_t sats, const PeltoConfig& config, const std::string& url) {
    return ForSats("interstitial_alert.claim_interstitial", sats, config, url);
}

ShareInterstitialMetadata ShareInterstitialMetadata::ForCashOut(
    std::int64_t sats, const PeltoConfig& config, const std::string& url) {
    return ForSats("interstitial_alert.share_interstitial", sats, config, url);
}

PromoInterstitialMetadata PromoInterstitialMetadata::For(
    const GamePromotionConfig& config, bool installed, TimeSpan timeRemaining) {
    const std::string spriteName = config.PromotionSpriteName();
    PromoInterstitialMetadata metadata;
    metadata.Header = installed ? config.headerInstalled : config.headerNew;
    metadata.Title = installed ? config.titleInstalled : config.titleNew;
    // These texts come from the config and not from Tr, so the placeholder is replaced here. The
    // time is written in once and does not count down while the popup is open.
    metadata.Subtitle = Text::Replace(installed ? config.subtitleInstalled : config.subtitleNew, "{{timeRemaining}}",
        TimeUtility::TimeSpanToString(timeRemaining));
    metadata.ButtonLabel = Tr(installed ? "interstitial_alert.play" : "interstitial_alert.download",
        {{"gameName", SupportedGamesService::GameNameFromId(config.gameId)}});
    metadata.SpriteMap = CoinsAnd(spriteName.empty() ? CoinParticle : spriteName);
    // PerformButtonAction reads this later, so a game installed while the popup is open still
    // counts as missing.
    metadata.HasInstalledGame = installed;
    metadata.GamePromotion = config;
    return metadata;
}

PurchaseInterstitialMetadata PurchaseInterstitialMetadata::For(
    const DeliverProductBoostData& boost, const PeltoConfig& config, const std::string& url) {
    // Uses _sats where ForSats uses _amount, so the two sets of keys are not interchangeable: an
    // amount of 5 turns boosts_panel.iap_popup_title into boosts_panel.iap_popup_title_sats.
    const auto withAmount = [&](const std::string& key) {
        return Tr(key + (boost.amount == 1 ? "_one" : "_sats"),
            {{"gameName", config.gameName}, {"satsAmount", Text::Thousands(boost.amount)}});
    };
    // Both steps are filled here, so the popup can change over without another lookup: Title,
    // Subtitle and the Anon labels belong to the question, the Boost fields to what follows.
    PurchaseInterstitialMetadata metadata;
    metadata.Title = withAmount("boosts_panel.iap_popup_title");
    metadata.Subtitle = Tr("boosts_panel.iap_popup_subtitle");
    metadata.SpriteMap = CoinsAnd("img_booster_particle");
    metadata.AnonPrimaryButtonLabel = Tr("boosts_panel.iap_popup_yes");
    metadata.AnonSecondaryButtonLabel = Tr("boosts_panel.iap_popup_no");
    metadata.BoostTitle = Tr("boosts_panel.iap_popup_boosted_title");
    metadata.BoostSubtitle = Boosts::CloudBoosts::BoostThankYouMessage(boost.replyStringId);
    metadata.BoostPrimaryButtonLabel = Tr("boosts_panel.iap_popup_share");
    metadata.BoostSecondaryButtonLabel = Tr("boosts_panel.iap_popup_view");
    // The picture's subtitle names the top jackpot, and is empty when the boost has none above 0;
    // the thank-you message stays in the popup.
    metadata.ScreenshotMetadata = {
        .ShareMessage = Tr("boosts_panel.iap_share_message", {{"gameName", config.gameName}, {"downloadUrl", url}}),
        .BackgroundSprite = config.ShareBackground(),
        .Title = withAmount("boosts_panel.iap_share_title"),
        .Subtitle = TopJackpotText(boost),
    };
    return metadata;
}

} // namespace Orvak::Pelto::UI::Interstitials
