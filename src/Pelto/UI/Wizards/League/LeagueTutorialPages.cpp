#include "Pelto/UI/Wizards/League/LeagueTutorialPages.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI {
namespace {

using Period = League::LeagueTime::Period;

constexpr Engine::ShapeStyle FigureLook{.color = PeltoSwatch::Darken60, .radius = Theme::Radius};

/// An arch over the trophy, which climbs from the lowest leagues at its feet to the highest at its crown.
ParticlePositions CrestPositions() {
    return {
        {.Position = {-116, -62}, .Angle = 14, .Scale = 1.9f, .Type = ParticleSpriteType::Particle0},
        {.Position = {116, -62}, .Angle = -14, .Scale = 1.9f, .Type = ParticleSpriteType::Particle1},
        {.Position = {-122, 34}, .Angle = 18, .Scale = 2.2f, .Type = ParticleSpriteType::Particle2},
        {.Position = {122, 34}, .Angle = -18, .Scale = 2.2f, .Type = ParticleSpriteType::Particle3},
        {.Position = {-54, 124}, .Angle = 14, .Scale = 2.5f, .Type = ParticleSpriteType::Particle4},
        {.Position = {54, 124}, .Angle = -14, .Scale = 2.5f, .Type = ParticleSpriteType::Particle5},
    };
}

Ui::Node SecondaryButton(std::string_view key, std::function<void()> onTap) {
    return Theme::Button({.text = Tr(key), .kind = Theme::ButtonKind::Secondary, .onTap = std::move(onTap)});
}

Ui::Node Explanation(std::string text, Ui::LabelRef* ref = nullptr) {
    return Theme::Centered(std::move(text), Theme::Muted.WithSize(15), ref);
}

Ui::Node RoundFigure(Period period) {
    const std::string number = std::to_string(static_cast<int>(period));
    const Ui::Nodes texts{
        Ui::Label{.text = Tr("league_tutorial.round_number", {{"roundNumber", number}}), .style = Theme::Heading},
        Ui::Label{.text = League::LeagueTime::PeriodIntervalDisplay(period), .style = Theme::Muted},
    };
    const Ui::Node attempt = Theme::IconBadge("Gamepad", Theme::Ink, 42);
    const Ui::Nodes row{Ui::Column{.children = texts}.Grow(), attempt, attempt, attempt};
    return Ui::Row{.padding = Theme::Gutter, .gap = 8, .children = row}.Background(FigureLook);
}

Ui::Node TermFigure(std::string_view icon, Color color, std::string_view key, std::string example) {
    const Ui::Nodes row{
        Theme::IconBadge(icon, color, 42),
        Ui::Label{.text = Tr(key), .style = Theme::Amount}.Grow(),
        Ui::Label{.text = std::move(example), .style = Theme::Heading.WithColor(color)},
    };
    return Ui::Row{.padding = {Theme::Gutter, Theme::Gap}, .gap = Theme::Gap, .children = row}.Background(FigureLook);
}

} // namespace

void UnlockedLeagueStartPage::Build() {
    const Ui::Nodes burst{
        Ui::Embed(&_particleEngine, CrestPositions()).Anchor(Ui::At::Center, {0, -30}),
        Ui::Image{.sprite = "Images/League/Trophy"}.Size(170).Anchor(Ui::At::Center, {0, -44}),
    };
    const Ui::Nodes content{
        Ui::Spacer(),
        Ui::Box{.children = burst}.Height(300),
        Theme::Centered(Tr("league_tutorial.unlocked_title"), Theme::Display.WithSize(32)),
        Explanation({}, &_descriptionLabel),
        Ui::Spacer(),
        Theme::Button(
            {.text = Tr("league_tutorial.show_me"), .onTap = Call(&UnlockedLeagueStartPageController::ButtonTapped)}),
    };
    const Ui::Column column{.padding = 24, .gap = Theme::Gap, .children = content};
    Ui::Build(*this, WizardPageFrame(column, Arcade::TopGlow(PeltoSwatch::BrandIndigo).Height(620))
                         .Named("UnlockedLeagueStartPage"));
}

void UnlockedLeagueStartPage::BindPage() {
    Bind(_descriptionLabel, Controller().Description());
    Watch(Controller().ParticleSprites(), [this](const std::vector<ParticleSpriteMap>& sprites) {
        _particleEngine->Setup(Controller().Particles(), sprites);
    });
}

void UnlockedLeagueStartPage::Update() {
    if (HasController()) Controller().Animation().Update(Engine::Time::Delta());
}

