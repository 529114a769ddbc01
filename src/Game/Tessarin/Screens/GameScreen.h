#pragma once

#include "Game/Tessarin/Round/RoundHost.h"
#include "Game/Tessarin/Screens/BaseScreen.h"

namespace Orvak::Velmora {
class CheckForFreeLives;
}

namespace Orvak::Tessarin {

class CreatureCalls;
class GameHud;
class GameState;
class Playfield;
class RoundEnding;
class Stage;

/// The conductor of the game scene. It puts the level that the player chose on the playfield, surrounds it with scenery
/// and the HUD, and connects the round to the popups, the creatures and the save.
class GameScreen final : public BaseScreen, RoundHost {
public:
    /// Of the scene, and of the screen's object in it.
    static constexpr const char* SceneName = "GameScreen";

    static void BuildScene();
    /// Null outside the game scene.
    static GameScreen* Current();

    [[nodiscard]] Playfield& Field() const { return *_field; }
    [[nodiscard]] GameHud& Hud() const { return *_hud; }
    [[nodiscard]] bool IsRelaxMode() const;
    [[nodiscard]] bool HasOpenPopup() const override { return BaseScreen::HasOpenPopup(); }

    void LockInput();
    void UnlockInput();
    /// Locks input for a moment. When something else holds it already, that keeps it and also releases it: a tap
    /// must not free a shot that is still on its way.
    void HoldInput(float seconds);
    /// Takes a booster id; counting and paying are the caller's.
    void ApplyBooster(std::string_view type);

    /// Locks input while the pause popup is open; `EndPause` gives it back only if the pause took it, so that a shot
    /// still on its way keeps its own lock.
    void OnPauseButtonPressed();
    void EndPause();
    void OnOutOfBubblesQuitPressed();
    /// Takes one life, the round's price for being given up or lost.
    void PenalizePlayer();
    /// A numbered round that is neither won nor paid for yet: leaving it costs a life.
    [[nodiscard]] bool IsLevelInPlay() const;

    /// These queue a submission to the daily draw; nothing waits for it.
    static void SendScore(int tickets, const GameState& gameState);
    static void SendScoreIfNeeded(int tickets, const GameState& gameState);
    static void SendOnlyTickets(int tickets);
    /// Counts every ticket of the relax round as earned, and submits those that were missed.
    void SubmitMissedTickets();

    /// Dims the scene and lowers all sound, for the popups that end a round or sell boosters.
    void OpenTopCanvas();
    void CloseTopCanvas();

private:
    struct VelmoraScoreData;

    void Build() override;
    void OnDestroyed() override;
    void BeginRound();

    void InitializeLevel() override;
    void OnGameRestarted() override;
    void OnGameContinued() override { CloseTopCanvas(); }
    [[nodiscard]] double EnergyOrbLoading() const override;
    [[nodiscard]] int ExtraBubbles() const override;
    void CallPowerUpFirefly() override;
    void CallCrab() override;
    void OnLevelWon() override;
    void OpenLevelCompletedAnimation() override;
    void CloseLevelCompletedAnimation() override;
    void OpenWinPopupAsync() override;
    void OpenPopupAfterOutOfBubbles() override;

    Playfield* _field = nullptr;
    Stage* _stage = nullptr;
    RoundEnding* _ending = nullptr;
    CreatureCalls* _creatures = nullptr;
    Velmora::CheckForFreeLives* _freeLivesChecker = nullptr;
    Engine::Handle<GameHud> _hud;
    bool _isTopCanvasOpen = false;
    bool _pauseHoldsInput = false;
    bool _isRoundPaidFor = false;
};

} // namespace Orvak::Tessarin
