#pragma once

#include "Pelto/UI/Arcade/Cells/DuelResultsCell.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// The player's active and archived duels, and the way to a new one.
class DuelsPanelController final : public PanelControllerBase {
public:
    using Rows = std::vector<std::shared_ptr<DuelResultsCellController>>;

    explicit DuelsPanelController(ArcadeFactoryStack& stack);

    [[nodiscard]] IReadableData<Rows> ActiveDuels() const { return _activeDuels; }
    [[nodiscard]] IReadableData<Rows> ArchivedDuels() const { return _archivedDuels; }

    void StartDuel() { Stack().OpenDuelTiersPanel(); }
    /// Opens a settled duel, and claims one that waits for it.
    void DisplayDuelResult(const Betting::DuelMatchData& duel);

private:
    void Follow(const IObservable<Betting::DuelMatchWrappers>& duels, Variable<Rows>& rows);

    Variable<Rows> _activeDuels;
    Variable<Rows> _archivedDuels;
    SubscriptionGroup _subscriptionGroup;
};

class DuelsPanel final : public Panel<DuelsPanelController> {
private:
    /// A titled list, which is hidden while it is empty.
    struct List {
        Ui::Node Describe(std::string title);

        Ui::ObjectRef section;
        CellList<DuelResultsCell> cells;
    };

    void Build() override;
    void BindContents() override;
    void BindList(List& list, const IObservable<DuelsPanelController::Rows>& rows);

    List _active;
    List _archived;
    Ui::ObjectRef _introduction;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
