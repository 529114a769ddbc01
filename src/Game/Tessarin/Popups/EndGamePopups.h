#pragma once

#include "Game/Tessarin/Levels/LevelGoal.h"
#include "Game/Tessarin/Screens/Popup.h"
#include "Game/Theme/Effects.h"

#include <array>
#include <span>

namespace Orvak::Tessarin {

/// What a numbered level ended with: the score, the goals and the rewards.
class EndGamePopup : public Popup {
public:
    void SetRewards(int tickets, int coins);
    void SetScore(int score);
    void SetGoals(std::span<const LevelGoal> goals, const GameState& gameState);

    /// Offers lives instead while the player has none.
    void OnReplayButtonPressed();
    void OnCloseButtonPressed();
    void OnTicketClick();

protected:
    /// The rows that both kinds show between their picture and their buttons.
    Ui::Node Results();

private:
    Ui::ObjectRef _ticketsPanel;
    Ui::LabelRef _ticketsLabel;
    Ui::ObjectRef _coinsPanel;
    Ui::LabelRef _coinsLabel;
    Ui::LabelRef _scoreText;
    Ui::ObjectRef _goalGroup;
};

class WinPopup final : public EndGamePopup {
public:
    static constexpr std::string_view Path = "Popups/WinPopup";

    /// Three unless it is told otherwise before it starts.
    void SetStars(int stars) { _stars = stars; }

private:
    Ui::Node Layout() override;
    void Start() override;
    Task<> LightStars();

    int _stars = 3;
    std::array<Ui::ImageRef, 3> _starImages;
    Effects::Ref _confetti;
};

class LosePopup final : public EndGamePopup {
public:
    static constexpr std::string_view Path = "Popups/LosePopup";

private:
    Ui::Node Layout() override;
    void Start() override;
};

/// Thanks the player who has won the last level, and asks for a review.
class LastLevelPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/LastLevelPopup";

    void OnButtonPressed();

private:
    Ui::Node Layout() override;
};

} // namespace Orvak::Tessarin
