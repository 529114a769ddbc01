/*
 * Turns the end of a round into a popup, a saved result and a submitted score. The entry points
 * wait through After and then open a popup, whose callback fills it in. Win and lose meet in
 * PayOut, which shows, submits and credits the rewards, while relax mode has its own callback and
 * adds no coins. The callbacks write the result into the shared GameState before that state is
 * logged.
 */
#include "Game/Tessarin/Screens/RoundEnding.h"

#include "Base/Log.h"
#include "Game/Analytics/AnalyticsManager.h"
#include "Game/Save/GameDataControl.h"
#include "Game/Tessarin/Core/GameConfiguration.h"
#include "Game/Tessarin/Core/GameplayConstants.h"
#include "Game/Tessarin/Popups/EndGamePopups.h"
#include "Game/Tessarin/Popups/OutOfBubblesPopup.h"
#include "Game/Tessarin/Popups/RelaxResultsPopup.h"
#include "Game/Tessarin/Round/GameState.h"
#include "Game/Tessarin/Round/Playfield.h"
#include "Game/Tessarin/Scenery/Fox.h"
#include "Game/Tessarin/Screens/GameScreen.h"

namespace Orvak::Tessarin {

using namespace GameplayConstants;
using Velmora::GameDataControl;

void RoundEnding::OpenWinPopupAsync() {
    _fox.PlayHappyAnimation();
    After(WinPopupDelay, [this] { _screen.OpenPopup<WinPopup>([this](WinPopup& popup) { OnWinPopupOpened(popup); }); });
}

void RoundEnding::OpenPopupAfterOutOfBubbles() {
    if (_screen.IsRelaxMode()) return OpenRelaxResultsPopupAsync();
    // Nothing is settled here outside relax mode: penalty, result and rewards wait until
    // OnOutOfBubblesQuitPressed leads to the lose popup.
    After(OutOfBubblesPopupDelay, [this] {
        _screen.OpenPopup<OutOfBubblesPopup>([this](OutOfBubblesPopup& popup) {
            popup.SetInfo(_screen);
            _screen.OpenTopCanvas();
        });
    });
}

void RoundEnding::OnOutOfBubblesQuitPressed() {
    if (_screen.IsRelaxMode()) return OpenRelaxResultsPopupAsync();
    _fox.PlaySadAnimation();
    After(LosePopupDelay, [this] { OpenLosePopup(); });
}

void RoundEnding::OpenLosePopup() {
    // The penalty falls after the pause, so stopping the routines before then calls it off along
    // with the popup.
    _screen.PenalizePlayer();
    _screen.OpenPopup<LosePopup>([this](LosePopup& popup) { OnLosePopupOpened(popup); });
}

void RoundEnding::OpenRelaxResultsPopupAsync() {
    _fox.PlayHappyAnimation();
    After(RelaxResultsPopupDelay, [this] {
        _screen.OpenPopup<RelaxResultsPopup>([this](RelaxResultsPopup& popup) { OnRelaxResultsOpened(popup); });
    });
}

void RoundEnding::OnWinPopupOpened(WinPopup& popup) {
    GameDataControl& save = GameDataControl::Instance();
    GameState& state = _screen.Field().State();
    const LevelInfo& level = _screen.Field().Info();
    // This and the old best are read before SetLevelScore writes the level's record, so both
    // describe the save as it was before this win.
    const bool levelWasNew = save.IsNewLevel(level.Number);
    const Velmora::GameLevel best = save.LevelScore(level.Number);
    const int stars = level.StarsFor(state.Score);

    popup.SetStars(stars);
    state.lvlResult = "pass";
    // Stars and score each keep their own best. With 3 stars saved and 2 won now, the popup shows
    // 2, while 3 goes into the state and the save.
    state.starsEarned = std::max(best.Stars, stars);
    save.SetLevelScore(level.Number, std::max(best.Score, state.Score), state.starsEarned);

    const auto rewards = save.CalculateEndGameRewards(GameConfiguration::Main(), true, levelWasNew, level.Number);
    Log::Info("[ORVAK] Winning Rewards | Tickets: {}, Coins: {}", rewards.tickets, rewards.coins);
    state.ticketEarned = rewards.tickets;
    state.coinsEarned = rewards.coins;
    PayOut(popup, rewards);
}

void RoundEnding::OnLosePopupOpened(LosePopup& popup) {
    const GameDataControl& save = GameDataControl::Instance();
    const int number = _screen.Field().Info().Number;
    _screen.Field().State().lvlResult = "fail";

    // A loss writes no level score, so here there is no order to keep between asking about the
    // level and saving it.
    const auto rewards =
        save.CalculateEndGameRewards(GameConfiguration::Main(), false, save.IsNewLevel(number), number);
    Log::Info("[ORVAK] Losing Rewards | Tickets: {}, Coins: {}", rewards.tickets, rewards.coins);
    PayOut(popup, rewards);
}

void RoundEnding::PayOut(EndGamePopup& popup, const Velmora::EndGameRewards& rewards) {
    GameDataControl& save = GameDataControl::Instance();
    const GameState& state = _screen.Field().State();
    popup.SetRewards(rewards.tickets, rewards.coins);
    popup.SetScore(state.Score);
    popup.SetGoals(_screen.Field().Info().Goals, state);
    _screen.OpenTopCanvas();

    // With 0 tickets no score is submitted, whatever the points; coins are credited separately on
    // the next line.
    GameScreen::SendScoreIfNeeded(rewards.tickets, state);
    if (rewards.coins > 0) save.SetNumCoins(save.NumCoins() + rewards.coins);
    Velmora::AnalyticsManager::LogLevelComplete(state);
}

void RoundEnding::OnRelaxResultsOpened(RelaxResultsPopup& popup) {
    constexpr int number = GameDataControl::RelaxLevelNumber;
    GameDataControl& save = GameDataControl::Instance();
    GameState& state = _screen.Field().State();
    state.lvlResult = "pass";
    // Relax mode keeps a single best score under its own level number, with 0 stars. After a best
    // of 900, a run of 700 writes 900 back.
    save.SetLevelScore(number, std::max(save.LevelScore(number).Score, state.Score), 0);

    popup.Setup(state);
    _screen.OpenTopCanvas();
    // Unlike PayOut, this submits the run even with 0 tickets. The tickets are those counted one
    // by one as their bubbles went.
    GameScreen::SendScore(state.ticketEarned, state);
    Velmora::AnalyticsManager::LogLevelComplete(state);
}

} // namespace Orvak::Tessarin
