/*
 * Declares the operations that log the SDK's events, together with the texts they use as parameter
 * keys and the values that callers can pass. A caller picks a value from one of the small
 * namespaces and hands it to an operation, which pairs it with a key from `ParamName`. The
 * operations take plain text, so the compiler doesn't hold a caller to these lists.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvak::Pelto {

// A forward declaration is enough, since this header only passes pointers to it.
class IPeltoEventsPlugin;

/// The SDK's events, one operation each, so that no caller spells a name itself.
namespace AnalyticsManager {

namespace ParamName {
// These texts are what analytics receives, so changing one splits its data into an old and a new
// key. Several are shared: "allow" is used for ad tracking, the cross-promotion pop-up and the
// cloud messaging choice, and a change reaches all three.
inline constexpr const char* Allow = "allow";
inline constexpr const char* Service = "service";
inline constexpr const char* NewPlayer = "new_player";
inline constexpr const char* HasSupportedWallet = "has_supported_wallet";
inline constexpr const char* ConvertedAnonymous = "converted_anonymous";
// Shared by the sign-in and the cloud messaging events.
inline constexpr const char* LocationInApp = "location_in_app";
inline constexpr const char* LinkName = "link_name";
inline constexpr const char* Wallet = "wallet";
inline constexpr const char* PlayerName = "player_name";
inline constexpr const char* HasLightningWallet = "has_lightning_wallet";
// The text lacks the constant's prefix, so search for "game_names" when you look for it in the
// data.
inline constexpr const char* OrvakGameNames = "game_names";
inline constexpr const char* CloudMessaging = "cloud_messaging";
inline constexpr const char* SatsToCollect = "sats_to_collect";
inline constexpr const char* CurrentGame = "current_game";
inline constexpr const char* CrossPromoGame = "cross_promo_game";
inline constexpr const char* CrossPromoGameInstalled = "cross_promo_game_installed";
// Shared by social shares and wallet downloads, whose values come from different lists below.
inline constexpr const char* Placement = "placement";
inline constexpr const char* Game = "game";
inline constexpr const char* Code = "code";
inline constexpr const char* ScreenName = "screen_name";
inline constexpr const char* ActivePageName = "active_page_name";
// This and the next one are used as event names, not as keys. The same text goes to the game's
// attribution, so a change must be made there as well.
inline constexpr const char* ClaimSatsWalletPouch = "claim_sats_wallet_1";
inline constexpr const char* ClaimSatsWalletAny = "claim_sats_any_wallet";
inline constexpr const char* AvatarId = "avatar_id";
inline constexpr const char* FreeSpin = "free_spin";
inline constexpr const char* FreeSpinsRemaining = "free_spins_remaining";
inline constexpr const char* Action = "action";
inline constexpr const char* HasCashedOut = "has_cashed_out";
inline constexpr const char* IsOnboarding = "is_onboarding";
inline constexpr const char* SurveyId = "survey_id";
inline constexpr const char* Answer = "answer";
} // namespace ParamName

namespace ExternalLinkName {
// Values for `LogTapExternalLink`, sent under "link_name".
inline constexpr const char* SupportEmail = "support_email";
inline constexpr const char* PrivacyPolicy = "privacy_policy";
inline constexpr const char* TermsConditions = "terms_conditions";
inline constexpr const char* Telegram = "telegram";
inline constexpr const char* Discord = "discord";
inline constexpr const char* Twitter = "twitter";
inline constexpr const char* Facebook = "facebook";
} // namespace ExternalLinkName

namespace WalletPlacementName {
// Values for the placement of `LogWalletDownload`.
inline constexpr const char* BtcRecommended = "btc_recommended";
inline constexpr const char* Claim = "claim";
inline constexpr const char* FiatRecommended = "fiat_recommended";
} // namespace WalletPlacementName

namespace SignInLocation {
// Values for the `signInLocation` of `LogSignInAccount`, sent under "location_in_app".
inline constexpr const char* CreateAccountPanel = "create_account_panel";
inline constexpr const char* SignInPanel = "sign_in_panel";
} // namespace SignInLocation

namespace SocialSharePlacement {
// Values for `LogSocialShare`, sent under "placement".
inline constexpr const char* WonSats = "won_sats";
inline constexpr const char* CashedOut = "cashed_out";
inline constexpr const char* BoostedJackpot = "boosted_jackpot";
inline constexpr const char* ShareAvatar = "share_avatar";
} // namespace SocialSharePlacement

namespace ClaimSatsInterstitialAction {
// Values for the action of `LogClaimSatsInterstitial`. "claim" is also a wallet placement, but
// that one is sent under another key.
inline constexpr const char* Claim = "claim";
inline constexpr const char* Share = "share";
inline constexpr const char* Dismiss = "dismiss";
} // namespace ClaimSatsInterstitialAction

namespace OutOfCubesAction {
// Values for `LogOutOfCubes`, which shares the "action" key with the interstitial above.
inline constexpr const char* OpenShop = "open_shop";
inline constexpr const char* CancelShop = "cancel_shop";
} // namespace OutOfCubesAction

// The views need to live only as long as the call, because the parameters copy their text.
void LogScreenView(std::string_view screenName, std::string_view activePageName);
void LogAdTracking(bool allowTracking);
// Two flags stand before the location and two after it. Swapping neighbours still compiles and
// gives wrong data, so check their order at each call.
void LogSignInAccount(std::string_view provider, bool isNewPlayer, bool convertedFromAnon,
    std::string_view signInLocation, bool hasSupportedWallet, bool hasLightningWallet);
void LogSignOutAccount(std::string_view provider);
void LogDeleteAccount(std::string_view provider);
void LogTapExternalLink(std::string_view externalLinkName);
void LogPeltoInitialize(const std::vector<std::string>& installedGames, bool hasSupportedWallet,
    bool hasLightningWallet, bool enabledCloudMessaging, std::int64_t satsToCollect);
void LogChangeOrvakId(std::string_view orvakName);
void LogEditNostrPublicKey();
void LogTapCrossPromoLink(std::string_view currentGameId, std::string_view crossPromoGameId, bool hasGameInstalled);
void LogSocialShare(std::string_view placement);
// Takes the arguments of `LogTapCrossPromoLink` in the same order, then the player's answer.
void LogCrossPromoPopup(
    std::string_view currentGameId, std::string_view crossPromoGameId, bool hasGameInstalled, bool allow);
void LogDiscordVerify(std::string_view verifyCode);
void LogCloudMessagingOptIn(bool allow, std::string_view location);
void LogWalletDownload(std::string_view walletId, std::string_view placement);
void LogClaimSatsInterstitial(bool hasCashedOut, std::string_view action);
void LogChooseWelcomeAvatar(std::string_view avatarId);
void LogAvatarSpin(bool freeSpin, int freeSpinsRemaining);
void LogAvatarSet(bool isOnboarding);
void LogOutOfCubes(std::string_view action);
void LogSurveyQuestion(std::string_view surveyId, bool answer);
void LogSurveyShareOpinion(std::string_view surveyId, bool answer);

// These also reach the game's attribution, unless the plug-in is null.
void LogClaimSatsWalletPouch(IPeltoEventsPlugin* eventsPlugin);
void LogClaimSatsWalletAny(IPeltoEventsPlugin* eventsPlugin);

} // namespace AnalyticsManager

} // namespace Orvak::Pelto
