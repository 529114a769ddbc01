#pragma once

#include "Pelto/Boosts/CloudBoosts.h"
#include "Pelto/UI/Arcade/Cells/BoostCell.h"
#include "Pelto/UI/Arcade/Components/ArcadeStandardButton.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

/// Who has boosted today's jackpot, and the way to the game's shop, where a purchase boosts it.
class BoostsPanelController final : public PanelControllerBase {
public:
    explicit BoostsPanelController(ArcadeFactoryStack& stack);

    [[nodiscard]] IReadableData<std::string> Title() const;
    [[nodiscard]] IReadableData<Boosts::BoostCells> CurrentBoosts() const { return _cloudBoosts.CurrentBoosts(); }
    [[nodiscard]] IReadableData<bool> HasMoreBoosts() const { return _cloudBoosts.HasMoreBoosts(); }
    [[nodiscard]] IReadableData<bool> CanBoostNow() const;

    void ShowMoreBoosts() { _cloudBoosts.ShowMoreBoosts(); }
    /// Closes the arcade, and opens the shop once it is gone.
    void BoostNow();

private:
    void PanelHasHidden() override;

    Boosts::CloudBoosts& _cloudBoosts;
    bool _couldOpenStore;
    bool _opensStoreOnClose = false;
};

class BoostsPanel final : public Panel<BoostsPanelController> {
private:
    void Build() override;
    void BindContents() override;

    Ui::LabelRef _boostsTitleLabel;
    CellList<BoostCell> _boosts;
    Ui::ObjectRef _emptyState;
    StandardButtonRef _moreBoostsButton;
    Ui::ObjectRef _boostNowContainer;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
