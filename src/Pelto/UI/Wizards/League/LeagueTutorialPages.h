/*
 * Declares the views of the league tutorial: a start page with particles, and three lesson pages
 * that share one frame. Each lesson page holds a LeagueLesson, which receives its figure, texts
 * and buttons as Contents when it is constructed and its controller later, through Setup. The
 * pages themselves override Build and BindPage, and the handles among their members link the two
 * steps.
 */
#pragma once

#include "Pelto/UI/Wizards/League/LeagueTutorialControllers.h"
#include "Pelto/UI/Wizards/WizardPage.h"

namespace Orvak::Pelto::UI {

class UnlockedLeagueStartPage final : public WizardPage<UnlockedLeagueStartPageController> {
private:
    void Build() override;
    void BindPage() override;
    void Update() override;

    Ui::LabelRef _descriptionLabel;
    Engine::Handle<ParticleEngine> _particleEngine;
};

/// The frame of a page that explains something: a figure, and below it a sheet with the words and the buttons.
class LeagueLesson final : public View {
public:
    struct Contents {
        Ui::Nodes figure;
        std::string title;
        Ui::Node description;
        Ui::Node backButton;
        Ui::Node nextButton;
    };

    // The nodes are taken by value and moved into the view, so a page prepares its figure and
    // buttons before the lesson exists.
    explicit LeagueLesson(Contents contents) : _contents(std::move(contents)) {}

    void Setup(const LeagueLessonPageController& controller);

private:
    void Build() override;

    Contents _contents;
    Ui::ShapeRef _pageBackground;
    Ui::ImageRef _sheetIcon;
    Engine::Handle<Arcade::PageIndicatorDisplay> _pageIndicator;
};

class LeagueTablePage final : public WizardPage<LeagueTablePageController> {
private:
    void Build() override;
    void BindPage() override;

    Engine::Handle<LeagueLesson> _lesson;
    Ui::ImageRef _gameIcon;
    Ui::LabelRef _gameNameLabel;
    Ui::LabelRef _tableDescriptionLabel;
    CellList<Arcade::LeagueAboutCell> _rows;
};

class LeagueAttemptsPage final : public WizardPage<LeagueAttemptsPageController> {
private:
    void Build() override;
    // Dereferences _lesson, so the handle must be filled before the page is bound.
    void BindPage() override { _lesson->Setup(Controller()); }

    Engine::Handle<LeagueLesson> _lesson;
};

class LeaguePointsPage final : public WizardPage<LeaguePointsPageController> {
private:
    void Build() override;
    void BindPage() override;

    Engine::Handle<LeagueLesson> _lesson;
    Ui::LabelRef _actionButtonTitleLabel;
};

} // namespace Orvak::Pelto::UI
