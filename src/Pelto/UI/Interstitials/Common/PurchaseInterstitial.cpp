/*
 * Runs a popup of two steps: a question whether to be named as booster, then an offer to share the
 * boost or view it. Both steps use the same labels and buttons; _popupState decides what they say
 * and what a tap does. Either answer goes to the boost service, but only a yes that succeeds
 * starts the fade towards ShowSecondStep, and the rest close the popup. Viewing the boost closes
 * it too, and opens the boosts panel afterwards.
 */
#include "Pelto/UI/Interstitials/Common/PurchaseInterstitial.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Analytics/AnalyticsManager.h"
#include "Pelto/Boosts/CloudBoosts.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Arcade/ArcadePanelType.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {

PurchaseInterstitialController::PurchaseInterstitialController(InterstitialService& service,
    PurchaseInterstitialMetadata metadata, std::string eventId, std::string boostId,
    ScreenshotController& screenshotController, Boosts::CloudBoosts& cloudBoosts)
    : InterstitialCommonControllerBase(service),
      Metadata(std::move(metadata)),
      _screenshotController(screenshotController),
      _eventId(std::move(eventId)),
      _boostId(std::move(boostId)),
      _cloudBoosts(cloudBoosts) {}

// Derives a text from _popupState alone, so title, subtitle and both button labels change together
// on one SetValue. The strings are captured by value, since the parameters are gone when the
// mapping runs later.
IReadableData<std::string> PurchaseInterstitialController::ByStep(std::string query, std::string thanks) const {
    return _popupState.Map([=](PopupState state) { return state == PopupState::AnonymousQuery ? query : thanks; });
}

IReadableData<std::string> PurchaseInterstitialController::Subtitle() const {
    return ByStep(Metadata.Subtitle, Metadata.BoostSubtitle);
}

IReadableData<std::string> PurchaseInterstitialController::PrimaryButtonLabel() const {
    return ByStep(Metadata.AnonPrimaryButtonLabel, Metadata.BoostPrimaryButtonLabel);
}

IReadableData<std::string> PurchaseInterstitialController::SecondaryButtonLabel() const {
    return ByStep(Metadata.AnonSecondaryButtonLabel, Metadata.BoostSecondaryButtonLabel);
}

void PurchaseInterstitialController::PrimaryButtonTapped(Vec2 tapPosition) {
    if (_popupState.Value() == PopupState::ShareBoost) return ShareBoost(tapPosition);
    ShowOrvakIdInBoosterList(true);
}

void PurchaseInterstitialController::SecondaryButtonTapped() {
    if (_popupState.Value() == PopupState::ShareBoost) return ViewBoost();
    ShowOrvakIdInBoosterList(false);
}

Task<> PurchaseInterstitialController::ShowOrvakIdInBoosterList(bool showOrvakId) {
    // Keeps the controller alive across the co_await, as the popup may be closed and released
    // before the answer comes.
    const auto self = shared_from_this();
    // Off before the request goes out, so that a second tap cannot send another answer.
    // ShowSecondStep turns them on again; on the way to closing they stay off.
    _interactableButtons.SetValue(false);
    const auto result = co_await _cloudBoosts.SetBoostAnonState(_eventId, _boostId, showOrvakId);
    // A 200 after a yes moves on to the second step; a 200 after a no, or any other code, closes
    // the popup.
    if (result.responseCode == 200 && showOrvakId) {
        _inOutAnimation.Forward();
    } else {
        RequestCloseInterstitial();
    }
}

void PurchaseInterstitialController::ShowSecondStep() {
    _interactableButtons.SetValue(true);
    _popupState.SetValue(PopupState::ShareBoost);
}

void PurchaseInterstitialController::ShareBoost(Vec2 tapPosition) {
    AnalyticsManager::LogSocialShare(AnalyticsManager::SocialSharePlacement::BoostedJackpot);
    _screenshotController.CaptureScreenshot(tapPosition, Metadata.ScreenshotMetadata);
}

void PurchaseInterstitialController::ViewBoost() {
    // Only noted here, because the panel has to wait until the closing animation is over.
    _opensBoostsOnClose = true;
    RequestCloseInterstitial();
}

void PurchaseInterstitialController::HasClosed() {
    // End comes here only after an animated close, so an immediate end opens no panel even when
    // the flag is set.
    if (_opensBoostsOnClose) PeltoSDK::Instance().OpenOrvakPanel(Arcade::ArcadePanelType::Boosts);
}

void PurchaseInterstitialSection::Build() {
    const Ui::Node primary = Theme::Button({
        .ref = &_primaryButton,
        .label = &_primaryButtonLabel,
        .onTap = [this] { Controller().PrimaryButtonTapped(TapPosition(_primaryButton)); },
    });
    const Ui::Node secondary = Theme::Button({
        .ref = &_secondaryButton,
        .label = &_secondaryButtonLabel,
        .kind = Theme::ButtonKind::Secondary,
        .onTap = Call(&PurchaseInterstitialController::SecondaryButtonTapped),
    });
    BuildCommon("PurchaseInterstitial", Theme::Tickets, {primary, secondary});
    // Room for the longer step, so that the picture stays where it is when the texts change.
    Message()->Place().minSize.y = 260;
}

void PurchaseInterstitialSection::Setup(std::shared_ptr<PurchaseInterstitialController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindCommon(Controller(), Controller().Metadata);
    // The inner message gets the fade between the steps; the element around it is the one that
    // BindCelebration fades, so the two opacities do not overwrite each other.
    BindOpacity(Message(), Controller().InOutContentsFade());
    Bind(_titleLabel, Controller().Title());
    Bind(_subtitleLabel, Controller().Subtitle());
    Bind(_primaryButtonLabel, Controller().PrimaryButtonLabel());
    Bind(_secondaryButtonLabel, Controller().SecondaryButtonLabel());
    BindInteractable(_primaryButton, Controller().InteractableButtons());
    BindInteractable(_secondaryButton, Controller().InteractableButtons());
}

void PurchaseInterstitialSection::Update() {
    // The step fade is a second animation besides the one that the base Update advances, and
    // stands still without this call. Until a controller is bound there is nothing to advance.
    if (HasController()) Controller().InOutAnimationController().Update(Engine::Time::Delta());
    InterstitialCommonPopup::Update();
}

} // namespace Orvak::Pelto::UI::Interstitials
