/*
 * Links a popup's share button to the screenshot controller: the view passes on where the button
 * stands, and the controller adds the picture's texts from its metadata.
 */
#pragma once

#include "Pelto/UI/Interstitials/Common/InterstitialCommon.h"

namespace Orvak::Pelto::UI::Interstitials {

/// Follows a cash-out, and offers to share a picture of it.
class ShareInterstitialController final : public InterstitialCommonControllerBase {
public:
    ShareInterstitialController(
        InterstitialService& service, ShareInterstitialMetadata metadata, ScreenshotController& screenshotController)
        : InterstitialCommonControllerBase(service),
          Metadata(std::move(metadata)),
          _screenshotController(screenshotController) {}

    const ShareInterstitialMetadata Metadata;

    void ShareScreenshot(Vec2 tapPosition);

private:
    // Reached only after an animated close, so an immediate end skips the action in the metadata.
    void HasClosed() override;

    // Not owned; it must outlive this controller.
    ScreenshotController& _screenshotController;
};

class ShareInterstitialSection final : public ControllerView<ShareInterstitialController, InterstitialCommonPopup> {
public:
    void Setup(std::shared_ptr<ShareInterstitialController> controller);

private:
    void Build() override;

    // Set by Build, and read at each tap to find the button's place on the screen.
    Ui::ButtonRef _shareButton;
};

} // namespace Orvak::Pelto::UI::Interstitials
