/*
 * Turns the placement of a watched ad into its reward. Gems are claimed from the backend in a
 * scheduled job, while coins, missed tickets and boosters are granted at once. The game screen is
 * looked up at the time of the grant, and each path settles for itself what happens without one.
 */
#include "Game/Ads/AdRewards.h"

#include "Base/Ids.h"
#include "Base/Random.h"
#include "Engine/Scene/Scene.h"
#include "Game/Ads/AdPresenters.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Creatures/Firefly.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Popups/AlertPopup.h"
#include "Game/Tessarin/Popups/EndGameGiftWidget.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/Core/OLog.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Shop/BankService.h"

namespace Orvak::Velmora {
namespace {

using namespace Tessarin;
using Pelto::PeltoSDK;

// The id is taken by value, so the coroutine owns it across the wait for the reply.
Task<> ClaimFreeHardCurrency(std::string adId) {
    PeltoSDK& sdk = PeltoSDK::Instance();
    const auto reply =
        co_await sdk.BankService().ClaimAdReward(adId, std::string(RewardedAdPlacement::FreeHardCurrencyInShop));
    Pelto::OLog::Info(fmt::format("Reward for watched ad claimed, updated hardCurrency: {}", reply.hardCurrency));
    // The reply carries the new balance, which replaces the local one instead of being added to
    // it.
    sdk.CloudAccount().LocalData().Bank().SetHardCurrency(reply.hardCurrency);
    // The event reports the constant from the header, not the difference between the two balances.
    AnalyticsManager::LogShopAction({.GemsEarned = AdRewards::GemsForRewardedAd});
    AlertPopup::Show(GameText("shop.you_just_got_gems"));
}

void GrantEndGameGift(GameScreen* screen) {
    using namespace AdRewards::EndGameGiftReward;
    const int coins = Random::Shared().Range(MinCoins, MaxCoins + 1);
    Pelto::OLog::Info(fmt::format("End game gift reward: coins={}", coins));
    GameDataControl& save = GameDataControl::Instance();
    save.SetNumCoins(save.NumCoins() + coins);
    // The coins are already saved here, so the player keeps them even if the round's screen or the
    // gift widget is gone; then just the event or the widget's update is left out.
    if (screen) AnalyticsManager::LogLevelCompleteAdWatched(screen->Field().State(), coins);
    if (auto* gift = Engine::Scene::Current().Find<EndGameGiftWidget>()) gift->OnRewardGranted(coins);
}

void GrantFireflyBooster(GameScreen& screen) {
    const std::string_view booster = FireflyControl::Instance().fireflyActiveBooster;
    // While a special bubble is active, SuperAim alone still goes through. Another booster is then
    // neither applied nor counted as used.
    if (screen.Field().Deck().IsSpecialBubbleActive() && booster != PurchasableBoosterBubbleType::SuperAim) return;
    screen.ApplyBooster(booster);
    screen.Field().State().IncrementUsedBoosterAmount(booster);
}

} // namespace

// A placement that matches no branch pays nothing, and so do the tickets and the firefly bonus
// when there is no game screen.
void AdRewards::Grant(std::string_view placement) {
    auto* screen = Engine::Scene::Current().Find<GameScreen>();
    if (placement == RewardedAdPlacement::FreeHardCurrencyInShop) {
        // The id is made once, when the job is scheduled, so calling the job's function again
        // would claim with the same id.
        PeltoSDK::Instance().JobRunner().Schedule(
            "claim_free_hard_currency", [adId = Ids::Guid()] { return ClaimFreeHardCurrency(adId); });
    } else if (placement == RewardedAdPlacement::EndGameGift) {
        GrantEndGameGift(screen);
    } else if (placement == RewardedAdPlacement::CollectMissedTickets && screen) {
        screen->SubmitMissedTickets();
    } else if (placement == RewardedAdPlacement::FireflyBonus && screen) {
        GrantFireflyBooster(*screen);
    }
}

} // namespace Orvak::Velmora
