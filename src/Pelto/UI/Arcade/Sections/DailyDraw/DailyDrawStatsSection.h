/*
 * Declares the controller and view for the draw's figures, its jackpot and the latest boost. The
 * controller offers each figure as an observable or readable value, and the view keeps one ref per
 * label or group it has to reach after the tree is built. The booster's name and the time since
 * the boost share one private helper.
 */
#pragma once

#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Cells/BoostCellController.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::Tournament {
// A forward declaration is enough, because Draw() only returns a reference.
class CloudTournament;
}

namespace Orvak::Pelto::UI::Arcade::Sections {

/// The draw's live numbers, and the latest boost of its jackpot.
class DailyDrawStatsSectionController final {
public:
    explicit DailyDrawStatsSectionController(ArcadeFactoryStack& stack);

    [[nodiscard]] Tournament::CloudTournament& Draw() const;
    [[nodiscard]] bool HasJackpots() const { return _hasJackpots; }
    [[nodiscard]] IObservable<std::string> JackpotTitle() const;
    [[nodiscard]] IObservable<std::int64_t> SatsPrizePool() const;
    [[nodiscard]] IObservable<std::string> TournamentTimeRemaining() const;

    [[nodiscard]] IReadableData<bool> HasBooster() const;
    [[nodiscard]] IObservable<std::string> BoosterName() const { return BoostText(&BoostCellController::OrvakId); }
    [[nodiscard]] IObservable<std::string> TimeSinceBoost() const {
        return BoostText(&BoostCellController::TimeSinceBoost);
    }
    [[nodiscard]] IObservable<std::string> BoosterAmount() const { return _boosterAmount; }

    void JackpotDataTapped();

private:
    using BoostPointer = std::shared_ptr<BoostCellController>;

    // Takes a pointer to a const getter of BoostCellController, so one function serves several
    // texts: BoosterName() passes OrvakId and TimeSinceBoost() passes the getter of its own name.
    [[nodiscard]] IObservable<std::string> BoostText(
        IReadableData<std::string> (BoostCellController::*text)() const) const;

    // Held by reference, so the stack has to outlive this controller.
    ArcadeFactoryStack& _stack;
    bool _hasJackpots;
    bool _hasBoosts;
    Variable<BoostPointer> _lastBoost;
    Variable<std::string> _boosterAmount;
    // Declared after the two variables, so it is destroyed before them; keep it last.
    SubscriptionGroup _subscriptions;
};

class DailyDrawStatsSection final : public ControllerView<DailyDrawStatsSectionController> {
public:
    void Setup(std::shared_ptr<DailyDrawStatsSectionController> controller);

private:
    void Build() override;
    [[nodiscard]] Ui::Node Jackpot();
    [[nodiscard]] Ui::Node Booster();
    [[nodiscard]] Ui::Node Tiles();

    Ui::ObjectRef _jackpotData;
    Ui::LabelRef _jackpotTitleLabel;
    Ui::LabelRef _jackpotAmountLabel;
    Ui::ObjectRef _boosterData;
    Ui::LabelRef _boosterNameLabel;
    Ui::LabelRef _boosterDateLabel;
    Ui::LabelRef _boosterAmountLabel;
    Ui::LabelRef _timeRemainingLabel;
    Ui::LabelRef _yourTicketsLabel;
    Ui::LabelRef _totalTicketsLabel;
    Ui::LabelRef _prizePoolLabel;
    Ui::LabelRef _totalPlayersLabel;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
