/*
 * Supplies and draws a board of league attempts. The controller hands out display values as
 * readable data, and the view keeps handles to the grid, period cells, labels and banner that
 * belong to them. Taps are meant to go back through the controller, which holds the factory stack
 * for that.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/League/LeagueAttemptPeriod.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueGrid.h"

namespace Orvak::Pelto::UI::Arcade {
class ArcadeFactoryStack;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The board of the day's attempts, and how they add up to the league score.
class LeagueAttemptSectionController final {
public:
    explicit LeagueAttemptSectionController(ArcadeFactoryStack& stack);

    [[nodiscard]] LeagueAttemptPeriodController AttemptPeriodController(League::LeagueTime::Period period) const {
        // A new cell controller is made on each call, from the period and this controller's own
        // service.
        return {period, _service};
    }

    [[nodiscard]] IReadableData<League::AttemptGrid> PlayerLeagueGrid() const;
    [[nodiscard]] IReadableData<std::string> AttemptsTotalScore() const;
    [[nodiscard]] IReadableData<std::string> AttemptsBreakdown() const;
    [[nodiscard]] IReadableData<std::string> DailyBestScore() const;
    [[nodiscard]] IReadableData<std::string> LeagueScore() const;
    [[nodiscard]] IReadableData<std::string> LeagueBannerText() const;
    [[nodiscard]] IReadableData<bool> ShowBanner() const;

    void ViewTutorial() const;
    void OpenSlotMachine() const;

private:
    // Both are references, so the stack and the service must outlive this controller.
    ArcadeFactoryStack& _stack;
    League::LeagueService& _service;
};

class LeagueAttemptSection final : public ControllerView<LeagueAttemptSectionController> {
public:
    void Setup(std::shared_ptr<LeagueAttemptSectionController> controller);

private:
    void Build() override;
    Ui::Node BuildBoard();
    Ui::Node BuildBanner();

    Engine::Handle<LeagueGrid> _grid;
    // The array size fixes the board at three period cells; a further period needs a larger array.
    std::array<Engine::Handle<LeagueAttemptPeriod>, 3> _periods;
    Ui::LabelRef _totalLabel;
    Ui::LabelRef _breakdownLabel;
    Ui::LabelRef _dailyBestLabel;
    Ui::LabelRef _leagueScoreLabel;
    Ui::ObjectRef _banner;
    Ui::LabelRef _bannerLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
