/*
 * Builds and runs the popup that advertises another game. Build lays out a header and one button,
 * Setup fills them from the controller's metadata, and a tap leads to PerformButtonAction. Tap and
 * closing meet in LogPromoUse, which reports the popup at most once.
 */
#include "Pelto/UI/Interstitials/Common/PromoInterstitial.h"

#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/UtilityPlugin.h"
#include "Pelto/Service/SupportedGamesService.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {

void PromoInterstitialController::PerformButtonAction() {
    LogPromoUse(true);
    const std::string app = SupportedGamesService::AppIdentifierFromId(Metadata.GamePromotion.gameId);
    const bool canOpen = Metadata.HasInstalledGame && !app.empty();
    UtilityPlugin::OpenUrl(canOpen ? app + "://open" : Metadata.GamePromotion.downloadUrl);
}

void PromoInterstitialController::LogPromoUse(bool allowDownload) {
    // The first caller decides the reported value: after a tap has logged true, the later call
    // from AboutToClose returns here.
    if (std::exchange(_hasLoggedEvent, true)) return;
    AnalyticsManager::LogCrossPromoPopup(
        _config.gameId, Metadata.GamePromotion.gameId, Metadata.HasInstalledGame, allowDownload);
}

void PromoInterstitialSection::Build() {
    const Ui::Node button =
        Theme::Button({.label = &_buttonLabel, .onTap = Call(&PromoInterstitialController::PerformButtonAction)});
    const Ui::Node header = Theme::Centered({}, Theme::Strong.WithColor(PeltoSwatch::BlueLight60), &_headerLabel);
    BuildCommon("PromoInterstitial", Theme::Accent, {button}, header);
}

void PromoInterstitialSection::Setup(std::shared_ptr<PromoInterstitialController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindCommon(Controller(), Controller().Metadata);
    _headerLabel->SetText(Controller().Metadata.Header);
    _buttonLabel->SetText(Controller().Metadata.ButtonLabel);
}

} // namespace Orvak::Pelto::UI::Interstitials
