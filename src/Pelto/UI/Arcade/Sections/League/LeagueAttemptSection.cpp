/*
 * Shows the player's attempts of the day, the scores that make up the league score, and a banner
 * about the top league. The controller maps the league and avatar services' data to texts and
 * flags. Build() stacks a heading, the board and the banner, and Setup() connects the periods, the
 * grid, the labels and the banner's visibility.
 */
#include "Pelto/UI/Arcade/Sections/League/LeagueAttemptSection.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {
namespace {

using namespace League;

// The name grows to take the spare width, which pushes the figure to the far end of the line.
Ui::Node SumLine(const Ui::Node& name, const Ui::Node& figure) {
    return Ui::Row{.padding = {10, 0}, .gap = Theme::Gap, .children = {name.Grow(), figure}};
}

} // namespace

LeagueAttemptSectionController::LeagueAttemptSectionController(ArcadeFactoryStack& stack)
    : _stack(stack), _service(stack.Services().LeagueService()) {}

IReadableData<AttemptGrid> LeagueAttemptSectionController::PlayerLeagueGrid() const {
    return _service.PlayerLeagueGrid();
}

IReadableData<std::string> LeagueAttemptSectionController::AttemptsTotalScore() const {
    // The total and the breakdown text come from the same AttemptBestScores() result, so the two
    // labels describe the same attempts.
    return _service.CurrentPlayer().Map(
        [](const MemberPointer& player) { return FormatAmount(player->AttemptBestScores().total); });
}

IReadableData<std::string> LeagueAttemptSectionController::AttemptsBreakdown() const {
    return _service.CurrentPlayer().Map([](const MemberPointer& player) { return player->AttemptBestScores().text; });
}

IReadableData<std::string> LeagueAttemptSectionController::DailyBestScore() const {
    // Two steps: the member gives its number, then FormatAmount gives the text. LeagueScore()
    // below works the same way.
    return _service.CurrentPlayer().Map(&IDailyGroupMember::DailyBestScore).Map(FormatAmount);
}

IReadableData<std::string> LeagueAttemptSectionController::LeagueScore() const {
    return _service.CurrentPlayer().Map(&IDailyGroupMember::LeagueScore).Map(FormatAmount);
}

IReadableData<std::string> LeagueAttemptSectionController::LeagueBannerText() const {
    // The spin text needs both the top league and a game with avatars. A top-league player in a
    // game without avatars gets the "reach_top_league" text, like everyone in a lower league.
    const auto describe = [](const LeagueConfig& league, bool hasAvatars) {
        const bool playsForSpin = LeagueService::IsTopLeague(league) && hasAvatars;
        return Tr(playsForSpin ? "league_panel.top_league_spin" : "league_panel.reach_top_league");
    };
    // The sources are listed in the order of describe's parameters: league first, then the avatar
    // flag.
    return MappedReadableData(describe, _service.CurrentLeague(), _stack.Services().AvatarService().GameHasAvatars());
}

// Visibility depends on the player's avatar being present, a different question from
// GameHasAvatars(), which only selects the wording.
IReadableData<bool> LeagueAttemptSectionController::ShowBanner() const {
    return _stack.Services().AvatarService().AvatarIsNull().Map([](bool isNull) { return !isNull; });
}

void LeagueAttemptSectionController::ViewTutorial() const {
    _service.ShowTutorialWizard(_stack);
}

void LeagueAttemptSectionController::OpenSlotMachine() const {
    _stack.OpenAvatarSlotMachinePanel(false);
}

// The help button opens the tutorial wizard, the same one that newcomers get from the home panel's
// static card.
void LeagueAttemptSection::Build() {
    const Ui::Nodes heading{
        Ui::Label{.text = Tr("league_panel.your_attempts"), .style = Theme::Heading},
        Ui::Embed(&_grid, 20.0f),
        Ui::Spacer(),
        Theme::IconButton("Help", Call(&LeagueAttemptSectionController::ViewTutorial)).Margin({0, 0, -8, 0}),
    };
    Ui::Build(*this, Ui::Column{.children = {Ui::Row{.gap = 10, .children = heading}, BuildBoard(), BuildBanner()}});
}

Ui::Node LeagueAttemptSection::BuildBoard() {
    Ui::Grid periods{.columns = 3};
    // The loop must go by reference: Ui::Embed() takes the address of the handle, and a copy would
    // leave the entries of _periods unfilled.
    for (auto& period : _periods) periods.children.push_back(Ui::Embed(&period));
    // The breakdown sits under the name, so the first line shows both how the total is made up and
    // the total itself.
    const Ui::Nodes bestAttempts{
        Ui::Label{.text = Tr("league_panel.best_attempts"), .style = Theme::Body},
        Ui::Label{.ref = &_breakdownLabel, .style = Theme::Caption},
    };
    const Ui::Nodes board{
        periods,
        SumLine(Ui::Column{.children = bestAttempts}, Ui::Label{.ref = &_totalLabel, .style = Theme::Amount}),
        SumLine(Ui::Label{.text = Tr("league_panel.daily_best"), .style = Theme::Body},
            Ui::Label{.ref = &_dailyBestLabel, .style = Theme::Amount}),
        Theme::Divider().Margin({10, 0}),
        SumLine(Ui::Label{.text = Tr("league_panel.league_score"), .style = Theme::Amount},
            Ui::Label{.ref = &_leagueScoreLabel, .style = Theme::Heading.WithColor(Theme::Good)}),
    };
    return Ui::Column{.padding = {6, 6, 6, 14}, .gap = 10, .children = board}.Background(Theme::CardLook);
}

// The ref covers the whole card, margin included in the chain before it, so Setup() can switch the
// banner as one piece.
Ui::Node LeagueAttemptSection::BuildBanner() {
    const Ui::Nodes row{
        Theme::IconBadge("RobotHead", Theme::Ink),
        Ui::Label{.ref = &_bannerLabel, .style = Theme::Strong}.Grow(),
        Theme::Icon("Chevron", Theme::Ink, 20),
    };
    return Theme::Card(Ui::Row{.gap = Theme::Gap, .children = row}, PeltoSwatch::PinkDark20, PeltoSwatch::IndigoDark40)
        .Margin({0, Theme::Gap, 0, 0})
        .OnTap(Call(&LeagueAttemptSectionController::OpenSlotMachine))
        .Ref(&_banner)
        .Named("TopLeagueBanner");
}

void LeagueAttemptSection::Setup(std::shared_ptr<LeagueAttemptSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    // The index is the column in BuildBoard()'s grid: 0, 1 and 2 show the first, second and third
    // period from left to right.
    _periods[0]->Setup(Controller().AttemptPeriodController(LeagueTime::Period::First));
    _periods[1]->Setup(Controller().AttemptPeriodController(LeagueTime::Period::Second));
    _periods[2]->Setup(Controller().AttemptPeriodController(LeagueTime::Period::Third));
    // The grid is a view with its own data call, not a label, so it is watched instead of bound.
    Watch(Controller().PlayerLeagueGrid(), [this](const AttemptGrid& states) { _grid->SetData(states); });
    Bind(_totalLabel, Controller().AttemptsTotalScore());
    Bind(_breakdownLabel, Controller().AttemptsBreakdown());
    Bind(_dailyBestLabel, Controller().DailyBestScore());
    Bind(_leagueScoreLabel, Controller().LeagueScore());
    Bind(_bannerLabel, Controller().LeagueBannerText());
    BindActive(_banner, Controller().ShowBanner());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
