/*
 * Shows the player's boosts and offers the store for more while the jackpot is below its maximum.
 * A tap to boost does not open the store at once: BoostNow sets a flag and leaves the panel, and
 * PanelHasHidden then opens the store. Build stores the refs that BindContents fills and switches.
 */
#include "Pelto/UI/Arcade/Panels/Boosts/BoostsPanel.h"

#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/Shop/GameStoreService.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

// Whether the store can open is read once here and kept, so CanBoostNow later changes with the
// jackpot alone.
BoostsPanelController::BoostsPanelController(ArcadeFactoryStack& stack)
    : PanelControllerBase(stack, ArcadePanelType::Boosts, "panel_boosts"),
      _cloudBoosts(Services().CloudBoosts()),
      _couldOpenStore(Services().GameStoreService().CanOpenStore()) {
    UseStandardHeader(Tr("boosts_panel.boosts_title"));
}

IReadableData<std::string> BoostsPanelController::Title() const {
    return _cloudBoosts.JackpotMaxReached().Map([](bool isReached) {
        return Tr(isReached ? "boosts_panel.jackpot_reached_description" : "boosts_panel.thankyou_description");
    });
}

// The stored flag is copied into the map. With a store that can open and a jackpot below its
// maximum this is true; reaching the maximum turns it false and hides the footer.
IReadableData<bool> BoostsPanelController::CanBoostNow() const {
    return _cloudBoosts.JackpotMaxReached().Map([can = _couldOpenStore](bool isReached) { return can && !isReached; });
}

// Asks the service again, since the flag from the constructor may be out of date by the time of
// the tap.
void BoostsPanelController::BoostNow() {
    if (!Services().GameStoreService().CanOpenStore()) return;
    // Set before leaving, so that PanelHasHidden finds it even if the panel hides within that
    // call.
    _opensStoreOnClose = true;
    LeaveToPlay();
}

// Closing the panel without BoostNow leaves the flag unset, and no store opens.
void BoostsPanelController::PanelHasHidden() {
    if (_opensStoreOnClose) Services().GameStoreService().OpenStore();
}

void BoostsPanel::Build() {
    const Ui::Row thanks{
        .padding = {Theme::SmallGap, Theme::SmallGap, Theme::SmallGap, Theme::Gap},
        .gap = Theme::Gutter,
        .children =
            {
                Ui::Image{.sprite = "Images/Interstitials/img_booster_particle"}.Size(80),
                Ui::Label{.ref = &_boostsTitleLabel, .style = Theme::Heading}.Grow(),
            },
    };
    const Ui::Node more = StandardButton({
        .ref = &_moreBoostsButton,
        .text = Tr("boosts_panel.more_boosts"),
        .type = ArcadeStandardButton::ButtonType::Secondary,
        .onTap = Call(&BoostsPanelController::ShowMoreBoosts),
    });
    const Ui::Column boostNow{
        .padding = {Theme::Gutter, Theme::Gap},
        .gap = 8,
        .children =
            {
                Theme::Centered(Tr("boosts_panel.boost_now_description"), Theme::Muted.WithSize(13)),
                Theme::Button({
                    .text = Tr("boosts_panel.boost_now"),
                    .kind = Theme::ButtonKind::Purchase,
                    .onTap = Call(&BoostsPanelController::BoostNow),
                }),
            },
    };
    BuildPanel({
        .name = "BoostsPanel",
        .background = TopGlow(Theme::Tickets),
        .contents =
            {
                thanks,
                _boosts.In(Ui::Column{.gap = 8}),
                Theme::EmptyState("Rocket", Tr("boosts_panel.no_boosts")).Ref(&_emptyState),
                more,
            },
        .footer = boostNow.Ref(&_boostNowContainer),
    });
}

void BoostsPanel::BindContents() {
    Bind(_boostsTitleLabel, Controller().Title());
    // The list and the empty state change in one step, so the placeholder shows exactly when the
    // list has no boosts.
    Watch(Controller().CurrentBoosts(), [this](const Boosts::BoostCells& boosts) {
        _boosts.Show(boosts);
        _emptyState->SetActive(boosts.empty());
    });
    _moreBoostsButton->BindEnabled(Controller().HasMoreBoosts());
    BindActive(_boostNowContainer, Controller().CanBoostNow());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
