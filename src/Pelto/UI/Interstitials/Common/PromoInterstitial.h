/*
 * Pairs the controller that holds a promotion's texts and acts on its button with the view that
 * shows them. One flag in the controller joins the two outcomes, tap and closing, into a single
 * report.
 */
#pragma once

#include "Pelto/UI/Interstitials/Common/InterstitialCommon.h"

namespace Orvak::Pelto::UI::Interstitials {

/// Advertises another of the maker's games.
class PromoInterstitialController final : public InterstitialCommonControllerBase {
public:
    PromoInterstitialController(
        InterstitialService& service, const PeltoConfig& config, PromoInterstitialMetadata metadata)
        : InterstitialCommonControllerBase(service), Metadata(std::move(metadata)), _config(config) {}

    const PromoInterstitialMetadata Metadata;

    /// Opens the game, or the page from which to install it.
    void PerformButtonAction();

private:
    // Counts as closing without a tap, unless PerformButtonAction has already logged.
    void AboutToClose() override { LogPromoUse(false); }
    void LogPromoUse(bool allowDownload);

    // Held by reference, so the config must outlive the controller.
    const PeltoConfig& _config;
    bool _hasLoggedEvent = false;
};

class PromoInterstitialSection final : public ControllerView<PromoInterstitialController, InterstitialCommonPopup> {
public:
    void Setup(std::shared_ptr<PromoInterstitialController> controller);

private:
    void Build() override;

    Ui::LabelRef _headerLabel;
    Ui::LabelRef _buttonLabel;
};

} // namespace Orvak::Pelto::UI::Interstitials
