/*
 * Shows a dialog that asks whether to end the duel, and gives the answer to a callback. Both
 * buttons lead to Complete, which asks for the popup to close and then passes on true or false;
 * only a confirmation tells the betting service first.
 */
#include "Pelto/UI/Interstitials/FinishDuelInterstitial.h"

#include "Pelto/Betting/BettingService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Interstitials {

void InterstitialBettingFinishDuelController::ConfirmFinishDuel() {
    // Comes before Complete, so that the service knows of the coming end before the callback can
    // act on it.
    _bettingService.DuelAboutToEnd();
    Complete(true);
}

void InterstitialBettingFinishDuelController::Complete(bool confirmed) {
    CloseInterstitial();
    // Calling an empty std::function would throw std::bad_function_call, hence the check.
    if (_onCompleteCallback) _onCompleteCallback(confirmed);
}

void InterstitialBettingFinishDuelPopup::Build() {
    const Ui::Node dialog = Theme::Dialog({
        Ui::Image{.sprite = "Images/Interstitials/FinishFlags"}.Height(100),
        Theme::Centered(Tr("interstitial.finish_duel.title"), Theme::Title),
        Theme::Centered(Tr("interstitial.finish_duel.description"), Theme::Muted).Margin({0, 0, 0, Theme::SmallGap}),
        Theme::Button({
            .text = Tr("interstitial.finish_duel.confirm"),
            .onTap = Call(&InterstitialBettingFinishDuelController::ConfirmFinishDuel),
        }),
        Theme::Button({
            .text = Tr("interstitial.finish_duel.cancel"),
            .kind = Theme::ButtonKind::Secondary,
            .onTap = Call(&InterstitialBettingFinishDuelController::CancelFinish),
        }),
    });
    BuildInterstitial("FinishDuelInterstitial", dialog.Ref(&_dialog));
}

void InterstitialBettingFinishDuelPopup::Setup(std::shared_ptr<InterstitialBettingFinishDuelController> controller) {
    if (!Rebind(std::move(controller))) return;
    BindInterstitial(Controller());
    // ContentsFade starts at 0.2 while the background starts at 0, and both are full at 1, so the
    // dialog trails the backdrop at first and finishes with it.
    BindOpacity(_dialog, Controller().ContentsFade());
}

} // namespace Orvak::Pelto::UI::Interstitials
