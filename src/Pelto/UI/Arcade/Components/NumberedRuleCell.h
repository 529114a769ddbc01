#pragma once

#include "Pelto/UI/Binding/CellList.h"
#include "Pelto/UI/Binding/View.h"

namespace Orvak::Pelto::UI::Arcade {

/// One row of a list of rules or instructions.
class NumberedRuleCell final : public View {
public:
    void Setup(int position, std::string rule, Ui::TextAlign alignment = Ui::TextAlign::Left, bool showPosition = true);

private:
    void Build() override;

    Ui::LabelRef _positionLabel;
    Ui::LabelRef _ruleLabel;
};

/// Shows a row for each rule, numbered from 1.
void ShowRules(CellList<NumberedRuleCell>& cells, const std::vector<std::string>& rules,
    Ui::TextAlign alignment = Ui::TextAlign::Left, bool showPositions = true);

} // namespace Orvak::Pelto::UI::Arcade
