/*
 * Shows the player's duels as two lists, active and archived, with an introduction in their place
 * while there are none. The controller subscribes to the betting service and turns each batch of
 * duels into cell controllers, which it keeps in two variables. The panel watches those variables
 * and shows or hides its sections accordingly. A tap on a cell comes back to the controller, which
 * opens the result, claims the reward, or does both.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelsPanel.h"

#include "Pelto/Betting/BettingService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelParts.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelsHeaderComponent.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

DuelsPanelController::DuelsPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Duels, "panel_duels") {
    UseCustomHeader(
        std::make_shared<DuelsHeaderComponentController>(stack, HeaderComponentFader(), Tr("duels_panel.title")));
    Follow(Services().BettingService().ActiveDuels(), _activeDuels);
    Follow(Services().BettingService().ArchivedDuels(), _archivedDuels);
}

void DuelsPanelController::Follow(const IObservable<Betting::DuelMatchWrappers>& duels, Variable<Rows>& rows) {
    const auto select = std::bind_front(&DuelsPanelController::DisplayDuelResult, this);
    // `rows` is captured by reference and used long after this call returns, so callers must pass
    // a member, as the constructor does.
    const auto rebuild = [select, &rows](const Betting::DuelMatchWrappers& wrappers) {
        Rows rebuilt;
        // A new cell controller is made for every duel on each update, in the order of the
        // service, so nothing kept in an old cell controller carries over.
        for (const auto& wrapper : wrappers)
            rebuilt.push_back(std::make_shared<DuelResultsCellController>(select, wrapper));
        // The finished list is set in one step, so watchers don't see a half-filled one.
        rows.SetValue(std::move(rebuilt));
    };
    duels.Subscribe(rebuild).AddTo(_subscriptionGroup);
}

void DuelsPanelController::DisplayDuelResult(const Betting::DuelMatchData& duel) {
    // The two tests are independent: a duel that is archived and also needs a claim opens its
    // result first and is then claimed, while one that is neither does nothing.
    if (duel.IsArchived()) Stack().OpenDuelResultPanel(duel);
    if (duel.NeedsClaim()) Services().BettingService().ClaimDuelReward(duel.DuelId);
}

Ui::Node DuelsPanel::List::Describe(std::string title) {
    const Ui::Nodes parts{SectionTitle(std::move(title)), cells.In(Ui::Column{.gap = 8})};
    // The reference covers the title and the cells together, so hiding the section leaves no lone
    // title behind.
    return Ui::Column{.gap = 10, .children = parts}.Ref(&section);
}

void DuelsPanel::Build() {
    const Ui::Nodes introduction{
        Ui::Image{.sprite = "Images/Pelto/Art/Duel"}.Height(190).Margin({0, 0, 0, Theme::Gap}),
        Theme::Centered(Tr("duels_panel.empty_title"), Theme::Title),
        Theme::Centered(Tr("duels_panel.empty_description"), Theme::Muted),
    };
    const Ui::Node start = Theme::Button({
        .text = Tr("duels_panel.start"),
        .icon = Theme::Icon("Swords", Theme::Ink, 20),
        .onTap = Call(&DuelsPanelController::StartDuel),
    });
    BuildPanel({
        .name = "DuelsPanel",
        .background = TopGlow(Theme::Accent),
        .contents =
            {
                Ui::Column{.padding = {24, 110, 24, 0}, .gap = 8, .children = introduction}.Ref(&_introduction),
                _active.Describe(Tr("duels_panel.active")).Named("ActiveDuels"),
                _archived.Describe(Tr("duels_panel.archived")).Named("ArchivedDuels"),
            },
        .footer = DuelFooter(start.Named("StartDuel")),
    });
}

void DuelsPanel::BindContents() {
    using Rows = DuelsPanelController::Rows;
    BindList(_active, Controller().ActiveDuels());
    BindList(_archived, Controller().ArchivedDuels());
    // The introduction needs both lists to be empty: with 0 active and 2 archived duels it stays
    // hidden, with 0 and 0 it is shown.
    const auto hasNone = [](const Rows& active, const Rows& archived) { return active.empty() && archived.empty(); };
    BindActive(_introduction, MappedReadableData(hasNone, Controller().ActiveDuels(), Controller().ArchivedDuels()));
}

void DuelsPanel::BindList(List& list, const IObservable<DuelsPanelController::Rows>& rows) {
    Watch(rows, [&list](const DuelsPanelController::Rows& current) {
        // An empty list is still passed to the cells below, so rows from the previous update don't
        // stay in a hidden section.
        list.section->SetActive(!current.empty());
        list.cells.Show(current);
    });
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
