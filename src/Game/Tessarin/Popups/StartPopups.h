#pragma once

#include "Game/Tessarin/Screens/Popup.h"

#include <array>

namespace Orvak::Tessarin {

struct LevelInfo;

/// Shows what a level asks for, and leads into it.
class StartGamePopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/StartGamePopup";

    /// Opens one on `screen`, or an alert if the game has no such level.
    static void OpenForLevel(BaseScreen& screen, int numLevel);

    /// Also settles which colours the level's random slots will have.
    void SetupForLevel(int numLevel);
    void OnPlayButtonPressed();

private:
    Ui::Node Layout() override;

    int _numLevel = 0;
    Ui::LabelRef _levelText;
    Ui::LabelRef _numBubblesText;
    std::array<Ui::ImageRef, 3> _starImages;
    Ui::ObjectRef _goalGroup;
};

/// Leads into relax mode.
class StartRelaxPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/StartRelaxPopup";

    void OnPlayButtonPressed();

private:
    Ui::Node Layout() override;
};

/// Shows the goals once more over the board, and starts the round after a moment or a touch.
class LevelGoalsPopup final : public Popup {
public:
    static constexpr std::string_view Path = "Popups/LevelGoalsPopup";

    /// Uses up the colours that the start popup settled, so that the next round shuffles afresh.
    void SetGoals(const LevelInfo& levelInfo);

private:
    Ui::Node Layout() override;
    void Start() override;
    Task<> StartGameSoon();

    Ui::ObjectRef _goalGroup;
};

} // namespace Orvak::Tessarin
