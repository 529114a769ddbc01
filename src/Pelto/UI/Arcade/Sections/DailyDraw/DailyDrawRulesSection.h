/*
 * Declares the rules section, whose controller owns the finished, translated texts and lends them
 * to the view.
 */
#pragma once

#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Components/NumberedRuleCell.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

class DailyDrawRulesSectionController final {
public:
    explicit DailyDrawRulesSectionController(ArcadeFactoryStack& stack);

    [[nodiscard]] const std::vector<std::string>& DailyDrawRules() const { return _rules; }
    void ShowTermsAndConditions();

private:
    // Borrowed; needed at a tap for both the draw's event id and the terms panel.
    ArcadeFactoryStack& _stack;
    // In display order, and filled only by the constructor.
    std::vector<std::string> _rules;
};

class DailyDrawRulesSection final : public ControllerView<DailyDrawRulesSectionController> {
public:
    void Setup(std::shared_ptr<DailyDrawRulesSectionController> controller);

private:
    void Build() override;

    CellList<NumberedRuleCell> _ruleCells;
};

} // namespace Orvak::Pelto::UI::Arcade::Sections
