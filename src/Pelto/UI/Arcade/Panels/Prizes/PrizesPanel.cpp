/*
 * Shows the total of unclaimed sats above two lists of prizes, the active ones and the history.
 * Both lists are built and bound by the same pair of methods, and each is hidden while it is
 * empty. A text for the empty state takes over when the controller reports no prizes at all.
 */
#include "Pelto/UI/Arcade/Panels/Prizes/PrizesPanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Components/Amounts.h"
#include "Pelto/UI/Arcade/Components/SatsHero.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

void PrizesPanel::Build() {
    const Ui::Node more = StandardButton({
        .ref = &_moreButton,
        .text = Tr("prizes_panel.show_more"),
        .type = ArcadeStandardButton::ButtonType::Secondary,
        .onTap = Call(&PrizesPanelController::ShowMoreHistoricalPrizes),
    });
    BuildPanel({
        .name = "PrizesPanel",
        .background = TopGlow(PeltoSwatch::BrandIndigo),
        .contents =
            {
                SatsHero("Images/Pelto/Art/Prizes", &_totalSatsLabel, Tr("prizes_panel.unclaimed_sats")),
                BuildList(_active, Tr("prizes_panel.active_title")).Named("ActivePrizes"),
                BuildList(_history, Tr("prizes_panel.history_title"), more).Named("PrizeHistory"),
                Theme::EmptyState("Gift", Tr("prizes_panel.empty_title"), Tr("prizes_panel.empty_text"))
                    .Ref(&_emptyState),
            },
    });
}

Ui::Node PrizesPanel::BuildList(PrizeList& list, std::string title, const Ui::Node& after) {
    // `after` follows the cells inside the section. The history passes its button for more, which
    // is therefore hidden along with an empty history; the active list passes nothing.
    const Ui::Nodes parts{SectionTitle(std::move(title)), list.cells.In(Ui::Column{.gap = 8}), after};
    return Ui::Column{.gap = Theme::Gap, .children = parts}.Ref(&list.section);
}

void PrizesPanel::BindContents() {
    Bind(_totalSatsLabel, Controller().TotalUnclaimedSats());
    BindList(_active, Controller().ActiveUnclaimedPrizes());
    BindList(_history, Controller().HistoricalPrizes());
    // Bound the other way round: true hides the text. The value comes from the controller and
    // isn't worked out from the two lists.
    BindInactive(_emptyState, Controller().HasAnyPrizes());
    // Only the enabled state is bound, so at the end of the history the button stays in its place
    // but can't be used.
    _moreButton->BindEnabled(Controller().HasMoreHistoricalPrizes());
}

void PrizesPanel::BindList(PrizeList& list, const IObservable<Claim::PrizeCells>& prizes) {
    BindActive(list.section, prizes.Map(NotEmpty));
    Watch(prizes, [&list](const Claim::PrizeCells& cells) { list.cells.Show(cells); });
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
