/*
 * Builds the game's analytics events from small groups of parameters and hands them to the SDK as
 * one flat list. The groups for the player's balances, the boosters bought and the result of a
 * round are shared, so the events that use them carry the same keys. Values are read from the save
 * and the round's state at the moment of the call, so a change has to be stored before the event
 * that should show it.
 */
#include "Game/Analytics/AnalyticsManager.h"

#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/PeltoSDK.h"
#include "Platform/AdMediation.h"
#include "Platform/Services.h"
#include "Platform/Store.h"

namespace Orvak::Velmora::AnalyticsManager {
namespace {

using Parameters = std::vector<Pelto::EventParameter>;
using Tessarin::GameState;

// Appends the groups in the order given. An empty group adds nothing, which is how a missing
// balance drops out, and a name that occurs twice is kept twice.
Parameters Joined(std::initializer_list<Parameters> groups) {
    Parameters all;
    for (const Parameters& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

/// Sends the groups of parameters as one list.
void Send(std::string_view name, std::initializer_list<Parameters> groups = {}) {
    Pelto::PeltoAnalytics::LogEvent(name, Joined(groups));
}

/// A balance that the save cannot give is left out, so that the event still goes and the action that sends it goes
/// on. The views that show the balance report it.
template <class Read>
Parameters Balance(std::string_view name, Read read) {
    // The read has to happen inside the try, which is why callers pass a function and not the
    // value.
    try {
        return {{name, read()}};
    } catch (const std::exception&) {
        return {};
    }
}

// Lives, coins and gems are guarded one by one: if reading the coins throws, the lives and gems
// are still sent. The level, the skill tiers and the rounds played have no such guard, so an
// exception from them reaches the caller and the event is not sent.
Parameters PlayerSnapshot() {
    const GameDataControl& save = GameDataControl::Instance();
    return Joined({
        Balance("balance_lives", [&] { return save.NumLives(); }),
        {{"balance_tickets", Pelto::PeltoSDK::Instance().Tickets()}},
        Balance("balance_coins", [&] { return save.NumCoins(); }),
        Balance("balance_gems", [&] { return save.NumGems(); }),
        {
            {"level_unlock", save.NextLevel()},
            {"skill_energyorb_loading_lvl", save.SkillTier(SkillType::EnergyOrbLoading)},
            {"skill_saveme_lvl", save.SkillTier(SkillType::SaveMe)},
            {"skill_liveslimit_lvl", save.SkillTier(SkillType::LivesLimit)},
            {"skill_morecoins_lvl", save.SkillTier(SkillType::MoreCoins)},
            {"total_rounds_played", save.TotalRoundsPlayed()},
        },
    });
}

// Four ints in a row, so the compiler will not notice a swap: keep the order super aim, rainbow
// bubble, horizontal bomb, circle bomb.
Parameters BoostersPurchased(int superAim, int rainbowBubble, int horizontalBomb, int circleBomb) {
    return {
        {"super_aim_purchased", superAim},
        {"rainbow_bubble_purchased", rainbowBubble},
        {"horizontal_bomb_purchased", horizontalBomb},
        {"circle_bomb_purchased", circleBomb},
    };
}

Parameters BoostersPurchased(const GameState& state) {
    return BoostersPurchased(state.purchasedSuperAimBoosters, state.purchasedRainbowBubbleBoosters,
        state.purchasedHorizontalBombBoosters, state.purchasedCircleBombBoosters);
}

// Shared by both events for a completed level, so a key added here appears in each of them.
Parameters LevelResult(const GameState& state) {
    return {
        {"super_aim_used", state.usedSuperAimBoosters},
        {"rainbow_bubble_used", state.usedRainbowBubbleBoosters},
        {"horizontal_bomb_used", state.usedHorizontalBombBoosters},
        {"circle_bomb_used", state.usedCircleBombBoosters},
        {"energy_orb_used", state.UsedEnergyOrbs},
        {"total_bubbles_given", state.givenBubblesNumber},
        {"total_bubbles_not_used", state.getNotUsedBubblesNumber()},
        {"out_of_bubbles_plus5", state.purchasedPlus5Bubbles()},
        {"out_of_bubbles_plus5_used", state.getUsedPlus5BubblesNumber()},
        {"stars_earned", state.starsEarned},
        {"final_score", state.Score},
        {"lvl_result", state.lvlResult},
        {"coins_spent", state.coinsSpent},
        {"coins_earned", state.coinsEarned},
        {"tickets_earned", state.ticketEarned},
    };
}

} // namespace

// The round_id sent here is also in the events for completion, which lets the start and the end of
// a round be matched.
void LogLevelStart(const GameState& gameState) {
    const GameDataControl& save = GameDataControl::Instance();
    const Parameters start{
        {"level", save.LastSelectedLevel()},
        {"total_rounds_played", save.TotalRoundsPlayed()},
        {"round_id", gameState.RoundId},
    };
    // The lives form a group of their own because they may be missing; the other values are read
    // without that guard.
    Send("level_start", {Balance("balance_lives", [&] { return save.NumLives(); }), start});
}

void LogLevelComplete(const GameState& gameState) {
    const Parameters round{{"round_id", gameState.RoundId}, {"duration_secs", gameState.timeInForeground}};
    Send("level_complete", {round, BoostersPurchased(gameState), LevelResult(gameState)});
}

// Repeats the whole result of the round and adds the reward under its own key. The reward is not
// added into coins_earned, which still comes from the round's state.
void LogLevelCompleteAdWatched(const GameState& gameState, int coinsReward) {
    const Parameters round{
        {"round_id", gameState.RoundId},
        {"total_rounds_played", GameDataControl::Instance().TotalRoundsPlayed()},
        {"duration_secs", gameState.timeInForeground},
    };
    const Parameters reward{{"coins_earned_lvl_end_ad_watched", coinsReward}};
    Send("level_complete_ad_watched", {round, BoostersPurchased(gameState), LevelResult(gameState), reward});
}

// Fields that the caller leaves out are sent with their defaults. {.GemsEarned = 2} gives
// gems_earned 2, an empty bundle_name, and 0 for the gems spent, the coins and all four boosters.
void LogShopAction(const ShopActionParams& params) {
    const Parameters action{
        {"gems_spent", params.GemsSpent},
        {"gems_earned", params.GemsEarned},
        {"bundle_name", params.BundleName},
        {"coins_earned", params.CoinsEarned},
    };
    // One number stands for each kind: Boosters = 3 reports three of all four, twelve in total.
    const int each = params.Boosters;
    Send("shop_action", {PlayerSnapshot(), action, BoostersPurchased(each, each, each, each)});
}

void LogShopAction_GemsPack(int value, std::string_view bundleName) {
    LogShopAction({.GemsEarned = value, .BundleName = std::string(bundleName)});
}

// The level bought is sent as given, while the snapshot's skill tiers come from the save, so they
// include the purchase if it was saved before this call.
void LogSkillsPurchase(int coinsSpent, std::string_view skillPurchased, int skillPurchasedLvl) {
    const Parameters purchase{
        {"coins_spent", coinsSpent},
        {"skill_purchased", skillPurchased},
        {"skill_purchased_lvl", skillPurchasedLvl},
    };
    Send("skills_purchase", {PlayerSnapshot(), purchase});
}

void LogNoMoreLivePopup(std::string_view windowAction) {
    const Parameters answer{{"window_action", windowAction}};
    Send("no_more_live_pop_up", {PlayerSnapshot(), answer});
}

// The revenue is labelled USD and passed on as it comes, with no conversion here. AdPresenter
// calls this when an ad is displayed, so an ad that was loaded but not displayed is not counted.
void LogMediationAdImpression(const Platform::AdInfo& adInfo, std::string_view adFormat) {
    const Parameters ad{
        {"ad_platform", Platform::Current().ads.ShortName()},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adInfo.adUnitId},
        {"ad_format", adFormat},
        {"placement", adInfo.placement},
        {"currency", "USD"},
        {"value", adInfo.revenue},
    };
    Send("ad_impression", {PlayerSnapshot(), ad});
}

// Takes no snapshot of the player, so it does not depend on the save being readable.
void LogPurchaseFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason) {
    const Parameters failure{{"product_id", product.id}, {"reason", Platform::ToString(reason)}};
    Send("purchase_failed", {failure});
}

void LogInitiatePurchase(std::string_view productId) {
    Pelto::PeltoAnalytics::LogEvent("initiate_purchase", "product_id", productId);
}

// This and the other view events send no parameters: the default for groups is an empty list, and
// Joined makes an empty list of it.
void LogViewDashboard() {
    Send("view_dashboard");
}

void LogViewLevels() {
    Send("view_levels");
}

void LogViewShop() {
    Send("view_shop");
}

void LogViewSkills() {
    Send("view_skills");
}

void LogViewBuyLives() {
    Send("view_buy_lives");
}

void LogViewSettings() {
    Send("view_settings");
}

} // namespace Orvak::Velmora::AnalyticsManager
