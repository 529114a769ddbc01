#pragma once

#include <string>
#include <string_view>

namespace Orvak::Platform {
struct AdInfo;
struct StoreProduct;
enum class PurchaseFailureReason;
} // namespace Orvak::Platform

namespace Orvak::Tessarin {
class GameState;
}

/// The game's own analytics events. The SDK's catalogue of the same name is a different one.
namespace Orvak::Velmora::AnalyticsManager {

struct ShopActionParams {
    int GemsSpent = 0;
    int GemsEarned = 0;
    std::string BundleName;
    int CoinsEarned = 0;
    int Boosters = 0; ///< The number received of each of the four.
};

void LogLevelStart(const Tessarin::GameState& gameState);
void LogLevelComplete(const Tessarin::GameState& gameState);
void LogLevelCompleteAdWatched(const Tessarin::GameState& gameState, int coinsReward);

void LogShopAction(const ShopActionParams& params);
void LogShopAction_GemsPack(int value, std::string_view bundleName);
void LogSkillsPurchase(int coinsSpent, std::string_view skillPurchased, int skillPurchasedLvl);
/// `windowAction` is "buyLives", "openShop" or "close".
void LogNoMoreLivePopup(std::string_view windowAction);
/// `adFormat` is "interstitial" or "rewarded".
void LogMediationAdImpression(const Platform::AdInfo& adInfo, std::string_view adFormat);
void LogPurchaseFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason);
void LogInitiatePurchase(std::string_view productId);

void LogViewDashboard();
void LogViewLevels();
void LogViewShop();
void LogViewSkills();
void LogViewBuyLives();
void LogViewSettings();

} // namespace Orvak::Velmora::AnalyticsManager
