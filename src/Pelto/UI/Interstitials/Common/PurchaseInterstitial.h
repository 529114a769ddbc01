/*
 * Declares a controller whose state steers a two-step popup, and the view that mirrors it. The
 * view binds texts, opacity and button state as readable data and reports taps back, so it need
 * not know which step is showing. Two animations are at work: the inherited one for the popup as a
 * whole, and one here for the change between steps.
 */
#pragma once

#include "Base/Task.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Animation/Faders.h"
#include "Pelto/UI/Interstitials/Common/InterstitialCommon.h"

namespace Orvak::Pelto::UI::Interstitials {

/// Follows a purchase that boosted the draw. It asks whether the booster wants to be named, and thanks one who does.
class PurchaseInterstitialController final : public InterstitialCommonControllerBase {
public:
    // Moves once from the first value to the second; nothing leads back.
    enum class PopupState { AnonymousQuery, ShareBoost };

    PurchaseInterstitialController(InterstitialService& service, PurchaseInterstitialMetadata metadata,
        std::string eventId, std::string boostId, ScreenshotController& screenshotController,
        Boosts::CloudBoosts& cloudBoosts);

    const PurchaseInterstitialMetadata Metadata;

    /// Runs forward to hide the first step, and back to show the second.
    [[nodiscard]] AnimationController& InOutAnimationController() { return _inOutAnimation; }
    [[nodiscard]] IReadableData<float> InOutContentsFade() const { return _inOutFader.Fade(); }

    [[nodiscard]] IReadableData<std::string> Title() const { return ByStep(Metadata.Title, Metadata.BoostTitle); }
    [[nodiscard]] IReadableData<std::string> Subtitle() const;
    [[nodiscard]] IReadableData<std::string> PrimaryButtonLabel() const;
    [[nodiscard]] IReadableData<std::string> SecondaryButtonLabel() const;
    [[nodiscard]] IReadableData<bool> InteractableButtons() const { return _interactableButtons; }

    void PrimaryButtonTapped(Vec2 tapPosition);
    void SecondaryButtonTapped();

private:
    [[nodiscard]] IReadableData<std::string> ByStep(std::string query, std::string thanks) const;
    Task<> ShowOrvakIdInBoosterList(bool showOrvakId);
    void ShowSecondStep();
    void ShareBoost(Vec2 tapPosition);
    void ViewBoost();
    void HasClosed() override;

    // Starts at 0 and takes 0.5 each way, so a full change of steps lasts 0.5 + 0.5 = 1.
    AnimationController _inOutAnimation{0, 0.5f, 0.5f};
    ScreenshotController& _screenshotController;
    // Together with _boostId, this tells SetBoostAnonState which boost the answer is for.
    std::string _eventId;
    std::string _boostId;
    Boosts::CloudBoosts& _cloudBoosts;
    Variable<bool> _interactableButtons{true};
    Variable<PopupState> _popupState{PopupState::AnonymousQuery};
    // Set by ViewBoost and read by HasClosed; closing in another way leaves it false.
    bool _opensBoostsOnClose = false;
    // Declared after _inOutAnimation, which it takes in its constructor, because members are
    // initialised in the order of declaration. It is handed ShowSecondStep, which swaps the texts
    // and turns the buttons on again.
    InOutContentsFaderController _inOutFader{_inOutAnimation, Curve::Falling(0, 1), [this] { ShowSecondStep(); }};
};

class PurchaseInterstitialSection final
    : public ControllerView<PurchaseInterstitialController, InterstitialCommonPopup> {
public:
    void Setup(std::shared_ptr<PurchaseInterstitialController> controller);

private:
    void Build() override;
    void Update() override;

    Ui::ButtonRef _primaryButton;
    Ui::LabelRef _primaryButtonLabel;
    Ui::ButtonRef _secondaryButton;
    Ui::LabelRef _secondaryButtonLabel;
};

} // namespace Orvak::Pelto::UI::Interstitials
