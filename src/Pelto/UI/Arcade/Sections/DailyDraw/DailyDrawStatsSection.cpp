/*
 * Shows the state of the current draw: countdown, top jackpot, latest boost, and four tiles for
 * tickets, prize pool and players. The controller turns the draw, the boosts and the config flags
 * into texts and numbers, and the view binds its labels to them. Boost data takes a longer path: a
 * subscription made in the constructor stores each boost as a cell controller, and the booster row
 * draws its visibility and texts from that. Build must have filled the label refs before Setup
 * binds them.
 */
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawStatsSection.h"

#include "Pelto/Boosts/CloudBoosts.h"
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
namespace {

// Builds the translation key from two parts, the kind of boost and whether the amount is exactly
// 1. A Start boost of 1 gives "boosts_panel.start_boosted_one_sat"; any other type with 250 gives
// "boosts_panel.iap_boosted_sats_amount". The amount is passed along in both cases.
std::string AmountText(const Boosts::BoostData& boost) {
    const std::string stem =
        boost.Type == Boosts::BoostData::BoostType::Start ? "boosts_panel.start_boosted_" : "boosts_panel.iap_boosted_";
    return Tr(stem + (boost.Amount == 1 ? "one_sat" : "sats_amount"), {{"satsAmount", FormatAmount(boost.Amount)}});
}

// Builds one tile and ties its number to the given ref. The "0" stands there until a bound value
// replaces it.
Ui::Node Tile(std::string_view icon, Color color, std::string_view captionKey, Ui::LabelRef* value) {
    const Ui::Nodes texts{
        Ui::Label{.ref = value, .text = "0", .style = Theme::Heading, .fit = true},
        Ui::Label{.text = Tr(captionKey), .style = Theme::Caption, .fit = true},
    };
    const Ui::Nodes parts{Theme::IconBadge(icon, color), Ui::Column{.children = texts}.Grow()};
    return Theme::Card(Ui::Row{.gap = 10, .children = parts}).Padding(Theme::Gap);
}

} // namespace

DailyDrawStatsSectionController::DailyDrawStatsSectionController(ArcadeFactoryStack& stack)
    : _stack(stack),
      _hasJackpots(stack.Core().GameBootupConfig().HasJackpots()),
      _hasBoosts(stack.Core().GameBootupConfig().HasBoosts()) {
    // Runs for each boost the service reports, including none. The amount text is set before the
    // boost itself, so it is already up to date when the new boost makes the row visible.
    const auto show = [this](const std::optional<Boosts::BoostData>& boost) {
        // Left as it was when there is no boost, since the row is hidden then.
        if (boost) _boosterAmount.SetValue(AmountText(*boost));
        _lastBoost.SetValue(
            boost ? std::make_shared<BoostCellController>(*boost, _stack.Core().OneSecondTickTock()) : nullptr);
    };
    // The lambda holds this, so the subscription is kept with the controller's own rather than
    // left running on its own.
    stack.Services().CloudBoosts().LastBoost().Subscribe(show).AddTo(_subscriptions);
}

Tournament::CloudTournament& DailyDrawStatsSectionController::Draw() const {
    return _stack.Services().CloudTournament();
}

IObservable<std::string> DailyDrawStatsSectionController::JackpotTitle() const {
    return HasSeveralJackpots(Draw()).Map([](bool several) {
        return Tr(several ? "daily_draw_panel.top_jackpot" : "daily_draw_panel.single_top_jackpot");
    });
}

IObservable<std::int64_t> DailyDrawStatsSectionController::SatsPrizePool() const {
    // Without jackpots the pool comes from the static prizes alone.
    if (!_hasJackpots) return StaticPrizePool(Draw());
    // Otherwise it is the sum of both totals, worked out from the two sources together: jackpots
    // of 50,000 and runner-up prizes of 20,000 give 70,000.
    return MappedReadableData(std::plus<std::int64_t>(), Draw().TotalJackpotPrizes(), Draw().TotalRunnerUpPrizes());
}

IObservable<std::string> DailyDrawStatsSectionController::TournamentTimeRemaining() const {
    return DrawCountdown(Draw(), "daily_draw_panel");
}

IReadableData<bool> DailyDrawStatsSectionController::HasBooster() const {
    // Needs both the config flag and a boost, so a boost that arrives in a game without boosts
    // stays hidden.
    return _lastBoost.Map([hasBoosts = _hasBoosts](const BoostPointer& boost) { return hasBoosts && boost; });
}

