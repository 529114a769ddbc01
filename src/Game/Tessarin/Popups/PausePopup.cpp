/*
 * Runs the pause menu with its sound switches, and the question asked before a round is given up.
 * Continuing ends the pause directly, while restarting and quitting pass through GiveUp, which
 * opens QuitGamePopup and hands it an action to run on yes. In a numbered round a yes first takes
 * a life; in relax mode it costs none and the warning is hidden. The current screen is looked up
 * at each tap, and without one restarting and quitting do nothing.
 */
#include "Game/Tessarin/Popups/PausePopup.h"

#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Lives/BuyLives.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/MusicPlayer.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"
#include "Game/Tessarin/Widgets/AnimatedButton.h"
#include "Game/Theme/Motion.h"

namespace Orvak::Tessarin {
namespace {

using Velmora::GameDataControl;

/// `name` is that of the glyph for "on".
Ui::Node Toggle(std::string name, bool (GameDataControl::*isOn)() const, void (*set)(bool)) {
    // Asks the save at each call, so a tap inverts the setting as it is then, not as it was when
    // the button was built.
    const auto read = [isOn] { return (GameDataControl::Instance().*isOn)(); };
    return Theme::RoundButton("Blue", "Icons/" + name, {}, 56).Named(name).Then([=](Engine::Object& button) {
        // Expects the glyph to be the button's first child. The first picture stands for on, the
        // second for off.
        auto& glyph = button.Children().front()->Add<SpriteSwapper>(
            Art::Picture("Icons/" + name), Art::Picture("Icons/" + name + "Off"));
        glyph.Show(read());
        // `glyph` is captured by reference, as the swapper has to be the one on the button; the
        // rest is copied because the locals end with this call.
        button.Get<AnimatedButton>()->onClick.Add([=, &glyph] {
            set(!read());
            glyph.SwapSprite();
        });
    });
}

} // namespace

Ui::Node PausePopup::Layout() {
    return Theme::Dialog({
        .title = GameText("pause.title"),
        .ribbon = "Ui/RibbonBlue",
        .onClose = Call(&PausePopup::OnContinueButtonPressed),
        .width = 280,
        .padding = 34,
        .gap = 10,
        .children =
            {
                Theme::Row(20,
                    {
                        Toggle("Music", &GameDataControl::MusicEnabled, &MusicPlayer::SetMusicEnabled),
                        Toggle("Sound", &GameDataControl::SoundEnabled, &SoundPlayer::SetSoundEnabled),
                    })
                    .Margin({0, 4}),
                Theme::Button({
                    .text = GameText("pause.continue"),
                    .icon = "Icons/Play",
                    .onTap = Call(&PausePopup::OnContinueButtonPressed),
                }),
                Theme::Button({
                    .text = GameText("pause.restart"),
                    .color = "Orange",
                    .icon = "Icons/Replay",
                    .onTap = Call(&PausePopup::OnRestartButtonPressed),
                }),
                Theme::Button({
                    .text = GameText("pause.quit"),
                    .color = "Red",
                    .icon = "Icons/Exit",
                    .onTap = Call(&PausePopup::OnQuitButtonPressed),
                }),
            },
    });
}

void PausePopup::OnContinueButtonPressed() {
    // Cleared even without a current screen, so the game does not stay marked as paused.
    GameDataControl::Instance().SetGamePaused(false);
    if (GameScreen* screen = GameScreen::Current()) screen->EndPause();
    Close();
}

void PausePopup::OnRestartButtonPressed() {
    GameScreen* screen = GameScreen::Current();
    // A numbered round costs a life to begin, as from the end popups; without one, lives are offered instead.
    if (screen && !screen->IsRelaxMode() && GameDataControl::Instance().NumLives() < 1) {
        // Returns before the question is asked, so no life is taken and the pause menu remains.
        return screen->OpenPopupOnce<Velmora::BuyLivesPopup>();
    }
    GiveUp("quit_game.really_restart", [this](GameScreen& screen) {
        // The new round starts with input free, whoever held it.
        screen.EndPause();
        screen.UnlockInput();
        screen.Field().Logic().RestartGame();
        // Closes the question, which was opened last; the pause popup then closes itself.
        screen.CloseCurrentPopup();
        Close();
    });
}

void PausePopup::OnQuitButtonPressed() {
    GiveUp("quit_game.really_quit", [](GameScreen& screen) {
        using SceneId = ScreenTransition::SceneId;
        // Set before logging, which is handed this state.
        screen.Field().State().lvlResult = "quit";
        Velmora::AnalyticsManager::LogLevelComplete(screen.Field().State());
        ScreenTransition::To(screen.Field().Info().IsRelaxMode() ? SceneId::Home : SceneId::Level).PerformTransition();
    });
}

// Asks `questionKey` and runs `action` on yes. The key is held as a view inside the callback, so
// its text must live until that has run; both callers pass literals.
void PausePopup::GiveUp(std::string_view questionKey, std::function<void(GameScreen&)> action) {
    GameScreen* screen = GameScreen::Current();
    if (!screen) return;
    const bool costsLife = !screen->Field().Info().IsRelaxMode();
    const auto accept = [=, pause = Engine::Handle(this)] {
        // The restart action uses the pause popup through `this`, so nothing runs once that popup
        // is gone, and no life is taken either.
        if (!pause) return;
        if (costsLife) screen->PenalizePlayer();
        action(*screen);
    };
    screen->OpenPopup<QuitGamePopup>([=](QuitGamePopup& popup) {
        popup.SetInfo(GameText(questionKey), GameText("quit_game.you_lose_life"), costsLife, accept);
    });
}

Ui::Node QuitGamePopup::Layout() {
    return Theme::Dialog({
        .title = GameText("quit_game.title"),
        .onClose = Call(&Popup::Close),
        .children =
            {
                Theme::Text({}, Theme::Heading, &_primaryText),
                Theme::Picture("Icons/HeartBroken", 96)
                    .Then(Motion::Pulse(1.12f, 1))
                    .Ref(&_brokenHeart)
                    .Named("BrokenHeart"),
                Theme::Text({}, Theme::Body, &_secondaryText),
                Theme::Row(10,
                    {
                        Theme::Button({.text = GameText("quit_game.no"), .color = "Blue", .onTap = Call(&Popup::Close)})
                            .Grow(),
                        Theme::Button({
                                          .text = GameText("quit_game.yes"),
                                          .color = "Red",
                                          .onTap = Call(&QuitGamePopup::OnAcceptButtonPressed),
                                      })
                            .Grow(),
                    }),
            },
    });
}

void QuitGamePopup::SetInfo(
    std::string primaryText, std::string secondaryText, bool showLoseLife, Theme::Action onAccept) {
    _primaryText->SetText(std::move(primaryText));
    _secondaryText->SetText(std::move(secondaryText));
    // Text and heart are hidden together, so a relax round shows just the question.
    _secondaryText->Owner().SetActive(showLoseLife);
    _brokenHeart->SetActive(showLoseLife);
    _onAcceptAction = std::move(onAccept);
}

void QuitGamePopup::OnAcceptButtonPressed() {
    // The member is emptied before the call, so a second tap does nothing. The local keeps the
    // action alive even if running it closes this popup.
    if (const Theme::Action accept = std::exchange(_onAcceptAction, {})) accept();
}

} // namespace Orvak::Tessarin
