/*
 * Declares the view of the prizes panel, which keeps its two lists in the same structure so that
 * they can share their code.
 */
#pragma once

#include "Pelto/UI/Arcade/Cells/PrizeCells.h"
#include "Pelto/UI/Arcade/Components/ArcadeStandardButton.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/Prizes/PrizesPanelController.h"
#include "Pelto/UI/Binding/CellList.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

class PrizesPanel final : public Panel<PrizesPanelController> {
private:
    // Joins the section's object with its cells. Layout and bindings refer to both by address or
    // reference, so a list has to be a member.
    struct PrizeList {
        Ui::ObjectRef section;
        CellList<PrizeHistoryCell> cells;
    };

    void Build() override;
    void BindContents() override;
    // Static, because it works only on the list it is given.
    static Ui::Node BuildList(PrizeList& list, std::string title, const Ui::Node& after = {});
    void BindList(PrizeList& list, const IObservable<Claim::PrizeCells>& prizes);

    Ui::LabelRef _totalSatsLabel;
    PrizeList _active;
    PrizeList _history;
    StandardButtonRef _moreButton;
    Ui::ObjectRef _emptyState;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
