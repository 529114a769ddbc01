/*
 * Turns the league service's data into texts and draws them on a card in the league's colour. The
 * controller's methods each map one service value. The view first builds a layout whose refs have
 * no content yet, then Setup connects those refs to the controller's data. Plain texts, sprites
 * and the icon colour are bound directly, while the card colour, the action icon and the grid need
 * a callback that does the painting. Setup can be called again for another controller, since it
 * first ends the earlier bindings.
 */
#include "Pelto/UI/Arcade/Sections/League/LeagueDataSection.h"

#include "Pelto/League/LeagueService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Cells/League/LeagueLook.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {
namespace {

// Puts the translated caption above the figure and returns one node, so the caller can still set
// how wide the pair grows.
Ui::Node Captioned(std::string_view captionKey, const Ui::Node& figure) {
    const Ui::Label caption{.text = Tr(captionKey), .style = Theme::Caption.WithColor(Theme::MutedInk)};
    return Ui::Column{.children = {caption, figure}};
}

} // namespace

IReadableData<std::string> LeagueDataSectionController::LeagueNumber() const {
    return _service.CurrentLeagueNumber().Map(League::LeagueNumberText);
}

IReadableData<std::string> LeagueDataSectionController::LeagueMultiplier() const {
    return _service.CurrentLeague().Map([](const League::LeagueConfig& league) {
        // The word is looked up inside the mapping, so it is translated anew whenever the league
        // value is mapped. The result is an "x", the number, a space and that word.
        return "x" + Text::ThousandsFixed(league.TicketMultiplier, 1) + " " + Tr("league_panel.ticket_multiplier");
    });
}

IReadableData<std::string> LeagueDataSectionController::LeagueScore() const {
    // The first mapping picks the score out of the member, and the second turns it into text.
    return _service.CurrentPlayer().Map(&League::IDailyGroupMember::LeagueScore).Map(FormatAmount);
}

IReadableData<std::string> LeagueDataSectionController::LeaguePosition() const {
    return _service.PlayerPosition().Map(FormatAmount);
}

IReadableData<League::LeagueAction> LeagueDataSectionController::LeagueAction() const {
    // Passed on unformatted, because the view shows the action as a picture and not as text.
    return _service.PlayerLeagueAction();
}

IReadableData<League::AttemptGrid> LeagueDataSectionController::PlayerLeagueGrid() const {
    return _service.PlayerLeagueGrid();
}

IReadableData<std::string> LeagueDataSectionController::PlayerAttemptDescription() const {
    return _service.LeaguePlayers().PlayerAttemptDescription();
}

void LeagueDataSection::Build() {
    const Ui::Column card{.padding = Theme::Gap, .gap = 4, .children = {BuildHeading(), BuildStanding()}};
    // The background's ref is kept because the card is built with a neutral look; its league
    // colour arrives later, through the watch in Setup.
    Ui::Build(*this, card.Background(Theme::CardLook, &_background));
}

Ui::Node LeagueDataSection::BuildHeading() {
    const Ui::Nodes number{
        Ui::Image{.ref = &_icon}.Size(14),
        Ui::Label{.ref = &_numberLabel, .style = Theme::Tag.WithSize(12)},
    };
    const Ui::Nodes texts{
        Ui::Row{.padding = {8, 4, 10, 4}, .gap = 5, .children = number}.Background(
            {.color = PeltoSwatch::Darken60, .radius = Theme::Round}),
        Ui::Label{.ref = &_titleLabel, .style = Theme::Title.WithSize(28), .fit = true},
        Ui::Label{
            .ref = &_attemptDescriptionLabel, .style = Theme::Muted.WithColor(PeltoSwatch::Lighten10), .fit = true},
    };
    const Ui::Nodes heading{
        Ui::Column{.gap = 2, .align = Ui::Align::Start, .children = texts}.Grow(),
        Ui::Image{.ref = &_illustration}.Size(104),
    };
    return Ui::Row{.padding = {4, 0, 0, 4}, .gap = 4, .children = heading};
}

Ui::Node LeagueDataSection::BuildStanding() {
    const Ui::Nodes position{
        Ui::Label{.ref = &_positionLabel, .style = Theme::Title}.Named("LeaguePosition"),
        Ui::Image{.ref = &_positionIcon}.Size(20),
    };
    // Score and rank share the spare width 3 to 2, so of 100 spare units 60 go to the score and 40
    // to the rank. The grid has no share in it.
    const Ui::Nodes figures{
        Captioned("league_panel.league_score", Ui::Label{.ref = &_scoreLabel, .style = Theme::Title, .fit = true})
            .Grow(3),
        Captioned("league_panel.rank", Ui::Row{.gap = 4, .children = position}).Grow(2),
        Ui::Embed(&_grid, 42.0f),
    };
    return Ui::Row{.padding = {14, 10}, .gap = Theme::Gap, .children = figures}.Background(
        {.color = PeltoSwatch::Darken60, .radius = Theme::Gap});
}

// The controller is used during this call but not stored, and the callbacks below capture only
// this view.
void LeagueDataSection::Setup(const LeagueDataSectionController& controller, League::LeagueIconType illustration) {
    // This has to come before any new binding. Without it a second Setup would leave the former
    // controller's data writing to the same labels and images.
    Bindings().Terminate();
    const League::LeagueDisplay& display = controller.Display();
    // The large picture is the caller's choice, while the small icon beside the league number is
    // the solid one in each case.
    Bind(_illustration, display.Sprite(illustration));
    Bind(_icon, display.Sprite(League::LeagueIconType::Solid));
    BindColor(_icon, display.LeagueColor());
    // One colour drives two things: the binding above tints the small icon, and this callback
    // repaints the card behind all the parts.
    Watch(display.LeagueColor(), [this](Color color) { LeagueLook::PaintCard(*_background, color); });
    Bind(_titleLabel, display.Name());
    Bind(_numberLabel, controller.LeagueNumber());
    Bind(_scoreLabel, controller.LeagueScore());
    Bind(_positionLabel, controller.LeaguePosition());
    Bind(_attemptDescriptionLabel, controller.PlayerAttemptDescription());
    Watch(controller.LeagueAction(),
        [this](League::LeagueAction action) { LeagueLook::PaintAction(*_positionIcon, action); });
    Watch(controller.PlayerLeagueGrid(), [this](const League::AttemptGrid& states) { _grid->SetData(states); });
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
