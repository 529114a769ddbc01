/*
 * Declares the claim popup and its controller. The controller exposes its two conditions as
 * readable data, so that the view can bind button visibility to them, and keeps a private record
 * of whether an action was logged.
 */
#pragma once

#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Interstitials/Common/InterstitialCommon.h"

namespace Orvak::Pelto::UI::Interstitials {

/// Announces a prize that the player has not seen yet.
class ClaimInterstitialController final : public InterstitialCommonControllerBase {
public:
    ClaimInterstitialController(InterstitialService& service, ShareInterstitialMetadata metadata,
        ScreenshotController& screenshotController, const PeltoConfig& config, Settings::CloudSettings& cloudSettings,
        Profile::CloudProfile& cloudProfile);

    // Const and public: the view reads the title, subtitle and sprites from it, and a capture
    // takes its screenshot part.
    const ShareInterstitialMetadata Metadata;

    [[nodiscard]] IReadableData<bool> PayoutsOnline() const { return _payoutsOnline; }
    /// Only a player who has cashed out before is asked to tell others.
    [[nodiscard]] IReadableData<bool> CanShare() const { return _hasCashedOut; }

    void ShareScreenshot(Vec2 tapPosition);
    void OpenClaimPanel();

private:
    // Logs a dismissal unless an action was logged earlier.
    void AboutToClose() override;
    void LogAction(std::string_view action);

    // A reference, so the screenshot controller must outlive this one.
    ScreenshotController& _screenshotController;
    IReadableData<bool> _payoutsOnline;
    IReadableData<bool> _hasCashedOut;
    // Set by the first logged action and never reset, so one controller logs at most one
    // dismissal.
    bool _hasLoggedAnalytics = false;
};

class ClaimInterstitialSection final : public ControllerView<ClaimInterstitialController, InterstitialCommonPopup> {
public:
    void Setup(std::shared_ptr<ClaimInterstitialController> controller);

private:
    void Build() override;

    Ui::ButtonRef _shareButton;
    Ui::ButtonRef _claimButton;
};

} // namespace Orvak::Pelto::UI::Interstitials
