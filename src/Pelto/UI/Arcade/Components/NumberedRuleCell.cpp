/*
 * Lays out a rule beside its number, and fills a list of such rows from a vector of texts.
 */
#include "Pelto/UI/Arcade/Components/NumberedRuleCell.h"

#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade {

void NumberedRuleCell::Build() {
    Ui::Build(*this,
        Ui::Row{
            .align = Ui::Align::Start,
            .children =
                {
                    Ui::Label{.ref = &_positionLabel, .style = Theme::Strong.WithSize(Theme::Muted.size)}.Width(24),
                    Ui::Label{.ref = &_ruleLabel, .style = Theme::Muted.WithColor(PeltoSwatch::Grey20)}.Grow(),
                },
        });
}

void NumberedRuleCell::Setup(int position, std::string rule, Ui::TextAlign alignment, bool showPosition) {
    // Set on each call, true or false, so a row that hid its number before can show it again.
    _positionLabel->Owner().SetActive(showPosition);
    _positionLabel->SetText(std::to_string(position) + ".");
    _ruleLabel->SetText(std::move(rule));
    _ruleLabel->SetAlign(alignment);
}

void ShowRules(CellList<NumberedRuleCell>& cells, const std::vector<std::string>& rules, Ui::TextAlign alignment,
    bool showPositions) {
    // The lambda borrows `rules` and `alignment` by reference, so it is only valid during this
    // call.
    cells.Show(rules.size(), [&](NumberedRuleCell& cell, std::size_t index) {
        // Indexes start at 0 and positions at 1, so the first row reads "1.".
        cell.Setup(static_cast<int>(index) + 1, rules[index], alignment, showPositions);
    });
}

} // namespace Orvak::Pelto::UI::Arcade
