/*
 * Shows the daily draw on the home panel: the prize with its caption on top, the player's tickets
 * and the countdown below. The controller chooses between jackpot and plain prize pool by one flag
 * and takes the shared rules from DrawFigures. Build() composes the card from Prize() and Entry(),
 * and Setup() binds the values to the labels those two place.
 */
#include "Pelto/UI/Arcade/Sections/HomeDailyDrawSection.h"

#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"
#include "Pelto/UI/Arcade/Components/SatsHero.h"
#include "Pelto/UI/Arcade/Sections/DailyDraw/DrawFigures.h"
#include "Pelto/UI/Theme/Theme.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

// The configuration is read once, so the amount and its caption follow the same choice for the
// controller's whole life.
HomeDailyDrawSectionController::HomeDailyDrawSectionController(ArcadeFactoryStack& stack)
    : _stack(stack), _hasJackpots(stack.Core().GameBootupConfig().HasJackpots()) {}

IObservable<std::int64_t> HomeDailyDrawSectionController::SatsPrizePool() const {
    const Tournament::CloudTournament& draw = _stack.Services().CloudTournament();
    // StaticPrizePool() gives 0 while the tournament data is invalid.
    return _hasJackpots ? draw.TopJackpotPrize() : StaticPrizePool(draw);
}

IObservable<std::string> HomeDailyDrawSectionController::SatsSuffix() const {
    // Without jackpots the caption never changes, so a constant observable is enough.
    if (!_hasJackpots) return Observable::Just(Tr("home_panel.sats_prize_pool"));
    // Two tiers give the "top jackpot" caption, one tier the "single jackpot" caption; an empty
    // list also falls to the single one.
    return HasSeveralJackpots(_stack.Services().CloudTournament()).Map([](bool several) {
        return Tr(several ? "home_panel.sats_top_jackpot" : "home_panel.sats_single_jackpot");
    });
}

IObservable<int> HomeDailyDrawSectionController::PlayerTickets() const {
    return _stack.Services().CloudTournament().PlayerTickets();
}

IObservable<std::string> HomeDailyDrawSectionController::TournamentTimeRemaining() const {
    // The prefix makes DrawCountdown() look up "home_panel.draw_in" and "home_panel.next_draw", so
    // both keys must exist under it.
    return DrawCountdown(_stack.Services().CloudTournament(), "home_panel");
}

void HomeDailyDrawSection::Build() {
    // Padding(0) below removes the card's own padding. Prize() and Entry() bring theirs, which
    // lets the dark strip of Entry() reach the card's edges.
    const Ui::Node card =
        Theme::Card(Ui::Column{.children = {Prize(), Entry()}}, PeltoSwatch::PurpleDark20, PeltoSwatch::IndigoDark60);
    Ui::Build(
        *this, card.Padding(0).OnTap(Call(&HomeDailyDrawSectionController::OpenDailyDrawPanel)).Named("DailyDrawCard"));
}

Ui::Node HomeDailyDrawSection::Prize() {
    const Ui::Nodes texts{
        Ui::Label{.text = Tr("daily_draw_panel.title"), .style = Theme::Heading},
        Ui::Space(Theme::SmallGap),
        Ui::Label{.ref = &_satsPrizePoolLabel, .style = Theme::Display, .fit = true},
        Ui::Label{.ref = &_satsSuffixLabel, .style = Theme::Muted.WithColor(PeltoSwatch::PurpleLight20)},
    };
    return Ui::Row{
        .padding = {Theme::Gutter, Theme::Gap, Theme::SmallGap, Theme::Gap},
        .children =
            {
                Ui::Column{.children = texts}.Grow(),
                Ui::Image{.sprite = "Images/Pelto/Art/Draw"}.Height(108),
            },
    };
}

// The ticket figure and the countdown pill are made by helpers that take the address of a label
// ref, so Setup() can bind to labels created inside them.
Ui::Node HomeDailyDrawSection::Entry() {
    const Ui::Nodes parts{
        Ui::Label{.text = Tr("daily_draw_panel.your_tickets"), .style = Theme::Muted.WithSize(13), .fit = true},
        Theme::Figure(Theme::Emblem::Ticket, &_yourTicketsLabel).Grow(),
        CountdownPill(&_timeRemainingLabel),
    };
    return Ui::Row{.padding = {Theme::Gutter, 10, Theme::Gap, 10}, .gap = Theme::SmallGap, .children = parts}
        .Background({.color = PeltoSwatch::Darken30, .radius = {0, Theme::Radius}});
}

void HomeDailyDrawSection::Setup(std::shared_ptr<HomeDailyDrawSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    // FormatAmount turns the number into the label's text; the ticket count below goes through it
    // too.
    Bind(_satsPrizePoolLabel, Controller().SatsPrizePool().Map(FormatAmount));
    Bind(_satsSuffixLabel, Controller().SatsSuffix());
    Bind(_yourTicketsLabel, Controller().PlayerTickets().Map(FormatAmount));
    Bind(_timeRemainingLabel, Controller().TournamentTimeRemaining());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