// Follows one text of whichever boost is the latest. The caller picks the text by passing a
// pointer to a BoostCellController method, so one function serves several labels.
IObservable<std::string> DailyDrawStatsSectionController::BoostText(
    IReadableData<std::string> (BoostCellController::*text)() const) const {
    // Each new boost replaces the stream of the one before, so an older boost can no longer write
    // to the label. With no boost, nothing is emitted and the label keeps its last text, which
    // HasBooster hides.
    return _lastBoost.FlatMapLatest([text](const BoostPointer& boost) {
        return boost ? std::invoke(text, *boost) : Observable::Never<std::string>();
    });
}

void DailyDrawStatsSectionController::JackpotDataTapped() {
    // The tap covers the whole jackpot block, not just the booster row, so this check makes it do
    // nothing while no booster is shown.
    if (_hasJackpots && HasBooster().Value()) _stack.OpenBoostsPanel();
}

void DailyDrawStatsSection::Build() {
    Ui::Build(*this, Ui::Column{
                         .gap = Theme::Gap,
                         .children =
                             {
                                 Theme::Centered(Tr("daily_draw_panel.title"), Theme::Title),
                                 CountdownPill(&_timeRemainingLabel).AlignSelf(Ui::Align::Center),
                                 Jackpot()
                                     .Ref(&_jackpotData)
                                     .OnQuietTap(Call(&DailyDrawStatsSectionController::JackpotDataTapped))
                                     .Named("Jackpot"),
                                 Tiles(),
                             },
                     });
}

// The booster sits inside this block, so hiding the jackpot hides the booster too, whatever its
// own binding says.
Ui::Node DailyDrawStatsSection::Jackpot() {
    return Ui::Column{
        .gap = Theme::Gutter,
        .children =
            {
                SatsHero("Images/Pelto/Art/Draw", &_jackpotAmountLabel, {}, &_jackpotTitleLabel),
                Booster().Ref(&_boosterData),
            },
    };
}

Ui::Node DailyDrawStatsSection::Booster() {
    // Markup is off for the name, so tags in it are shown as plain characters.
    const Ui::Nodes texts{
        Ui::Label{.ref = &_boosterNameLabel, .style = Theme::Strong, .maxLines = 1, .markup = false},
        Ui::Label{.ref = &_boosterAmountLabel, .style = Theme::Muted.WithSize(13)},
    };
    const Ui::Nodes parts{
        Theme::IconBadge("Rocket", Theme::Good),
        Ui::Column{.children = texts}.Grow(),
        Ui::Label{.ref = &_boosterDateLabel, .style = Theme::Caption},
        Theme::Icon("Chevron", Theme::FaintInk, 20),
    };
    return Theme::Card(Ui::Row{.gap = 10, .children = parts}, PeltoSwatch::GreenDark80, Theme::Surface)
        .Padding(Theme::Gap);
}

Ui::Node DailyDrawStatsSection::Tiles() {
    return Ui::Grid{
        .gap = Theme::Gap,
        .children =
            {
                Tile("Tickets", Theme::Tickets, "daily_draw_panel.your_tickets", &_yourTicketsLabel),
                Tile("Tickets", Theme::MutedInk, "daily_draw_panel.total_tickets", &_totalTicketsLabel),
                Tile("Sats", Theme::Sats, "daily_draw_panel.prize_pool", &_prizePoolLabel),
                Tile("Friends", Theme::Accent, "daily_draw_panel.players", &_totalPlayersLabel),
            },
    };
}

void DailyDrawStatsSection::Setup(std::shared_ptr<DailyDrawStatsSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    Tournament::CloudTournament& draw = Controller().Draw();
    // This changes the draw, which is shared through the services, and not just this view; Draw()
    // returns a mutable reference even though it is const.
    draw.SetShownAnimatedStats(true);
    // Set once from the config. The jackpot labels below are bound even when the block is hidden.
    _jackpotData->SetActive(Controller().HasJackpots());
    Bind(_jackpotTitleLabel, Controller().JackpotTitle());
    Bind(_jackpotAmountLabel, draw.TopJackpotPrize().Map(FormatAmount));
    // Works within the jackpot block: the row needs both this and the switch above to be seen.
    BindActive(_boosterData, Controller().HasBooster());
    Bind(_boosterNameLabel, Controller().BoosterName());
    Bind(_boosterDateLabel, Controller().TimeSinceBoost());
    Bind(_boosterAmountLabel, Controller().BoosterAmount());
    Bind(_yourTicketsLabel, draw.PlayerTickets().Map(FormatAmount));
    Bind(_totalTicketsLabel, draw.TotalTickets().Map(FormatAmount));
    // The sum or the static pool arrives as a plain number and is formatted only here, like the
    // other figures.
    Bind(_prizePoolLabel, Controller().SatsPrizePool().Map(FormatAmount));
    Bind(_totalPlayersLabel, draw.TotalPlayers().Map(FormatAmount));
    Bind(_timeRemainingLabel, Controller().TournamentTimeRemaining());
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
