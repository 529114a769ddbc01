/*
 * Builds a popup with one share button and handles its tap, by logging the share and then asking
 * the screenshot controller for a picture. Sharing does not close the popup; closing runs the
 * metadata's own action, if it has one.
 */
#include "Pelto/UI/Interstitials/Common/ShareInterstitial.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {

void ShareInterstitialController::ShareScreenshot(Vec2 tapPosition) {
    // Logged on the tap, before the capture, so it counts attempts and not finished shares.
    AnalyticsManager::LogSocialShare(AnalyticsManager::SocialSharePlacement::CashedOut);
    _screenshotController.CaptureScreenshot(tapPosition, Metadata.ScreenshotMetadata);
}

void ShareInterstitialController::HasClosed() {
    // An empty action is allowed, and means that nothing follows the closing.
    if (Metadata.ActionOnClose) Metadata.ActionOnClose();
}

void ShareInterstitialSection::Build() {
    const Ui::Node share = Theme::Button({
        .ref = &_shareButton,
        .text = Tr("interstitial_alert.share"),
        .icon = Theme::Icon("Share", Theme::Ink, 20),
        .onTap = [this] { Controller().ShareScreenshot(TapPosition(_shareButton)); },
    });
    BuildCommon("ShareInterstitial", Theme::Sats, {share});
}

void ShareInterstitialSection::Setup(std::shared_ptr<ShareInterstitialController> controller) {
    if (Rebind(std::move(controller))) BindCommon(Controller(), Controller().Metadata);
}

} // namespace Orvak::Pelto::UI::Interstitials
