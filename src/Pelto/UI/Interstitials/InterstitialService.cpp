/*
 * Turns game events and a one-off start-up check into full-screen interstitials, one at a time.
 * The routes end in Open, which closes the current interstitial, builds a controller and gives it
 * to the factory; the controller only becomes current when the factory calls InterstitialOpened
 * back. Routes that need a share link first await GenerateDownloadUrl, so they open some time
 * after their event and replace whatever is on screen by then. At start-up, StartUpTick waits for
 * its conditions and then runs the waterfall of offers once.
 */
#include "Pelto/UI/Interstitials/InterstitialService.h"

#include "Pelto/Account/CloudAccount.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/Boosts/CloudBoosts.h"
#include "Pelto/Claim/CloudPrizes.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/RemoteConfig.h"
#include "Pelto/Core/SupportUtility.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Core/UserPrefs.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Iap/IapService.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Review/ReviewService.h"
#include "Pelto/Service/ReferralService.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/Service/SurveyService.h"
#include "Pelto/Shop/ShopService.h"
#include "Pelto/UI/Interstitials/AvatarSpinInterstitial.h"
#include "Pelto/UI/Interstitials/AvatarWonInterstitial.h"
#include "Pelto/UI/Interstitials/Common/ClaimInterstitial.h"
#include "Pelto/UI/Interstitials/Common/PromoInterstitial.h"
#include "Pelto/UI/Interstitials/Common/PurchaseInterstitial.h"
#include "Pelto/UI/Interstitials/Common/ShareInterstitial.h"
#include "Pelto/UI/Interstitials/FinishDuelInterstitial.h"
#include "Pelto/UI/Interstitials/VipBonusInterstitial.h"

