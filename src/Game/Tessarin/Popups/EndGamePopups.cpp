/*
 * Builds the popups that end a level and handles their buttons. The win and lose popups wrap the
 * same rows from Results in their own picture and buttons, and the setters write to labels and
 * panels bound by those rows, so they need the layout first. Start plays the sound, and on a win
 * also the confetti and a routine that lights the stars one by one. Replaying and leaving share
 * their handlers in the base class, while the last-level popup stands apart and asks for a store
 * review.
 */
#include "Game/Tessarin/Popups/EndGamePopups.h"

#include "Engine/Animation/Tweens.h"
#include "Game/Ads/InterstitialAdTrigger.h"
#include "Game/Lives/BuyLives.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Popups/EndGameGiftWidget.h"
#include "Game/Tessarin/Popups/GoalItems.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Tessarin/Widgets/ExclamationWidget.h"
#include "Game/Theme/Motion.h"
#include "Pelto/PeltoSDK.h"
#include "Pelto/UI/Arcade/ArcadePanelType.h"

namespace Orvak::Tessarin {
namespace {

using namespace Engine;
namespace InterstitialAdTrigger = Velmora::InterstitialAdTrigger;

constexpr float SecondsBetweenStars = 0.35f;

// `delay` staggers the cards: coins at 0.45, tickets at 0.6 and the gift widget at 0.75, so they
// pop in along the row.
Ui::Node Reward(std::string_view icon, Ui::LabelRef* amount, float delay) {
    return Theme::RewardCard("Ui/Card", Theme::Picture(icon, 42).Then(Motion::Sway(6)), {}, amount)
        .Then(Motion::PopIn(delay));
}

} // namespace

Ui::Node EndGamePopup::Results() {
    const Ui::Node score = Ui::Column{
        .gap = -4,
        .children =
            {
                Theme::Translated("end_game.score", Theme::Body.WithSize(15)),
                Theme::Text("0", Theme::Outlined(32, Theme::Sun), &_scoreText).Named("Score"),
            },
    };
    const Ui::Node tickets =
        Theme::Tappable(Reward("Icons/Ticket", &_ticketsLabel, 0.6f), Call(&EndGamePopup::OnTicketClick));
    return Ui::Column{
        .gap = 8,
        .children =
            {
                score,
                GoalsPanel(&_goalGroup),
                Theme::Row(8,
                    {
                        Reward("Icons/Coin", &_coinsLabel, 0.45f).Ref(&_coinsPanel).Named("Coins"),
                        tickets.Plus(Ui::Embed<ExclamationWidget>().Anchor(Ui::At::TopRight, {6, 6}).Hidden())
                            .Ref(&_ticketsPanel)
                            .Named("Tickets"),
                        Ui::Embed<EndGameGiftWidget>().Then(Motion::PopIn(0.75f)),
                    }),
            },
    };
}

void EndGamePopup::SetRewards(int tickets, int coins) {
    // A reward of 0 hides its whole card, so the "0" written next is not seen.
    _ticketsPanel->SetActive(tickets > 0);
    _ticketsLabel->SetText(std::to_string(tickets));
    _coinsPanel->SetActive(coins > 0);
    _coinsLabel->SetText(std::to_string(coins));
}

void EndGamePopup::SetScore(int score) {
    Motion::CountUp(*_scoreText, score);
}

void EndGamePopup::SetGoals(std::span<const LevelGoal> goals, const GameState& gameState) {
    AddEndGameGoalWidgets(*_goalGroup, goals, gameState);
}

void EndGamePopup::OnReplayButtonPressed() {
    // Replaying is tracked as the same event as leaving, even when no round begins.
    InterstitialAdTrigger::TrackCloseButtonOnEndGamePopupClicked();
    GameScreen* screen = GameScreen::Current();
    if (!screen) return;
    // With no life left the popup stays open behind the offer, and nothing restarts.
    if (Velmora::GameDataControl::Instance().NumLives() < 1) return screen->OpenPopup<Velmora::BuyLivesPopup>();
    // Restarts on the field already there; leaving goes through a scene transition instead.
    screen->Field().Logic().RestartGame();
    screen->CloseTopCanvas();
    Close();
}

void EndGamePopup::OnCloseButtonPressed() {
    InterstitialAdTrigger::TrackCloseButtonOnEndGamePopupClicked();
    ScreenTransition::To(ScreenTransition::SceneId::Level).PerformTransition();
}

void EndGamePopup::OnTicketClick() {
    Pelto::PeltoSDK::Instance().OpenOrvakPanel(Pelto::UI::Arcade::ArcadePanelType::Home);
}

Ui::Node WinPopup::Layout() {
    return Theme::Dialog({
        .title = GameText("win.title"),
        .gap = 8,
        .children =
            {
                Theme::Spotlight(Theme::StarArc(_starImages, 68), 96).Plus(Effects::Confetti(&_confetti)),
                Results(),
                Theme::Row(10,
                    {
                        Theme::RoundButton("Orange", "Icons/Replay", Call(&EndGamePopup::OnReplayButtonPressed), 56)
                            .Named("Replay"),
                        Theme::Button({
                                          .text = GameText("win.continue"),
                                          .height = 56,
                                          .onTap = Call(&EndGamePopup::OnCloseButtonPressed),
                                      })
                            .Grow()
                            .Named("Leave"),
                    })
                    .Margin({0, 4, 0, 0}),
            },
    });
}

void WinPopup::Start() {
    Popup::Start();
    SoundPlayer::PlaySoundFx("Win");
    _confetti->Play();
    StartRoutine(LightStars());
}

// Each pass waits 0.35 seconds, then drops a large, tilted star onto its place in 0.2, so one has
// landed before the next appears: three stars start at about 0.35, 0.7 and 1.05.
Task<> WinPopup::LightStars() {
    for (int i = 0; i < _stars; ++i) {
        co_await Seconds(SecondsBetweenStars);
        // There are three places, and `at` throws for a fourth, so the star count must not exceed
        // 3. A count of 0 skips the loop and lights none.
        Object& place = _starImages.at(static_cast<std::size_t>(i))->Owner();
        Effects::Ref burst;
        // Appending binds `burst`, which must happen before the lambda below copies it; the local
        // itself ends with this pass.
        Ui::Append(place, Effects::StarBurst(&burst));
        // Takes the width of its place, so that at scale 1 it matches the star drawn there.
        Object& star = Ui::Append(place, Theme::Picture("Icons/Star", place.Element()->Size().x).Named("LitStar"));
        star.SetScale(2.4f);
        star.SetRotation(-40);
        Tweens::Rotate(star, 0, 0.2f);
        // The burst, the punch and the sound wait for the end of the scale tween, which is the
        // moment the star lands.
        Tweens::Scale(star, 1, 0.2f).SetEase(Ease::InQuad).OnComplete([burst, &place] {
            burst->Play();
            Tweens::PunchScale(place, {0.2f, 0.2f}, 0.35f, 6);
            SoundPlayer::PlaySoundFx("StarProgressBar");
        });
    }
}

// Here the wide button replays and the round one leaves, the reverse of the win popup, though the
// handlers and the node names are the same.
Ui::Node LosePopup::Layout() {
    const Ui::Node heart = Theme::Picture("Icons/HeartBroken", 46).Then(Motion::Pulse(1.12f, 1));
    return Theme::Dialog({
        .title = GameText("lose.title"),
        .ribbon = "Ui/RibbonGrey",
        .gap = 8,
        .children =
            {
                Theme::Picture("Fox/WholeSad", 104).Plus(heart.Anchor(Ui::At::Right, {34, -18})),
                Results(),
                Theme::Row(10,
                    {
                        Theme::RoundButton("Blue", "Icons/Exit", Call(&EndGamePopup::OnCloseButtonPressed), 56)
                            .Named("Leave"),
                        Theme::Button({
                                          .text = GameText("lose.retry"),
                                          .height = 56,
                                          .onTap = Call(&EndGamePopup::OnReplayButtonPressed),
                                      })
                            .Grow()
                            .Named("Replay"),
                    })
                    .Margin({0, 4, 0, 0}),
            },
    });
}

void LosePopup::Start() {
    Popup::Start();
    SoundPlayer::PlaySoundFx("Lose");
}

Ui::Node LastLevelPopup::Layout() {
    return Theme::Dialog({
        .title = GameText("last_level.title"),
        .onClose = Call(&Popup::Close),
        .children =
            {
                Theme::Spotlight(Theme::Picture("Fox/WholeHappy", 130), 150).Plus(Effects::Twinkle({220, 140})),
                Theme::Translated("last_level.description"),
                Theme::Button({
                    .text = GameText("last_level.rate"),
                    .icon = "Icons/Star",
                    .onTap = Call(&LastLevelPopup::OnButtonPressed),
                }),
            },
    });
}

void LastLevelPopup::OnButtonPressed() {
    // The popup closes whatever comes of the request.
    Close();
    Pelto::PeltoSDK::Instance().RequestStoreReview();
}

} // namespace Orvak::Tessarin
