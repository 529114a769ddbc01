/*
 * Maps each operation to one event name and its parameters, and hands them to
 * `PeltoAnalytics::LogEvent`, which sends them and writes them to the log. Nothing is stored here
 * and the operations don't depend on each other's order. The two wallet claims take a longer path,
 * through `LogAttributed`, which also tells the game's events plug-in. Event names are spelled
 * here, except for those two, which come from `ParamName`.
 */
#include "Pelto/Analytics/AnalyticsManager.h"

#include "Base/Text.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/IPeltoEventsPlugin.h"

namespace Orvak::Pelto {

namespace {

// The analytics event is logged with or without a plug-in; the pointer is only used during the
// call and isn't kept. Both receivers get the same name.
void LogAttributed(const std::string& name, IPeltoEventsPlugin* eventsPlugin) {
    PeltoAnalytics::LogEvent(name);
    if (eventsPlugin) eventsPlugin->LogAttributionEvent(name);
}

} // namespace

void AnalyticsManager::LogScreenView(std::string_view screenName, std::string_view activePageName) {
    PeltoAnalytics::LogEvent(
        "screen_view_panel", {{ParamName::ScreenName, screenName}, {ParamName::ActivePageName, activePageName}});
}

void AnalyticsManager::LogAdTracking(bool allowTracking) {
    // The flag goes through the template overload of `LogEvent` and arrives as the integer 1 or 0.
    PeltoAnalytics::LogEvent("ad_tracking", ParamName::Allow, allowTracking);
}

void AnalyticsManager::LogSignInAccount(std::string_view provider, bool isNewPlayer, bool convertedFromAnon,
    std::string_view signInLocation, bool hasSupportedWallet, bool hasLightningWallet) {
    // The order in this list differs from that of the arguments. Each value is tied to its key
    // here, so check the pairs when you add a flag, as the compiler can't tell one `bool` from
    // another.
    PeltoAnalytics::LogEvent("sign_in_orvak_account", {
                                                          {ParamName::Service, provider},
                                                          {ParamName::NewPlayer, isNewPlayer},
                                                          {ParamName::HasSupportedWallet, hasSupportedWallet},
                                                          {ParamName::HasLightningWallet, hasLightningWallet},
                                                          {ParamName::ConvertedAnonymous, convertedFromAnon},
                                                          {ParamName::LocationInApp, signInLocation},
                                                      });
}

void AnalyticsManager::LogSignOutAccount(std::string_view provider) {
    // Uses the same "service" key as signing in and deleting, so the three events can be compared
    // by provider.
    PeltoAnalytics::LogEvent("sign_out_orvak_account", ParamName::Service, provider);
}

void AnalyticsManager::LogDeleteAccount(std::string_view provider) {
    PeltoAnalytics::LogEvent("delete_account", ParamName::Service, provider);
}

void AnalyticsManager::LogTapExternalLink(std::string_view externalLinkName) {
    // The text is sent as it comes; it isn't checked against the constants of `ExternalLinkName`.
    PeltoAnalytics::LogEvent("external_link", ParamName::LinkName, externalLinkName);
}

void AnalyticsManager::LogPeltoInitialize(const std::vector<std::string>& installedGames, bool hasSupportedWallet,
    bool hasLightningWallet, bool enabledCloudMessaging, std::int64_t satsToCollect) {
    // The game names travel as one text joined with commas. The joined string is a temporary,
    // which is fine because `EventParameter` copies it. The cast of the sats picks the `double`
    // constructor; without it the amount would be sent as an integer. A double holds whole numbers
    // exactly up to 2^53, which is 9,007,199,254,740,992.
    PeltoAnalytics::LogEvent("pelto_initialize", {
                                                     {ParamName::OrvakGameNames, Text::Join(installedGames, ",")},
                                                     {ParamName::HasSupportedWallet, hasSupportedWallet},
                                                     {ParamName::HasLightningWallet, hasLightningWallet},
                                                     {ParamName::CloudMessaging, enabledCloudMessaging},
                                                     {ParamName::SatsToCollect, static_cast<double>(satsToCollect)},
                                                 });
}

void AnalyticsManager::LogChangeOrvakId(std::string_view orvakName) {
    PeltoAnalytics::LogEvent("change_orvak_user_name", ParamName::PlayerName, orvakName);
}

void AnalyticsManager::LogEditNostrPublicKey() {
    // Records only that an edit took place: the event has no parameters, so the key itself isn't
    // sent.
    PeltoAnalytics::LogEvent("edit_nostr_public_key");
}

void AnalyticsManager::LogTapCrossPromoLink(
    std::string_view currentGameId, std::string_view crossPromoGameId, bool hasGameInstalled) {
    // Has the same three keys as the pop-up event below, so taps and pop-ups can be matched by
    // pair of games.
    PeltoAnalytics::LogEvent("cross_promo_click", {
                                                      {ParamName::CurrentGame, currentGameId},
                                                      {ParamName::CrossPromoGame, crossPromoGameId},
                                                      {ParamName::CrossPromoGameInstalled, hasGameInstalled},
                                                  });
}

void AnalyticsManager::LogSocialShare(std::string_view placement) {
    PeltoAnalytics::LogEvent("social_share", ParamName::Placement, placement);
}

void AnalyticsManager::LogCrossPromoPopup(
    std::string_view currentGameId, std::string_view crossPromoGameId, bool hasGameInstalled, bool allow) {
    // Logged for both answers: a refusal has "allow" as 0, so the number of events isn't the
    // number of players who agreed.
    PeltoAnalytics::LogEvent("cross_promo_pop_up", {
                                                       {ParamName::CurrentGame, currentGameId},
                                                       {ParamName::CrossPromoGame, crossPromoGameId},
                                                       {ParamName::CrossPromoGameInstalled, hasGameInstalled},
                                                       {ParamName::Allow, allow},
                                                   });
}

void AnalyticsManager::LogDiscordVerify(std::string_view verifyCode) {
    PeltoAnalytics::LogEvent("discord_verify", ParamName::Code, verifyCode);
}

void AnalyticsManager::LogCloudMessagingOptIn(bool allow, std::string_view location) {
    // Here too a refusal is logged under the opt-in name, with "allow" as 0. The location shares
    // its key with the one for signing in.
    PeltoAnalytics::LogEvent(
        "cloud_messaging_opt_in", {{ParamName::Allow, allow}, {ParamName::LocationInApp, location}});
}

void AnalyticsManager::LogWalletDownload(std::string_view walletId, std::string_view placement) {
    // "placement" is also a key of the social share event, with other values, so read it together
    // with the event name.
    PeltoAnalytics::LogEvent("wallet_download", {{ParamName::Wallet, walletId}, {ParamName::Placement, placement}});
}

void AnalyticsManager::LogClaimSatsInterstitial(bool hasCashedOut, std::string_view action) {
    PeltoAnalytics::LogEvent(
        "claim_sats_interstitial", {{ParamName::HasCashedOut, hasCashedOut}, {ParamName::Action, action}});
}

void AnalyticsManager::LogChooseWelcomeAvatar(std::string_view avatarId) {
    // This event carries the avatar's id, while `LogAvatarSet` only tells whether the choice was
    // part of the onboarding.
    PeltoAnalytics::LogEvent("choose_welcome_avatar", ParamName::AvatarId, avatarId);
}

void AnalyticsManager::LogAvatarSpin(bool freeSpin, int freeSpinsRemaining) {
    // A free spin that leaves two appears in the log as "Log event: avatar_spin,
    // free_spin=1,free_spins_remaining=2".
    PeltoAnalytics::LogEvent(
        "avatar_spin", {{ParamName::FreeSpin, freeSpin}, {ParamName::FreeSpinsRemaining, freeSpinsRemaining}});
}

void AnalyticsManager::LogAvatarSet(bool isOnboarding) {
    PeltoAnalytics::LogEvent("avatar_set", ParamName::IsOnboarding, isOnboarding);
}

void AnalyticsManager::LogOutOfCubes(std::string_view action) {
    PeltoAnalytics::LogEvent("out_of_cubes_popup", ParamName::Action, action);
}

void AnalyticsManager::LogSurveyQuestion(std::string_view surveyId, bool answer) {
    // Shares both keys with the event below; only the event name tells the two questions of a
    // survey apart.
    PeltoAnalytics::LogEvent("survey_question", {{ParamName::SurveyId, surveyId}, {ParamName::Answer, answer}});
}

void AnalyticsManager::LogSurveyShareOpinion(std::string_view surveyId, bool answer) {
    PeltoAnalytics::LogEvent("survey_share_opinion", {{ParamName::SurveyId, surveyId}, {ParamName::Answer, answer}});
}

void AnalyticsManager::LogClaimSatsWalletPouch(IPeltoEventsPlugin* eventsPlugin) {
    // The constant serves as the event's name here, not as a parameter's key.
    LogAttributed(ParamName::ClaimSatsWalletPouch, eventsPlugin);
}

void AnalyticsManager::LogClaimSatsWalletAny(IPeltoEventsPlugin* eventsPlugin) {
    // Does not imply the claim above, nor the reverse: a caller that wants both events makes both
    // calls.
    LogAttributed(ParamName::ClaimSatsWalletAny, eventsPlugin);
}

} // namespace Orvak::Pelto
