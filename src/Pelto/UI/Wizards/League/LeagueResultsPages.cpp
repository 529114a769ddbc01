#include "Pelto/UI/Wizards/League/LeagueResultsPages.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Core/JobRunner.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Theme/Theme.h"
#include "Pelto/UI/Wizards/WizardQueue.h"

namespace Orvak::Pelto::UI {
namespace {

using namespace League;
using Row = Arcade::LeagueLeaderboardPlayerCellController;

std::string_view OutcomeKey(const Row::RowData& own, const LeagueConfig& league) {
    switch (own.LeagueAction) {
    case LeagueAction::Promote: return "league_results.promoted";
    case LeagueAction::Relegate: return "league_results.relegated";
    case LeagueAction::Remain: break;
    }
    return own.HasAvatars && LeagueService::IsTopLeague(league) ? "league_results.won_top_league"
                                                                : "league_results.remained";
}

} // namespace

LeagueResultsPageController::LeagueResultsPageController(
    UI::WizardQueue& queue, LeagueService& service, Arcade::ArcadeFactoryStack& stack)
    : LeaguePageControllerBase(queue, 0),
      _service(service),
      _stack(stack),
      _nextActionLabel(Tr("league_results.next")) {
    Row::Standings(stack, false)
        .Subscribe([this](const Arcade::LeaderboardRows& rows) { ShowStandings(rows); })
        .AddTo(_standings);
}

void LeagueResultsPageController::ShowStandings(const Arcade::LeaderboardRows& rows) {
    if (const Row* own = Row::OwnRow(rows)) {
        _resultsDescription.SetValue(Tr(OutcomeKey(own->Data(), _service.CurrentLeague().Value())));
        _nextActionLabel.SetValue(Tr("league_results.view_league"));
    }
    _rows.SetValue(rows);
}

void LeagueResultsPageController::AssignNextGroup() {
    _stack.Core().JobRunner().Run("assign_daily_group", [this, keepAlive = shared_from_this()]() -> Task<> {
        _canAssignDailyGroup.SetValue(false);
        if (co_await _service.AssignDailyGroup()) {
            _stack.OpenLeaguePanel({.ShowStartButton = true});
        } else {
            PeltoAnalytics::ReportUnexpectedState("Failed to join league");
        }
        WizardQueue().ForceCloseWizard();
    });
}

void LeagueResultsPage::Build() {
    const Ui::Nodes results{
        Ui::Image{.ref = &_illustration}.Size(92),
        Theme::Centered(Tr("league_results.title"), Theme::Muted),
        Theme::Centered({}, Theme::Title.WithSize(28), &_titleLabel),
        Theme::Centered({}, Theme::Strong, &_descriptionLabel).Margin({0, 4, 0, Theme::Gutter}),
        _rows.In(Ui::Column{.padding = Theme::SmallGap}).Background(Theme::CardLook),
    };
    const Ui::Nodes content{
        Ui::Scroll{.padding = {Theme::Gutter, Theme::Gap, Theme::Gutter, 0}, .children = results}.Grow(),
        Theme::Button({.ref = &_nextButton,
                          .label = &_nextActionLabel,
                          .onTap = Call(&LeagueResultsPageController::AssignNextGroup)})
            .Margin(Theme::Gutter),
    };
    const Ui::Node glow = Ui::Shape{.ref = &_glow}.Height(420).Dock(Ui::At::Top);
    Ui::Build(*this, WizardPageFrame(Ui::Column{.children = content}, glow).Named("LeagueResultsPage"));
}

void LeagueResultsPage::BindPage() {
    const LeagueDisplay display = Controller().Display();
    Watch(display.LeagueColor(),
        [this](Color color) { _glow->SetStyle({.color = color.WithAlpha(0.5f), .gradientTo = color.WithAlpha(0)}); });
    Bind(_illustration, display.Sprite(LeagueIconType::Illustration));
    Bind(_titleLabel, display.Name());
    Bind(_descriptionLabel, Controller().ResultsDescription());
    Bind(_nextActionLabel, Controller().NextActionLabel());
    BindInteractable(_nextButton, Controller().CanAssignDailyGroup());
    Watch(Controller().LeaderboardCellControllers(), [this](const Arcade::LeaderboardRows& rows) { _rows.Show(rows); });
}

void LeagueResultsFinishPageController::FinishTapped() {
    _stack.OpenLeaguePanel({.ShowStartButton = true});
    MoveToNext();
}

void LeagueResultsFinishPage::Build() {
    const Ui::Nodes content{
        Ui::Spacer(),
        Ui::Image{.sprite = "Images/League/Trophy"}.Size(170),
        Theme::Centered(Tr("league_results.results_here"), Theme::Heading),
        Ui::Spacer(),
        Theme::Button({.text = Tr("league_results.view_league"),
            .onTap = Call(&LeagueResultsFinishPageController::FinishTapped)}),
    };
    const Ui::Column column{.padding = 24, .gap = Theme::Gutter, .children = content};
    Ui::Build(*this, WizardPageFrame(column).Named("LeagueResultsFinishPage"));
}

} // namespace Orvak::Pelto::UI
