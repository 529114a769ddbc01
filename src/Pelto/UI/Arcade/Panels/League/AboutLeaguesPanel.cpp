/*
 * Explains the leagues: the player's own with its picture and name, a table of the whole ladder,
 * and a button for the tutorial. The controller takes its data from the league service and
 * combines the current league with the ladder's configuration into table rows. The panel lays out
 * empty labels in Build and binds them to translated texts in BindContents.
 */
#include "Pelto/UI/Arcade/Panels/League/AboutLeaguesPanel.h"

#include "Pelto/Avatar/AvatarService.h"
#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

using namespace League;

AboutLeaguesPanelController::AboutLeaguesPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::AboutLeagues, "panel_account_about_leagues"),
      _service(Services().LeagueService()) {
    UseStandardHeader(Tr("about_leagues_panel.about_leagues"));
}

IReadableData<bool> AboutLeaguesPanelController::HasAvatars() const {
    return Services().AvatarService().GameHasAvatars();
}

IReadableData<LeagueTable> AboutLeaguesPanelController::LeaguesList() const {
    // The capture refers to the service itself and not to this controller, so the mapping stays
    // valid as long as the service does.
    const auto build = [&service = _service](const LeagueConfig& current, const LeaguesConfiguration& ladder) {
        return LeagueAboutCellController::CreateTable(service, ladder, current.DisplayId);
    };
    // The sources are listed in the order of the parameters of `build`: the league first, then the
    // ladder. Either can change the table, since the first decides the marked row and the second
    // the rows themselves.
    return MappedReadableData(build, _service.CurrentLeague(), _service.CurrentConfiguration());
}

void AboutLeaguesPanelController::ViewTutorial() const {
    _service.ShowTutorialWizard(Stack());
}

void AboutLeaguesPanel::Build() {
    const Ui::Nodes contents{
        Ui::Image{.ref = &_illustration}.Size(120),
        Theme::Centered({}, Theme::Title, &_aboutTitleLabel),
        Theme::Centered(Tr("about_leagues_panel.description"), Theme::Muted),
        _rows.In(Ui::Column{.padding = Theme::SmallGap}).Margin({0, Theme::SmallGap}).Background(Theme::CardLook),
        Theme::Centered({}, Theme::Muted, &_freeSpinLabel).Margin({0, 0, 0, Theme::SmallGap}),
        Theme::Button({
            .text = Tr("about_leagues_panel.view_tutorial"),
            .kind = Theme::ButtonKind::Secondary,
            .onTap = Call(&AboutLeaguesPanelController::ViewTutorial),
        }),
    };
    BuildPanel({.name = "AboutLeaguesPanel", .background = TopGlow(PeltoSwatch::BrandIndigo), .contents = contents});
}

void AboutLeaguesPanel::BindContents() {
    // Makes a mapping for one translation key: a league named "Gold" is put in the place of
    // `leagueName` in that key's text. Only the pointer to the key is captured, so pass string
    // literals and not the buffer of a temporary string.
    const auto naming = [](const char* key) {
        return [key](const std::string& name) { return Tr(key, {{"leagueName", name}}); };
    };
    Bind(_illustration, Controller().CurrentLeague().Sprite(LeagueIconType::Illustration));
    Bind(_aboutTitleLabel, Controller().LeagueTitle().Map(naming("about_leagues_panel.you_are_in_league")));
    Bind(_freeSpinLabel, Controller().TopLeagueTitle().Map(naming("about_leagues_panel.reach_top_league")));
    // The label's text is bound in any case; only its visibility depends on whether the game has
    // avatars.
    BindActive(_freeSpinLabel, Controller().HasAvatars());
    Watch(Controller().LeaguesList(), [this](const LeagueTable& rows) { _rows.Show(rows); });
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
