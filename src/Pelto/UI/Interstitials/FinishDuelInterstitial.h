/*
 * Declares a yes-or-no dialog: the view turns its two buttons into calls on the controller, and
 * the controller reduces them to one bool for the callback.
 */
#pragma once

#include "Pelto/UI/Interstitials/InterstitialBehaviour.h"

namespace Orvak::Pelto::Betting {
// A forward declaration is enough here, as the controller holds only a reference.
class BettingService;
}

namespace Orvak::Pelto::UI::Interstitials {

/// Asks whether to end the current duel.
class InterstitialBettingFinishDuelController final : public DialogControllerBase {
public:
    /// `onComplete` may be empty.
    InterstitialBettingFinishDuelController(
        InterstitialService& service, std::function<void(bool)> onComplete, Betting::BettingService& bettingService)
        : DialogControllerBase(service), _onCompleteCallback(std::move(onComplete)), _bettingService(bettingService) {}

    void ConfirmFinishDuel();
    // The betting service hears nothing of a refusal; only the callback does, with false.
    void CancelFinish() { Complete(false); }

private:
    void Complete(bool confirmed);

    std::function<void(bool)> _onCompleteCallback;
    Betting::BettingService& _bettingService;
};

class InterstitialBettingFinishDuelPopup final
    : public ControllerView<InterstitialBettingFinishDuelController, InterstitialBehaviour> {
public:
    void Setup(std::shared_ptr<InterstitialBettingFinishDuelController> controller);

private:
    void Build() override;

    // Set by Build, which must run before Setup binds its opacity.
    Ui::ElementRef _dialog;
};

} // namespace Orvak::Pelto::UI::Interstitials
