/*
 * Holds the popups that lead from choosing a round to its first shot. The two start popups store
 * the chosen level number and the colours for its random slots in the save, then switch to the
 * game scene, so the choice travels through the save and not through arguments. LevelGoalsPopup
 * later reads those colours to show the same goals, clears them, and starts the round when it
 * closes.
 */
#include "Game/Tessarin/Popups/StartPopups.h"

#include "Base/Text.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Time.h"
#include "Game/Localization/GameStrings.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/Art.h"
#include "Game/Tessarin/Core/ListShuffle.h"
#include "Game/Tessarin/Levels/FileUtils.h"
#include "Game/Tessarin/Levels/RelaxLevelGenerator.h"
#include "Game/Tessarin/Popups/AlertPopup.h"
#include "Game/Tessarin/Popups/GoalItems.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Screens/GameScreen.h"
#include "Game/Tessarin/Screens/Transition.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Theme/Motion.h"

namespace Orvak::Tessarin {
namespace {

using Velmora::GameDataControl;

constexpr float GoalsShownSeconds = 1.5f;

// Adds the player's skill bonus to the round's own number: 30 bubbles and a bonus of 3 give "33".
std::string WithExtraBubbles(int numBubbles) {
    return std::to_string(
        numBubbles + GameDataControl::Instance().CurrentSkillMultiplier<int>(Velmora::SkillType::ExtraBubbles));
}

// Pass a ref if the count becomes known only after the layout, as for a level; relax mode passes
// the finished text.
Ui::Node BubbleCount(std::string count, Ui::LabelRef* ref = nullptr) {
    return Theme::Row(6, {
                             Theme::Picture("Icons/Bubbles", 34),
                             Theme::Text(std::move(count), Theme::Heading, ref).Named("NumBubbles"),
                             Theme::Translated("start_game.bubbles"),
                         });
}

Ui::Node PlayButton(Theme::Action onTap) {
    return Theme::Button({.text = GameText("start_game.play"), .height = 62, .onTap = std::move(onTap)})
        .Width(196)
        .Then(Motion::Pulse(1.04f))
        .Named("StartButton");
}

void Play(int level) {
    // Must come before the transition, which is told only the scene and not the level.
    GameDataControl::Instance().SetLastSelectedLevel(level);
    ScreenTransition::To(ScreenTransition::SceneId::Game).PerformTransition();
}

} // namespace

void StartGamePopup::OpenForLevel(BaseScreen& screen, int numLevel) {
    // SetupForLevel takes the loaded level without checking that there is one, so a number with no
    // file has to stop here.
    if (!FileUtils::FileExists(FileUtils::LevelPath(numLevel))) return AlertPopup::Show("This level does not exist.");
    screen.OpenPopup<StartGamePopup>([numLevel](StartGamePopup& popup) { popup.SetupForLevel(numLevel); });
}

Ui::Node StartGamePopup::Layout() {
    return Theme::Dialog({
        .titleLabel = &_levelText,
        .onClose = Call(&Popup::Close),
        .children =
            {
                Theme::StarArc(_starImages, 56),
                GoalsPanel(&_goalGroup),
                BubbleCount({}, &_numBubblesText),
                PlayButton(Call(&StartGamePopup::OnPlayButtonPressed)),
            },
    });
}

void StartGamePopup::SetupForLevel(int numLevel) {
    GameDataControl& save = GameDataControl::Instance();
    // A copy of its own, so the shuffle below changes only this popup's list.
    LevelInfo level = FileUtils::LoadLevel(numLevel).value();
    _numLevel = numLevel;
    _levelText->SetText(GameText("start_game.title", {{"level", std::to_string(numLevel)}}));
    _numBubblesText->SetText(WithExtraBubbles(level.NumBubbles));
    // Lights stars from the left: with 2 earned, the counter goes 2, 1, 0, so the third image
    // keeps the look the layout gave it.
    for (int stars = save.LevelScore(numLevel).Stars; const Ui::ImageRef& star : _starImages)
        if (stars-- > 0) star->SetSprite(Art::Picture("Icons/Star"));

    // Shuffle first, then save and show the same order. Otherwise the goal icons here could differ
    // from those LevelGoalsPopup shows later.
    ListShuffle::Shuffle(level.AvailableColors);
    save.SetAvailableColors(level.AvailableColors);
    AddGoalItems(*_goalGroup, level.Goals, level.AvailableColors);
}

void StartGamePopup::OnPlayButtonPressed() {
    Play(_numLevel);
}

Ui::Node StartRelaxPopup::Layout() {
    const int best = GameDataControl::Instance().LevelScore(GameDataControl::RelaxLevelNumber).Score;
    const Ui::Node record =
        Theme::Row(6, {
                          Theme::Picture("Icons/Trophy", 32),
                          Theme::Line(GameText("start_relax.best_score", {{"score", Text::Thousands(best)}}),
                              Theme::Heading.WithSize(18)),
                      });
    return Theme::Dialog({
        .title = GameText("start_relax.title"),
        .ribbon = "Ui/RibbonBlue",
        .onClose = Call(&Popup::Close),
        .children =
            {
                Theme::Spotlight(Theme::Picture("Icons/Relax", 96).Then(Motion::Sway(5)), 104),
                Theme::Translated("start_relax.description", Theme::Body.WithSize(15)),
                Theme::Panel("Ui/Inset", 10, record),
                BubbleCount(WithExtraBubbles(RelaxLevelGenerator::Main().numBubbles)),
                PlayButton(Call(&StartRelaxPopup::OnPlayButtonPressed)),
            },
    });
}

void StartRelaxPopup::OnPlayButtonPressed() {
    // Colours left by the start popup of a level that was then not played are not meant for this round.
    GameDataControl::Instance().SetAvailableColors({});
    Play(GameDataControl::RelaxLevelNumber);
}

// Has no close action, since StartGameSoon closes it.
Ui::Node LevelGoalsPopup::Layout() {
    return Theme::Dialog({
        .title = GameText("level_goals.title"),
        .ribbon = "Ui/RibbonBlue",
        .children =
            {
                Theme::Picture("Fox/Portrait", 76).Then(Motion::Sway(4)),
                GoalsPanel(&_goalGroup),
            },
    });
}

void LevelGoalsPopup::SetGoals(const LevelInfo& levelInfo) {
    GameDataControl& save = GameDataControl::Instance();
    // Has to read the saved colours before the next line empties them.
    AddGoalItems(*_goalGroup, levelInfo.Goals, save.AvailableColors());
    save.SetAvailableColors({});
}

void LevelGoalsPopup::Start() {
    Popup::Start();
    // Waiting takes many frames, so it runs as a routine and Start returns at once.
    StartRoutine(StartGameSoon());
}

Task<> LevelGoalsPopup::StartGameSoon() {
    bool touched = false;
    // Adds up frame times until 1.5 seconds have passed, about 90 frames at 60 a second, or until
    // a press is seen.
    for (float shown = 0; shown < GoalsShownSeconds && !touched; shown += Engine::Time::Delta()) {
        touched = Engine::Input::Current().pointerWentDown;
        // Also runs after the press is seen, so the round starts a frame later than the touch that
        // dismissed the popup.
        co_await NextFrame();
    }
    // Closed before the round starts, because Playfield::CanPlayerShoot refuses shots while a
    // popup is open. Nothing after this line uses a member of the popup.
    Close();
    if (const GameScreen* screen = GameScreen::Current()) screen->Field().Logic().StartGame();
}

} // namespace Orvak::Tessarin
