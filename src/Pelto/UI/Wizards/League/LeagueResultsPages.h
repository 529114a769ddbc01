#pragma once

#include "Pelto/League/LeagueDisplay.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueLeaderboardPlayerCell.h"
#include "Pelto/UI/Binding/CellList.h"
#include "Pelto/UI/Wizards/WizardPage.h"
#include "Pelto/UI/Wizards/WizardPageControllerBase.h"

namespace Orvak::Pelto::UI {

/// How the player's last group ended. Its button moves the player into a group of today.
class LeagueResultsPageController final : public LeaguePageControllerBase {
public:
    LeagueResultsPageController(
        UI::WizardQueue& queue, League::LeagueService& service, Arcade::ArcadeFactoryStack& stack);

    [[nodiscard]] bool IsPagable() const override { return false; }
    [[nodiscard]] League::LeagueDisplay Display() const { return League::LeagueDisplay::Current(_service); }
    [[nodiscard]] IReadableData<std::string> ResultsDescription() const { return _resultsDescription; }
    [[nodiscard]] IReadableData<Arcade::LeaderboardRows> LeaderboardCellControllers() const { return _rows; }
    [[nodiscard]] IReadableData<bool> CanAssignDailyGroup() const { return _canAssignDailyGroup; }
    [[nodiscard]] IReadableData<std::string> NextActionLabel() const { return _nextActionLabel; }

    void AssignNextGroup();

private:
    void ShowStandings(const Arcade::LeaderboardRows& rows);

    League::LeagueService& _service;
    Arcade::ArcadeFactoryStack& _stack;
    Variable<std::string> _resultsDescription;
    Variable<Arcade::LeaderboardRows> _rows;
    Variable<bool> _canAssignDailyGroup{true};
    Variable<std::string> _nextActionLabel;
    SubscriptionGroup _standings;
};

class LeagueResultsPage final : public WizardPage<LeagueResultsPageController> {
private:
    void Build() override;
    void BindPage() override;

    Ui::ShapeRef _glow;
    Ui::ImageRef _illustration;
    Ui::LabelRef _titleLabel;
    Ui::LabelRef _descriptionLabel;
    Ui::ButtonRef _nextButton;
    Ui::LabelRef _nextActionLabel;
    CellList<Arcade::LeagueLeaderboardPlayerCell> _rows;
};

class LeagueResultsFinishPageController final : public LeaguePageControllerBase {
public:
    LeagueResultsFinishPageController(UI::WizardQueue& queue, Arcade::ArcadeFactoryStack& stack)
        : LeaguePageControllerBase(queue, 0), _stack(stack) {}

    [[nodiscard]] bool IsPagable() const override { return false; }
    void FinishTapped();

private:
    Arcade::ArcadeFactoryStack& _stack;
};

class LeagueResultsFinishPage final : public WizardPage<LeagueResultsFinishPageController> {
private:
    void Build() override;
};

} // namespace Orvak::Pelto::UI
