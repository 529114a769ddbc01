/*
 * Declares the views of the chat verification panel: a reward card, a row with the code, the list
 * of steps, and the panel that joins them. Sections take a shared controller through Setup,
 * whereas the panel gets its own from the Panel base.
 */
#pragma once

#include "Pelto/UI/Arcade/Components/ArcadeStandardButton.h"
#include "Pelto/UI/Arcade/Components/NumberedRuleCell.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Panels/DiscordVerify/DiscordVerifyPanelController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

class DiscordVerifyDataSection final : public ControllerView<DiscordVerifyDataSectionController> {
public:
    void Setup(std::shared_ptr<DiscordVerifyDataSectionController> controller);

private:
    void Build() override;

    Ui::ObjectRef _ticketsDataSection;
    Ui::LabelRef _ticketsCountLabel;
};

/// The code, and the button that copies it.
class DiscordVerifyCopy final : public ControllerView<DiscordVerifyRulesSectionController> {
public:
    void Setup(std::shared_ptr<DiscordVerifyRulesSectionController> controller);

private:
    void Build() override;

    Ui::LabelRef _verificationLabel;
    StandardButtonRef _copyCodeButton;
};

/// The numbered steps, with the code between the first and the second.
class DiscordVerifyRulesSection final : public ControllerView<DiscordVerifyRulesSectionController> {
public:
    void Setup(std::shared_ptr<DiscordVerifyRulesSectionController> controller);

private:
    void Build() override;
    void ShowRules(const std::vector<std::string>& rules);

    // Holds one cell at most; the other steps are in _laterRules.
    CellList<NumberedRuleCell> _firstRule;
    // An empty column from Build, into which Setup puts the DiscordVerifyCopy row.
    Ui::ObjectRef _discordVerifyRulesTable;
    CellList<NumberedRuleCell> _laterRules;
};

class DiscordVerifyPanel final : public Panel<DiscordVerifyPanelController> {
private:
    void Build() override;
    void BindContents() override;

    // Kept so that BindContents can enable the button according to whether there is a code.
    StandardButtonRef _verifyOnDiscordButton;
};

} // namespace Orvak::Pelto::UI::Arcade::Panels
