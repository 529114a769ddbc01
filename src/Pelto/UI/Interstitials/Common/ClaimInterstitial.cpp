/*
 * Announces a prize and lets the player claim it or share a screenshot. Button taps reach the
 * controller, which logs the action before carrying it out. All logging goes through `LogAction`,
 * whose flag tells `AboutToClose` whether the popup is being left without either action. Which
 * buttons are visible follows live profile and settings data.
 */
#include "Pelto/UI/Interstitials/Common/ClaimInterstitial.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Profile/CloudProfile.h"
#include "Pelto/Settings/CloudSettings.h"
#include "Pelto/UI/Arcade/ArcadePanelType.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {

namespace Action = AnalyticsManager::ClaimSatsInterstitialAction;

ClaimInterstitialController::ClaimInterstitialController(InterstitialService& service,
    ShareInterstitialMetadata metadata, ScreenshotController& screenshotController, const PeltoConfig& config,
    Settings::CloudSettings& cloudSettings, Profile::CloudProfile& cloudProfile)
    : InterstitialCommonControllerBase(service),
      Metadata(std::move(metadata)),
      _screenshotController(screenshotController),
      _payoutsOnline(cloudSettings.PayoutsOnline()),
      _hasCashedOut(
          cloudProfile.CashOutStatus().Map([gameId = config.gameId](const Profile::CashOutStatusData& status) {
              // The game id is copied into the callback, which therefore does not depend on the
              // config's lifetime. An unknown status counts as not cashed out.
              return status.HasCashedOut(gameId).value_or(false);
          })) {}

void ClaimInterstitialController::ShareScreenshot(Vec2 tapPosition) {
    // The popup is not closed here, so the player can still claim afterwards, which logs a second
    // action.
    LogAction(Action::Share);
    AnalyticsManager::LogSocialShare(AnalyticsManager::SocialSharePlacement::WonSats);
    _screenshotController.CaptureScreenshot(tapPosition, Metadata.ScreenshotMetadata);
}

void ClaimInterstitialController::OpenClaimPanel() {
    // Must come before the close request: the flag it sets keeps `AboutToClose` from logging a
    // dismissal as well.
    LogAction(Action::Claim);
    RequestCloseInterstitial();
    PeltoSDK::Instance().OpenOrvakPanel(Arcade::ArcadePanelType::Claim);
}

void ClaimInterstitialController::AboutToClose() {
    if (!_hasLoggedAnalytics) LogAction(Action::Dismiss);
}

void ClaimInterstitialController::LogAction(std::string_view action) {
    _hasLoggedAnalytics = true;
    // Reads the cash-out status at the moment of the action, not the one from when the popup
    // opened.
    AnalyticsManager::LogClaimSatsInterstitial(_hasCashedOut.Value(), action);
}

void ClaimInterstitialSection::Build() {
    const Ui::Node claim = Theme::Button({
        .ref = &_claimButton,
        .text = Tr("interstitial_alert.claim"),
        .kind = Theme::ButtonKind::Purchase,
        .onTap = Call(&ClaimInterstitialController::OpenClaimPanel),
    });
    const Ui::Node share = Theme::Button({
        .ref = &_shareButton,
        .text = Tr("interstitial_alert.share"),
        .kind = Theme::ButtonKind::Secondary,
        .icon = Theme::Icon("Share", Theme::Ink, 20),
        .onTap = [this] { Controller().ShareScreenshot(TapPosition(_shareButton)); },
    });
    BuildCommon("ClaimInterstitial", Theme::Sats, {claim, share});
}

void ClaimInterstitialSection::Setup(std::shared_ptr<ClaimInterstitialController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindCommon(Controller(), Controller().Metadata);
    // The two buttons are switched independently, so either, both or neither may be visible.
    BindActive(_shareButton, Controller().CanShare());
    BindActive(_claimButton, Controller().PayoutsOnline());
}

} // namespace Orvak::Pelto::UI::Interstitials