namespace Orvak::Pelto::UI {

using namespace Interstitials;

// Both callbacks capture this, so their subscriptions are kept in the service's own group. The
// time stored here starts the window that StartUpTick measures.
InterstitialService::InterstitialService(PeltoCore& core, const Peers& peers)
    : _peltoCore(core), _peers(peers), _initialisedDate(TimeUtility::TimeNow()) {
    _peers.cloudPrizes.TransactionObserver()
        .CashOutSuccessTrigger()
        .Subscribe([this](std::int64_t sats) { PrizeClaimed(sats); })
        .AddTo(_subscriptionGroup);
    core.OneSecondTickTock().Subscribe([this](DateTime now) { StartUpTick(now); }).AddTo(_subscriptionGroup);
}

template <class Controller, class... Args>
void InterstitialService::Open(Args&&... args) {
    // Closing comes before the factory check, so a request made without a factory still removes
    // the current interstitial.
    ClearCurrentInterstitial();
    if (!InterstitialsFactory) return;
    InterstitialsFactory->OpenInterstitial(std::make_shared<Controller>(*this, std::forward<Args>(args)...));
}

void InterstitialService::SceneLoaded(const std::string& sceneName) {
    // The flag is never lowered again: one visit to the main game scene is enough for StartUpTick.
    if (sceneName == _peltoCore.PeltoConfig().mainGameSceneName) _gameFirstShown = true;
}

void InterstitialService::PrizeClaimed(std::int64_t satsClaimed) {
    DisplayShareInterstitial(satsClaimed);
}

void InterstitialService::BoostPurchaseMade(const std::string& eventId, const DeliverProductBoostData& boostData) {
    const GameBootupConfig& config = _peltoCore.GameBootupConfig();
    // A purchase passes without an interstitial unless jackpots and boosts are both on and the
    // jackpot is still below its maximum.
    if (!config.HasJackpots() || !config.HasBoosts() || _peers.cloudBoosts.JackpotMaxReached().Value()) return;
    DisplayPurchaseInterstitial(eventId, boostData);
}

void InterstitialService::AvatarItemsWon(std::vector<Avatar::BodyMetadata> newBodies,
    std::vector<Avatar::ScreenMetadata> newScreens, std::vector<Avatar::ColorPaletteMetadata> newColorPalettes,
    bool firstTimeWin) {
    // Returning before Open matters: an empty win must not close the interstitial on screen.
    if (newBodies.empty() && newScreens.empty() && newColorPalettes.empty()) return;
    Open<InterstitialAvatarWonController>(
        std::move(newBodies), std::move(newScreens), std::move(newColorPalettes), firstTimeWin);
}

void InterstitialService::RequestFinishDuel(std::function<void(bool)> onComplete) {
    Open<InterstitialBettingFinishDuelController>(std::move(onComplete), _peers.bettingService);
}

void InterstitialService::RequestCloseInterstitial(InterstitialControllerBase& controller, bool immediate) {
    controller.DestroyInterstitial(immediate);
}

bool InterstitialService::RequestNavigateBack() {
    // False tells the caller that the back key was not used up here. Unlike
    // ClearCurrentInterstitial, the close below is not immediate.
    if (!_currentInterstitialController) return false;
    _currentInterstitialController->DestroyInterstitial(false);
    return true;
}

void InterstitialService::ClearCurrentInterstitial() {
    if (_currentInterstitialController) _currentInterstitialController->DestroyInterstitial(true);
}

void InterstitialService::InterstitialOpened(std::shared_ptr<InterstitialControllerBase> controller) {
    // The animation has to start before the move, which leaves the parameter null.
    controller->AnimateInterstitialIn();
    _currentInterstitialController = std::move(controller);
}

// Falls back to the general download link both when referrals are switched off and when the
// referral request answers with a status other than 200. With referrals off, no code is requested
// at all.
Task<std::string> InterstitialService::GenerateDownloadUrl() {
    if (!_peltoCore.RemoteConfig().GetBool(RemoteConfigData::Keys::AllowReferrals))
        co_return SupportUtility::DownloadUrl();
    const auto response = co_await _peers.referralService.GetOrGenerateReferralCode();
    co_return response.status == 200 ? response.data.referralUrl : SupportUtility::DownloadUrl();
}

// Ticks go on for the service's whole life, but an empty _initialisedDate makes them do nothing.
// With the 30 second window, a tick at 12 seconds with the game scene seen and customer info
// present runs the waterfall; if either is still missing at 31 seconds, the chance is gone for
// this launch. Exactly 30 seconds still counts.
void InterstitialService::StartUpTick(DateTime now) {
    if (!_initialisedDate) return;
    if (now - *_initialisedDate > StartUpWindow) {
        _initialisedDate.reset();
    } else if (_gameFirstShown && _peers.iapService.HasCustomerInfo()) {
        // Cleared before the waterfall runs, so the decision is made once even if no rule applies.
        _initialisedDate.reset();
        DisplayInterstitialWaterfall(TimeUtility::TimeNow());
    }
}

void InterstitialService::DisplayInterstitialWaterfall(DateTime now) {
    // The order is the priority, and the first rule that applies stops the rest. An unseen prize
    // that loses to an offer is not marked as announced, so it can still come up at a later
    // launch.
    if (OfferVipDailyCubes(now) || OfferGamePromotion(now) || OfferAvatarSpin()) return;
    AnnounceUnseenPrize();
}

bool InterstitialService::OfferVipDailyCubes(DateTime now) {
    if (!_peers.avatarService.GameHasAvatars().Value() || !_peers.iapService.HasGameVip().Value()) return false;
    if (!_peers.esportsService.CanGiveVipDailyBonus(now)) return false;
    Open<InterstitialVipBonusController>(
        _peltoCore, _peers.avatarService, _peers.esportsService.VipDailyBonusTimeRemaining(now));
    return true;
}

bool InterstitialService::OfferGamePromotion(DateTime now) {
    const GamePromotionConfig& promotion = _peltoCore.GameBootupConfig().GamePromotion();
    UserPrefs& prefs = _peltoCore.UserPrefs();
    if (!promotion.enablePromotion || prefs.HasShownGamePromotionId(promotion.promotionId)) return false;

    // The account's age comes from the bank's creation time, or from the signed-in user's when the
    // bank has none. Both are in milliseconds, hence the division by 1000 below.
    const std::int64_t installMs = _peers.cloudAccount.LocalData().Bank().CreatedAt().value_or(
        _peltoCore.AuthControl().User().CreationTimestamp());
    const double hoursSinceInstall = TotalHours(now - TimeUtility::FromUnixTime(installMs / 1000));
    const TimeSpan timeRemaining = TimeUtility::FromUnixTime(promotion.endDateUtc / 1000) - now;
    // The minimum itself is not enough: with a minimum of 24, an age of 24.0 hours is refused and
    // 24.5 passes.
    if (hoursSinceInstall <= static_cast<double>(promotion.minimumHoursSinceInstall)) return false;
    if (timeRemaining <= TimeSpan::zero()) return false;

    const bool installed =
        UtilityPlugin::CanOpenUrl(SupportedGamesService::AppIdentifierFromId(promotion.gameId) + "://open");
    if (installed && !promotion.showIfInstalled) return false;

    Open<PromoInterstitialController>(
        _peltoCore.PeltoConfig(), PromoInterstitialMetadata::For(promotion, installed, timeRemaining));
    // Remembered by promotion id, so this promotion is not offered again while one with a new id
    // can be.
    prefs.SetShownGamePromotionId(promotion.promotionId, true);
    return true;
}

bool InterstitialService::OfferAvatarSpin() {
    if (!_peers.avatarService.GameHasAvatars().Value() || _peers.avatarService.AvatarIsNull().Value()) return false;
    const auto hasCashedOut = _peers.cloudProfile.CashOutStatus().Value().HasCashedOut(_peltoCore.PeltoConfig().gameId);
    // A cash-out status that is not known counts as not cashed out.
    if (!hasCashedOut.value_or(false) || _peers.esportsService.EsportsBank().Value().AvatarSpins < 1) return false;
    Open<InterstitialAvatarSpinController>();
    return true;
}

bool InterstitialService::AnnounceUnseenPrize() {
    const auto& prize = _peers.cloudPrizes.LatestPrizeWon();
    UserPrefs& prefs = _peltoCore.UserPrefs();
    if (!prize || prize->RewardId == prefs.LastInterstitialAlertRewardId()) return false;
    // Stored before the display starts, because that first waits for the link. The same reward id
    // is then refused at the next launch.
    prefs.SetLastInterstitialAlertRewardId(prize->RewardId);
    DisplayClaimInterstitial(prize->SatsValue);
    return true;
}

Task<> InterstitialService::DisplayClaimInterstitial(std::int64_t satsValue) {
    const std::string url = co_await GenerateDownloadUrl();
    const PeltoConfig& config = _peltoCore.PeltoConfig();
    Open<ClaimInterstitialController>(ShareInterstitialMetadata::ForPrize(satsValue, config, url),
        _peers.screenshotController, config, _peers.cloudSettings, _peers.cloudProfile);
}

Task<> InterstitialService::DisplayShareInterstitial(std::int64_t satsClaimed) {
    const std::string url = co_await GenerateDownloadUrl();
    auto metadata = ShareInterstitialMetadata::ForCashOut(satsClaimed, _peltoCore.PeltoConfig(), url);
    // Closing the share interstitial leads to one follow-up at most: the store review is requested
    // only when no survey was shown.
    metadata.ActionOnClose = [this] {
        if (!_peers.surveyService.ShowSurvey()) _peers.reviewService.RequestStoreReview();
    };
    Open<ShareInterstitialController>(std::move(metadata), _peers.screenshotController);
}

// The parameters are taken by value because the coroutine may outlive the references that
// BoostPurchaseMade was given while it waits for the link.
Task<> InterstitialService::DisplayPurchaseInterstitial(std::string eventId, DeliverProductBoostData boostData) {
    const std::string url = co_await GenerateDownloadUrl();
    Open<PurchaseInterstitialController>(PurchaseInterstitialMetadata::For(boostData, _peltoCore.PeltoConfig(), url),
        std::move(eventId), boostData.id, _peers.screenshotController, _peers.cloudBoosts);
}

} // namespace Orvak::Pelto::UI
