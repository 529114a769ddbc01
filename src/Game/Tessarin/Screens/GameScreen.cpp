/*
 * Assembles the game scene and carries calls between the round and its surroundings. `Build`
 * creates the playfield and its level first, then the scenery, the HUD and the helpers, and then
 * begins the round. From there the playfield calls back through the `RoundHost` overrides, which
 * pass endings to `RoundEnding`, creatures to `CreatureCalls` and progress to the save. Three
 * flags remember across these calls whether the top canvas is open, whether the pause holds the
 * input and whether the round has been paid for.
 */
#include "Game/Tessarin/Screens/GameScreen.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Scene/Scene.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Lives/CheckForFreeLives.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Hud/GameHud.h"
#include "Game/Tessarin/Hud/LevelDurationCounter.h"
#include "Game/Tessarin/Launcher/PlayerBubbles.h"
#include "Game/Tessarin/Levels/FileUtils.h"
#include "Game/Tessarin/Levels/RelaxLevelGenerator.h"
#include "Game/Tessarin/Popups/PausePopup.h"
#include "Game/Tessarin/Popups/StartPopups.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Scenery/Fox.h"
#include "Game/Tessarin/Scenery/Stage.h"
#include "Game/Tessarin/Screens/CreatureCalls.h"
#include "Game/Tessarin/Screens/RoundEnding.h"
#include "Game/Tessarin/Shot/GameLogic.h"
#include "Game/Tessarin/Sound/MusicPlayer.h"
#include "Game/Tessarin/Sound/SoundPlayer.h"

#include <utility>

