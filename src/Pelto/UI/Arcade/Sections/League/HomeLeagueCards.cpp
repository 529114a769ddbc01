/*
 * Implements the two league cards of the home panel. The active card wraps a league data section
 * and opens the league panel; the static one words itself by whether the player has joined a
 * league and picks its destination when tapped. Both make the whole card the tap target.
 */
#include "Pelto/UI/Arcade/Sections/League/HomeLeagueCards.h"

#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/ArcadeFactoryStack.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueLook.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

using League::LeagueIconType;

void HomeLeagueCardActiveController::PerformAction() const {
    _stack.OpenLeaguePanel();
}

void HomeLeagueCardActive::Build() {
    const Ui::Column card{.children = {Ui::Embed(&_card)}};
    Ui::Build(*this, card.OnTap(Call(&HomeLeagueCardActiveController::PerformAction)).Named("ActiveLeagueCard"));
}

void HomeLeagueCardActive::Setup(std::shared_ptr<HomeLeagueCardActiveController> controller) {
    // The controller is itself a LeagueDataSectionController, so it can feed the embedded section
    // directly.
    if (Rebind(std::move(controller))) _card->Setup(Controller(), LeagueIconType::Illustration);
}

IReadableData<std::string> HomeLeagueCardStaticController::TextByMembership(
    const char* newcomerKey, const char* memberKey) const {
    // The lambda copies the two pointers, not the characters, so the keys must outlive the
    // returned value. String literals do. The text is looked up each time the mapping runs.
    return _service.HasJoinedLeague().Map([=](bool hasJoined) { return Tr(hasJoined ? memberKey : newcomerKey); });
}

IReadableData<std::string> HomeLeagueCardStaticController::Title() const {
    return TextByMembership("leagues_card.league_unlocked", "leagues_card.league_finished");
}

IReadableData<std::string> HomeLeagueCardStaticController::ButtonTitle() const {
    return TextByMembership("leagues_card.get_started", "leagues_card.view_results");
}

IReadableData<std::string> HomeLeagueCardStaticController::StateText() const {
    return TextByMembership("leagues_card.start_first_attempt", "leagues_card.complete");
}

void HomeLeagueCardStaticController::PerformAction() const {
    // Membership is tested first: a newcomer gets the tutorial whatever the session says. A member
    // with a valid session goes to the league panel, and one without to the results.
    if (!_service.HasJoinedLeague().Value()) {
        _service.ShowTutorialWizard(_stack);
    } else if (_service.HasValidSession().Value()) {
        _stack.OpenLeaguePanel();
    } else {
        _service.ShowResultsWizard(_stack);
    }
}

void HomeLeagueCardStatic::Build() {
    const Ui::Label buttonTitle{
        .ref = &_buttonTitleLabel, .style = Theme::Strong.WithSize(14).WithColor(Theme::Backdrop)};
    // The last box only looks like a button. It has no handler of its own, and a tap on it counts
    // as a tap on the card.
    const Ui::Nodes middle{
        Ui::Label{.ref = &_titleLabel, .style = Theme::Heading.WithSize(20), .fit = true},
        Theme::Centered({}, Theme::Caption.WithColor(PeltoSwatch::Lighten10), &_stateLabel),
        Ui::Box{.padding = {18, 8}, .children = {buttonTitle}}
            .Margin({0, 10, 0, 0})
            .Background({.color = Theme::Ink, .radius = Theme::Round}),
    };
    const Ui::Nodes row{
        Ui::Image{.ref = &_leftIllustration}.Size(76),
        Ui::Column{.gap = 2, .align = Ui::Align::Center, .children = middle}.Grow(),
        Ui::Image{.ref = &_rightIllustration}.Size(76),
    };
    // The background's ref is kept because its colour follows the league and is painted in
    // Setup().
    const Ui::Node card =
        Ui::Row{.padding = {8, 20}, .gap = 4, .children = row}.Background(Theme::CardLook, &_background);
    Ui::Build(*this, card.OnTap(Call(&HomeLeagueCardStaticController::PerformAction)).Named("StaticLeagueCard"));
}

void HomeLeagueCardStatic::Setup(std::shared_ptr<HomeLeagueCardStaticController> controller) {
    if (!Rebind(std::move(controller))) return;
    const League::LeagueDisplay display = Controller().Display();
    Bind(_leftIllustration, display.Sprite(LeagueIconType::Illustration));
    Bind(_rightIllustration, display.Sprite(LeagueIconType::IllustrationFlipped));
    // A colour has no label or image to bind to, so it is watched and painted by hand on each
    // change.
    Watch(display.LeagueColor(), [this](Color color) { LeagueLook::PaintCard(*_background, color); });
    Bind(_titleLabel, Controller().Title());
    Bind(_buttonTitleLabel, Controller().ButtonTitle());
    Bind(_stateLabel, Controller().StateText());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
