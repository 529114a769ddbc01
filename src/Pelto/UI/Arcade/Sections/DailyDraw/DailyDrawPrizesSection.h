/*
 * Declares the daily draw's prize section and its controller. The controller hands out the draw
 * itself for jackpot data and a filtered stream for static prizes, and the view binds to one or
 * the other.
 */
#pragma once

#include "Pelto/Tournament/Models/TournamentData.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Cells/PrizeCells.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::Tournament {
class CloudTournament;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

class DailyDrawPrizesSectionController final {
public:
    explicit DailyDrawPrizesSectionController(ArcadeFactoryStack& stack);

    [[nodiscard]] bool HasJackpots() const { return _hasJackpots; }
    [[nodiscard]] const Tournament::CloudTournament& Draw() const { return _draw; }
    /// Of the draw that ran last.
    [[nodiscard]] IObservable<std::vector<Tournament::StaticPrize>> StaticPrizes() const;

    // Static because the text depends on the index alone; the view calls it without a controller
    // at hand.
    static std::string JackpotTierForIndex(std::size_t index);

private:
    // Borrowed from the stack's services, which must outlive the controller.
    const Tournament::CloudTournament& _draw;
    // Copied from the config at construction, so it stays the same for the controller's life.
    bool _hasJackpots;
};

class DailyDrawPrizesSection final : public ControllerView<DailyDrawPrizesSectionController> {
public:
    void Setup(std::shared_ptr<DailyDrawPrizesSectionController> controller);

private:
    void Build() override;
    void BindJackpots();
    void BindStaticPrizes();

    // Wraps the jackpot heading and card, so that one switch hides both.
    Ui::ObjectRef _jackpotsContainer;
    Ui::LabelRef _jackpotsTitle;
    Ui::LabelRef _jackpotsSubtitle;
    CellList<JackpotCell> _jackpotCells;
    // The runners-up of a draw with jackpots, or all the prizes of one without.
    Ui::LabelRef _prizesTitle;
    CellList<PrizeCell> _prizeCells;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