namespace Orvak::Tessarin {
namespace {

using Velmora::GameDataControl;

constexpr float VolumeUnderTopCanvas = 0.3f;
constexpr float OrdinaryVolume = 0.6f;

LevelInfo LoadSelectedLevel() {
    const GameDataControl& save = GameDataControl::Instance();
    if (save.LastSelectedRelaxMode()) return RelaxLevelGenerator::Main().GenerateLevel();
    // There is no fallback here: the selected number must belong to a level that loads.
    return FileUtils::LoadLevel(save.LastSelectedLevel()).value();
}

} // namespace

void GameScreen::BuildScene() {
    Engine::Object::Create(SceneName).Add<GameScreen>();
}

GameScreen* GameScreen::Current() {
    return Engine::Scene::Current().Find<GameScreen>();
}

void GameScreen::Build() {
    MusicPlayer::StartMusic("MediterraneanReggae");
    // `RoundHost` is a private base, so the conversion has to happen here, inside the class, and
    // not within `Add`.
    _field = &Owner().CreateChild("Playfield").Add<Playfield>(static_cast<RoundHost&>(*this));
    // The stage reads the level's data as soon as it is created, so the level must be there before
    // it.
    InitializeLevel();

    _stage = &Owner().CreateChild("Stage").Add<Stage>(*_field);
    _hud = &Ui::Create<GameHud>(Canvas(), *this);
    _freeLivesChecker = &Owner().Add<Velmora::CheckForFreeLives>();
    _ending = &Owner().Add<RoundEnding>(*this, _stage->Fox());
    _creatures = &Owner().Add<CreatureCalls>(*this);
    Owner().Add<LevelDurationCounter>(_field->State());
    BeginRound();

    // A relax round starts at once, while a numbered one first shows its goals.
    if (IsRelaxMode()) return _field->Logic().StartGame();
    OpenPopup<LevelGoalsPopup>([this](LevelGoalsPopup& popup) { popup.SetGoals(_field->Info()); });
}

void GameScreen::OnDestroyed() {
    // The scene is usually left from under an end popup.
    if (_isTopCanvasOpen) Engine::AudioListener::SetVolume(OrdinaryVolume);
}

void GameScreen::InitializeLevel() {
    GameDataControl& save = GameDataControl::Instance();
    auto colors = save.AvailableColors();
    _field->BuildLevel(LoadSelectedLevel(), colors);
    // `BuildLevel` fills an empty list with a new order; storing it lets a later build use the
    // same colours.
    save.SetAvailableColors(std::move(colors));
}

void GameScreen::OnGameRestarted() {
    MusicPlayer::SetMusicVolume(MusicPlayer::EVolumeLevel::Normal);
    if (_isTopCanvasOpen) CloseTopCanvas();
    // An ending that is still under way would otherwise open its popup over the new round.
    _ending->StopAllRoutines();
    _field->ClearLevel();
    // The new round can cost a life again.
    _isRoundPaidFor = false;
    BeginRound();
}

void GameScreen::BeginRound() {
    GameDataControl& save = GameDataControl::Instance();
    // Counted at the start, so rounds that are given up count too.
    save.SetTotalRoundsPlayed(save.TotalRoundsPlayed() + 1);
    Velmora::AnalyticsManager::LogLevelStart(_field->State());
    _creatures->BeginRound();
}

bool GameScreen::IsRelaxMode() const {
    return _field->Info().IsRelaxMode();
}

void GameScreen::LockInput() {
    _field->LockInput();
}

void GameScreen::UnlockInput() {
    _field->UnlockInput();
}

void GameScreen::HoldInput(float seconds) {
    if (_field->IsInputLocked()) return;
    LockInput();
    After(seconds, [this] { UnlockInput(); });
}

void GameScreen::ApplyBooster(std::string_view type) {
    _field->ApplyBooster(type);
}

void GameScreen::OnPauseButtonPressed() {
    if (_field->Deck().IsPlayingEndGameSequence()) return;
    // Keeps an earlier yes: a second press finds the input locked by the pause itself, and
    // forgetting that would leave it locked after `EndPause`.
    _pauseHoldsInput = _pauseHoldsInput || !_field->IsInputLocked();
    LockInput();
    OpenPopupOnce<PausePopup>();
}

void GameScreen::EndPause() {
    // Clears the flag along with reading it, so a second call cannot release a lock that someone
    // else has taken since.
    if (std::exchange(_pauseHoldsInput, false)) UnlockInput();
}

void GameScreen::PenalizePlayer() {
    // Makes `IsLevelInPlay` false, so leaving the round afterwards does not count as giving it up
    // again.
    _isRoundPaidFor = true;
    _freeLivesChecker->RemoveLife();
}

bool GameScreen::IsLevelInPlay() const {
    return !IsRelaxMode() && !_field->Logic().GameWon() && !_isRoundPaidFor;
}

void GameScreen::OpenTopCanvas() {
    _isTopCanvasOpen = true;
    _hud->ShowTopCanvas(true);
    Engine::AudioListener::SetVolume(VolumeUnderTopCanvas);
}

void GameScreen::CloseTopCanvas() {
    _isTopCanvasOpen = false;
    _hud->ShowTopCanvas(false);
    Engine::AudioListener::SetVolume(OrdinaryVolume);
}

double GameScreen::EnergyOrbLoading() const {
    return GameDataControl::Instance().CurrentSkillMultiplier<double>(Velmora::SkillType::EnergyOrbLoading);
}

int GameScreen::ExtraBubbles() const {
    return GameDataControl::Instance().CurrentSkillMultiplier<int>(Velmora::SkillType::ExtraBubbles);
}

void GameScreen::CallPowerUpFirefly() {
    _creatures->CallPowerUpFirefly();
}

void GameScreen::CallCrab() {
    _creatures->SpawnCrab();
}

void GameScreen::OnLevelWon() {
    GameDataControl& save = GameDataControl::Instance();
    const int number = _field->Info().Number;
    // A save that still holds 0 counts as standing at level 1. With 7 as the next level, winning 7
    // moves it to 8 and marks a level as unlocked; winning 3 again leaves it at 7 and clears the
    // mark.
    const bool isNewest = number == std::max(save.NextLevel(), 1);
    if (isNewest) save.SetNextLevel(number + 1);
    save.SetUnlockedNextLevel(isNewest);
}

void GameScreen::OpenLevelCompletedAnimation() {
    SoundPlayer::PlaySoundFx("LevelComplete");
    _hud->ShowLevelCompleted(true);
    // This mood has no end of its own and outlasts the animation; the stage returns the fox to
    // idle when the next level is built.
    _stage->Fox().PlayHappyAnimation();
}

void GameScreen::CloseLevelCompletedAnimation() {
    _hud->ShowLevelCompleted(false);
}

void GameScreen::OpenWinPopupAsync() {
    _ending->OpenWinPopupAsync();
}

void GameScreen::OpenPopupAfterOutOfBubbles() {
    _ending->OpenPopupAfterOutOfBubbles();
}

void GameScreen::OnOutOfBubblesQuitPressed() {
    _ending->OnOutOfBubblesQuitPressed();
}

} // namespace Orvak::Tessarin
