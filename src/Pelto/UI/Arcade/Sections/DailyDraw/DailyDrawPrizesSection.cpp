/*
 * Shows what the daily draw pays, in one of two layouts chosen by the config's jackpot flag. With
 * jackpots, one card lists the jackpot tiers and a second lists the runners-up; without them, the
 * first block is hidden and the second card lists the static prizes. Build lays out both cards in
 * either case, and Setup picks which data to watch, so the second card has just one source for a
 * given controller.
 */
#include "Pelto/UI/Arcade/Sections/DailyDraw/DailyDrawPrizesSection.h"

#include "Pelto/Core/GameBootupConfig.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Tournament/CloudTournament.h"
#include "Pelto/UI/Arcade/Framework/Panel.h"
#include "Pelto/UI/Arcade/Sections/DailyDraw/DrawFigures.h"

namespace Orvak::Pelto::UI::Arcade::Sections {

using Tournament::PrizeTier;
using Tournament::StaticPrize;

DailyDrawPrizesSectionController::DailyDrawPrizesSectionController(ArcadeFactoryStack& stack)
    : _draw(stack.Services().CloudTournament()), _hasJackpots(stack.Core().GameBootupConfig().HasJackpots()) {}

IObservable<std::vector<StaticPrize>> DailyDrawPrizesSectionController::StaticPrizes() const {
    // Data that isn't valid is dropped before the mapping, so it can't replace prizes that are
    // already shown.
    return _draw.TournamentData().Filter(&Tournament::TournamentData::IsValid).Map(&Tournament::TournamentData::Prizes);
}

std::string DailyDrawPrizesSectionController::JackpotTierForIndex(std::size_t index) {
    static constexpr std::array Names{"jackpot", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    // The index counts from zero while the names count places: 0 gives the jackpot text and 9 the
    // 10th. Beyond the table the plain place number is used, so index 10 gives "11", untranslated.
    return index < Names.size() ? Tr(std::string("daily_draw_panel.") + Names[index]) : std::to_string(index + 1);
}

void DailyDrawPrizesSection::Build() {
    const Ui::Nodes jackpots{
        SectionHeading(&_jackpotsTitle, &_jackpotsSubtitle),
        Theme::Card(_jackpotCells.In(Ui::Column{.gap = Theme::Gap}), PeltoSwatch::OrangeDark80, Theme::Surface),
    };
    Ui::Build(*this, Ui::Column{
                         .gap = Theme::Gap,
                         .children =
                             {
                                 Ui::Column{.gap = Theme::Gap, .children = jackpots}.Ref(&_jackpotsContainer),
                                 SectionTitle({}, &_prizesTitle),
                                 Theme::Card(_prizeCells.In(Ui::Column{.gap = Theme::Gap})),
                             },
                     });
}

void DailyDrawPrizesSection::Setup(std::shared_ptr<DailyDrawPrizesSectionController> controller) {
    if (!Rebind(std::move(controller))) return;
    // The choice is a plain bool read here, so the layout doesn't change until another controller
    // is set.
    _jackpotsContainer->SetActive(Controller().HasJackpots());
    if (Controller().HasJackpots()) {
        BindJackpots();
    } else {
        BindStaticPrizes();
    }
}

void DailyDrawPrizesSection::BindJackpots() {
    const Tournament::CloudTournament& draw = Controller().Draw();
    // Title and subtitle switch together, so both speak of one jackpot or both of several.
    Watch(HasSeveralJackpots(draw), [this](bool several) {
        _jackpotsTitle->SetText(
            Tr(several ? "daily_draw_panel.jackpots_title" : "daily_draw_panel.single_jackpot_title"));
        _jackpotsSubtitle->SetText(
            Tr(several ? "daily_draw_panel.jackpots_subtitle" : "daily_draw_panel.single_jackpot_subtitle"));
    });
    Watch(draw.JackpotPrizes(), [this](const std::vector<PrizeTier>& tiers) {
        // The tiers are borrowed for the length of this callback, and the cells take their place
        // name from the position in the list, so the list's order decides which tier is called the
        // jackpot.
        _jackpotCells.Show(tiers.size(), [&](JackpotCell& cell, std::size_t i) {
            cell.Setup(DailyDrawPrizesSectionController::JackpotTierForIndex(i), tiers[i].Amount);
        });
    });
    _prizesTitle->SetText(Tr("daily_draw_panel.runners_up_title"));
    // Runner-up cells show a count and an amount, and no place name, unlike the jackpot cells
    // above.
    Watch(draw.RunnerUpPrizes(), [this](const std::vector<PrizeTier>& tiers) {
        _prizeCells.Show(
            tiers.size(), [&](PrizeCell& cell, std::size_t i) { cell.Setup(tiers[i].Count, tiers[i].Amount); });
    });
}

void DailyDrawPrizesSection::BindStaticPrizes() {
    _prizesTitle->SetText(Tr("daily_draw_panel.prizes_title"));
    Watch(Controller().StaticPrizes(), [this](const std::vector<StaticPrize>& prizes) {
        // The same cells as for the runners-up, filled with the static prize's count and value.
        _prizeCells.Show(
            prizes.size(), [&](PrizeCell& cell, std::size_t i) { cell.Setup(prizes[i].Count, prizes[i].PrizeValue); });
    });
}

} // namespace Orvak::Pelto::UI::Arcade::Sections
