/*
 * Shows the outcome of a relax round in a dialog with two states: an offer to win missed tickets
 * back, and a choice between another round and leaving. Setup fills the labels that Layout bound
 * and picks the first state through Enter, which gives the same two buttons new meanings. Update
 * runs the offer's clock down, and the button handlers read the state to decide what a tap does.
 * Accepting, declining and running out of time all end in the restart state, while the close
 * button goes home from either state.
 */
#include "Game/Tessarin/Popups/RelaxResultsPopup.h"

#include "Base/Text.h"
#include "Engine/Scene/Time.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Ads/InterstitialAdTrigger.h"
#include "Game/Bootstrap/RemoteValues.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Theme/Motion.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/Rida/RidaService.h"

#include <fmt/format.h>

namespace Orvak::Tessarin {

using namespace Velmora;

Ui::Node RelaxResultsPopup::Layout() {
    const Ui::Node score = Ui::Column{
        .gap = -4,
        .children =
            {
                Theme::Translated("end_game.score", Theme::Body.WithSize(15)),
                Theme::Text("0", Theme::Outlined(36, Theme::Sun), &_scoreText).Named("Score"),
                Theme::Row(4, {Theme::Picture("Icons/Trophy", 24), Theme::Text({}, Theme::Body, &_bestScoreText)})
                    .Margin({0, 8, 0, 0}),
            },
    };
    const Ui::Node tickets =
        Theme::Row(10, {
                           Theme::Picture("Icons/Ticket", 54).Then(Motion::Sway(6)),
                           Theme::Text({}, Theme::Heading.WithSize(30), &_ticketsText).Named("Tickets"),
                       });
    const Ui::Node offer = Ui::Column{
        .gap = 8,
        .children = {Theme::Translated("relax_results.collect_missed"), Theme::Bar(&_timeBarFill, "Ui/BarFillGold")},
    };
    return Theme::Dialog({
        .title = GameText("relax_results.title"),
        .ribbon = "Ui/RibbonBlue",
        .onClose = Call(&RelaxResultsPopup::OnCloseClick),
        .children =
            {
                Theme::Spotlight(Theme::Picture("Fox/WholeHappy", 92), 100),
                score,
                Theme::Panel("Ui/Inset", 6, tickets),
                offer.Ref(&_timeBarContainer),
                Theme::Row(10,
                    {
                        Theme::Button({
                                          .color = "Blue",
                                          .onTap = Call(&RelaxResultsPopup::OnSecondaryButtonClick),
                                          .label = &_secondaryText,
                                      })
                            .Grow(),
                        Theme::Button({
                                          .icon = "Icons/Video",
                                          .onTap = Call(&RelaxResultsPopup::OnPrimaryButtonClick),
                                          .label = &_primaryText,
                                          .iconImage = &_playAdImage,
                                      })
                            .Grow(),
                    }),
            },
    });
}

void RelaxResultsPopup::Setup(const GameState& gameState) {
    const std::int64_t timeout = RemoteValues::MissedTicketsTimeout.Get();
    // Update divides by this value, so a remote timeout of zero or less is replaced by the
    // fallback.
    _maxCollectWaitTime = static_cast<float>(timeout > 0 ? timeout : RemoteValues::MissedTicketsTimeout.fallback);
    _timeToHideCollectMissing = _maxCollectWaitTime;

    const int storedBest = GameDataControl::Instance().LevelScore(GameDataControl::RelaxLevelNumber).Score;
    // The larger score is shown, so the record is right whether or not this round has been saved
    // yet: a stored 900 and a round of 950 give 950.
    const std::string best = Text::Thousands(std::max(storedBest, gameState.Score));
    Motion::CountUp(*_scoreText, gameState.Score);
    _bestScoreText->SetText(GameText("relax_results.best_score", {{"score", best}}));
    UpdateTicketsText(gameState);

    // With 7 tickets spawned and 5 earned, 2 were missed.
    _missedTickets = gameState.ticketsSpawned - gameState.ticketEarned;
    const bool missedSome = _missedTickets > 0;
    // The offer needs a rewarded ad that is ready at this moment, since CollectBySurveyOrAd falls
    // back to one when no survey opens.
    Enter(missedSome && AdsManager::Instance().IsRewardedAdReady() ? State::CollectMissing : State::Restart);
}

void RelaxResultsPopup::UpdateTicketsText(const GameState& gameState) {
    _ticketsText->SetText(fmt::format("{}/{}", gameState.ticketEarned, gameState.ticketsSpawned));
}

// Sets everything that differs between the two states, so either can follow the other, and
// entering the same one again changes nothing.
void RelaxResultsPopup::Enter(State state) {
    _state = state;
    const bool offering = state == State::CollectMissing;
    _primaryText->SetText(GameText(offering ? "relax_results.yes" : "relax_results.retry"));
    _secondaryText->SetText(GameText(offering ? "relax_results.no" : "relax_results.quit"));
    // Hides the object that holds the video icon; the button around it stays and serves as the
    // retry button.
    _playAdImage->Owner().SetActive(offering);
    _timeBarContainer->SetActive(offering);
}

void RelaxResultsPopup::Update() {
    // Leaving the offer by a button also stops the clock, because only this state counts down.
    if (_state != State::CollectMissing) return;
    _timeToHideCollectMissing -= Engine::Time::Delta();
    // The bar shows the share of time left: 4 seconds out of 10 fill it to 0.4.
    _timeBarFill->SetFillAmount(_timeToHideCollectMissing / _maxCollectWaitTime);
    if (_timeToHideCollectMissing <= 0) Enter(State::Restart);
}

void RelaxResultsPopup::OnPrimaryButtonClick() {
    // During the offer this button means yes, and the round is not restarted. The lines below
    // belong to the retry button.
    if (_state == State::CollectMissing) return CollectMissedTickets();
    InterstitialAdTrigger::TrackCloseButtonOnEndGamePopupClicked();
    if (GameScreen* screen = GameScreen::Current()) {
        screen->Field().Logic().RestartGame();
        screen->CloseTopCanvas();
        Close();
    }
}

void RelaxResultsPopup::CollectMissedTickets() {
    StartRoutine(CollectBySurveyOrAd());
}

Task<> RelaxResultsPopup::CollectBySurveyOrAd() {
    // The ad is the second choice, shown only if the survey's wizard did not open. Its end is not
    // awaited here, so the popup moves on to the restart state at once.
    if (!co_await RequestRidaTask()) AdsManager::Instance().ShowRewardedAd(RewardedAdPlacement::CollectMissedTickets);
    Enter(State::Restart);
}

Task<bool> RelaxResultsPopup::RequestRidaTask() {
    // The verdict may come after the player has left this round, and then belongs to no round on screen: its tickets
    // are sent on their own.
    const auto onReward = [popup = Engine::Handle<RelaxResultsPopup>(this), missed = _missedTickets](bool hasReward) {
        // Recorded for either verdict, hence ahead of the early return.
        InterstitialAdTrigger::RecordAdShown();
        if (!hasReward) return;
        GameScreen* screen = GameScreen::Current();
        // The handle tests false once the popup is gone, so the callback does not capture a bare
        // pointer to it.
        if (popup && screen) return screen->SubmitMissedTickets();
        // Uses the count copied when the request was made, as the popup's own field may no longer
        // exist.
        GameScreen::SendOnlyTickets(missed);
    };
    // Two answers come back separately: the awaited result says whether the wizard opened, and
    // onReward later says whether the tickets were won.
    co_return co_await Pelto::PeltoSDK::Instance().RidaService().RequestRidaTask(
        {.missedTickets = _missedTickets}, onReward);
}

void RelaxResultsPopup::OnSecondaryButtonClick() {
    // The first tap on this button declines the offer and keeps the popup open; a tap in the
    // restart state leaves for the home scene.
    if (_state == State::Restart) return OnCloseClick();
    Enter(State::Restart);
}

void RelaxResultsPopup::OnCloseClick() {
    InterstitialAdTrigger::TrackCloseButtonOnEndGamePopupClicked();
    ScreenTransition::To(ScreenTransition::SceneId::Home).PerformTransition();
}

} // namespace Orvak::Tessarin