void LeagueLesson::Build() {
    const Ui::Nodes sheet{
        Ui::Image{.ref = &_sheetIcon}.Size(76).Anchor(Ui::At::Top, {0, 38}),
        Theme::Centered(_contents.title, Theme::Title.WithSize(22)),
        _contents.description.MinHeight(57),
        Ui::Embed(&_pageIndicator).Margin({0, 4}),
        Ui::Grid{.gap = Theme::Gap, .children = {_contents.backButton, _contents.nextButton}},
    };
    const Ui::Scroll figure{.padding = {Theme::Gap, 0}, .gap = 10, .children = _contents.figure};
    const Ui::Nodes content{
        Ui::Column{.justify = Ui::Justify::Center, .children = {figure}}.Grow().Shrinks(),
        Ui::Column{.padding = {20, 42, 20, 20}, .gap = 10, .children = sheet}.Background(Theme::DialogLook),
    };
    const Ui::Column column{.padding = Theme::Gap, .gap = 44, .children = content};
    Ui::Build(*this, WizardPageFrame(column, Ui::Shape{.ref = &_pageBackground}.Fill()));
}

void LeagueLesson::Setup(const LeagueLessonPageController& controller) {
    _pageIndicator->Setup(controller.PageIndicator());
    Bind(_sheetIcon, controller.SheetIcon());
    Watch(controller.PageBackgroundColor(), [this](Color color) {
        _pageBackground->SetStyle({.color = color.WithAlpha(0.6f), .gradientTo = color.WithAlpha(0)});
    });
}

void LeagueTablePage::Build() {
    const Ui::Nodes game{
        Ui::Image{.ref = &_gameIcon, .radius = 9}.Size(40),
        Ui::Label{.ref = &_gameNameLabel, .style = Theme::Title},
    };
    const Ui::Nodes figure{
        Ui::Row{.gap = 10, .justify = Ui::Justify::Center, .children = game},
        _rows.In(Ui::Column{.padding = Theme::SmallGap}).Background(FigureLook),
    };
    const LeagueLesson::Contents contents{
        .figure = figure,
        .title = Tr("league_tutorial.table_title"),
        .description = Explanation({}, &_tableDescriptionLabel),
        .backButton = SecondaryButton("league_panel.close", Call(&LeagueTablePageController::CloseTutorial)),
        .nextButton =
            Theme::Button({.text = Tr("league_tutorial.next"), .onTap = Call(&LeagueTablePageController::MoveToNext)}),
    };
    Ui::Build(*this, Ui::Embed(&_lesson, contents).Named("LeagueTablePage"));
}

void LeagueTablePage::BindPage() {
    _lesson->Setup(Controller());
    _gameIcon->SetSprite(Controller().GameIcon());
    _gameNameLabel->SetText(Controller().GameName());
    Bind(_tableDescriptionLabel, Controller().TableDescription());
    Watch(Controller().LeaguesList(), [this](const Arcade::LeagueTable& rows) { _rows.Show(rows); });
}

void LeagueAttemptsPage::Build() {
    const LeagueLesson::Contents contents{
        .figure = {RoundFigure(Period::First), RoundFigure(Period::Second), RoundFigure(Period::Third)},
        .title = Tr("league_tutorial.attempts_title"),
        .description = Explanation(Tr("league_tutorial.attempts_description")),
        .backButton = SecondaryButton("league_tutorial.back", Call(&LeagueAttemptsPageController::NavigateBack)),
        .nextButton = Theme::Button(
            {.text = Tr("league_tutorial.next"), .onTap = Call(&LeagueAttemptsPageController::MoveToNext)}),
    };
    Ui::Build(*this, Ui::Embed(&_lesson, contents).Named("LeagueAttemptsPage"));
}

void LeaguePointsPage::Build() {
    const Ui::Nodes sum{
        TermFigure("Gamepad", Theme::Ink, "league_panel.best_attempts", "5,400"),
        Theme::Centered("+", Theme::Title),
        TermFigure("Star", Theme::Ink, "league_panel.daily_best", "2,100"),
        Theme::Centered("=", Theme::Title),
        TermFigure("Trophy", Theme::Bolts, "league_panel.league_score", "7,500"),
    };
    const LeagueLesson::Contents contents{
        .figure = {Ui::Column{.gap = 2, .children = sum}},
        .title = Tr("league_tutorial.points_title"),
        .description = Explanation(Tr("league_tutorial.points_description")),
        .backButton = SecondaryButton("league_tutorial.back", Call(&LeaguePointsPageController::NavigateBack)),
        .nextButton = Theme::Button(
            {.label = &_actionButtonTitleLabel, .onTap = Call(&LeaguePointsPageController::PerformTutorialAction)}),
    };
    Ui::Build(*this, Ui::Embed(&_lesson, contents).Named("LeaguePointsPage"));
}

void LeaguePointsPage::BindPage() {
    _lesson->Setup(Controller());
    Bind(_actionButtonTitleLabel, Controller().ActionButtonTitle());
}

} // namespace Orvak::Pelto::UI
