/*
 * Shows the price and prizes of one tier and takes the player from the play button to the game.
 * The footer's trigger starts PlayDuelTriggered, which checks the bolts, switches the footer to
 * waiting and awaits the betting service. Meanwhile a subscription to the current duel puts the
 * opponent's name and avatar on the panel. Success leaves for the game, while an exception
 * restores the button and opens an alert.
 */
#include "Pelto/UI/Arcade/Panels/Duels/DuelStartPanel.h"

#include "Engine/Scene/Time.h"
#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Betting/BettingService.h"
#include "Pelto/Core/StringUtility.h"
#include "Pelto/Esports/EsportsPopupUtility.h"
#include "Pelto/Esports/EsportsService.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoServices.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelStartFooterComponent.h"
#include "Pelto/UI/Arcade/Panels/Duels/DuelStartHeaderComponent.h"
#include "Pelto/UI/Arcade/Panels/Duels/Duelists.h"
#include "Pelto/UI/Popups/CommonAlertPopupController.h"

namespace Orvak::Pelto::UI::Arcade::Panels {

// The footer's initialiser reads _tier, so _tier has to stay declared before _playFooter. The
// footer gets the same delay as the betting service, 3000 milliseconds, so that the progress bar
// matches the wait.
DuelStartPanelController::DuelStartPanelController(ArcadeFactoryStack& stack, Betting::BoltTierMetadata tier)
    : PanelControllerBase(stack, ArcadePanelType::DuelStart, "panel_duel_start"),
      _tier(std::move(tier)),
      _duelists(Services()),
      _playFooter(
          std::make_shared<DuelStartFooterComponentController>(Core().UserPrefs(), _tier.entryFee, StartDuelDelay)) {
    UseCustomHeader(std::make_shared<DuelStartHeaderComponentController>(HeaderComponentFader(), _playFadeAnimation));
    UseCustomFooter(_playFooter);
    const auto showOpponent = [this](const std::optional<Betting::DuelMatchData>& duel) {
        // An empty value, or a duel without an opponent yet, leaves the name and avatar as they
        // are.
        if (duel && duel->Opponent) _duelists.SetOpponent(*duel->Opponent);
    };
    Services().BettingService().CurrentDuelMatchData().Subscribe(showOpponent).AddTo(_subscriptionGroup);
    // Nothing awaits the returned task, so a failed start has to be handled inside the coroutine.
    _playFooter->PlayDuelTrigger().Subscribe([this] { PlayDuelTriggered(); }).AddTo(_subscriptionGroup);
}

Task<> DuelStartPanelController::PlayDuelTriggered() {
    // This comes before any change to the footer, so after a refusal the play button is still
    // there to tap.
    if (!Services().EsportsService().CanSpendBolts(_tier.entryFee)) {
        Esports::EsportsPopupUtility::OpenOutOfBoltsPopup(Stack(), Core());
        co_return;
    }

    // The player may leave this panel meanwhile. The duel is paid for all the same, so the game still gets the screen.
    const auto self = Shared(this);
    // Blocks a second tap during the fade, when the button is still visible. The footer lifts the
    // block itself once the contents are swapped.
    _playFooter->SetInteractable(false);
    _playFooter->BeginStartDuelAnimation();
    // Stands in until the subscription in the constructor delivers the real opponent.
    _duelists.SetOpponentName("Matching...");
    try {
        co_await Services().BettingService().PlayDuelForTier(_tier.id, StartDuelDelay);
        LeaveToPlay();
    } catch (const std::exception& error) {
        PeltoAnalytics::LogException(error);
        StartFailed();
    }
}

// Undoes the waiting state: the name is emptied, since it may still say that a match is being
// sought, and the footer goes back to its button before the alert opens.
void DuelStartPanelController::StartFailed() {
    _duelists.SetOpponentName({});
    _playFooter->ReturnToPlayButton();
    const Popups::CommonAlertData alert{
        .Title = Tr("duel_start.failed_title"),
        .Description = Tr("duel_start.failed_description"),
        .PrimaryButtonTitle = Tr("duel_start.failed_ok"),
    };
    Popups::ShowAlert(Core().PopupsStack(), alert);
}

void DuelStartPanel::Build() {
    const Ui::Nodes prizes{
        _winnerPrize.Describe(Tr("duel_start.winner_gets"), Theme::Good),
        _loserPrize.Describe(Tr("duel_start.loser_gets"), Theme::MutedInk),
    };
    BuildPanel({
        .name = "DuelStartPanel",
        .background = TopGlow(Theme::Accent),
        .contents =
            {
                DuelHeading("Start a duel", Tr("duel_start.subtitle")),
                Ui::Embed(&_duelists),
                EntryFeeCard(Tr("duel_result.entry_fee"), nullptr, &_entryFeeLabel),
                Ui::Grid{.gap = Theme::Gap, .children = prizes},
            },
    });
}

void DuelStartPanel::BindContents() {
    const Betting::BoltTierMetadata& tier = Controller().Tier();
    _duelists->Setup(Controller().Duelists());
    _entryFeeLabel->SetText(StringUtility::FormatNumber(tier.entryFee));
    _winnerPrize.Show({.bolts = tier.reward, .xp = tier.xp});
    // Leaving bolts unset hides that figure on the loser's card. The xp is the same for both
    // sides.
    _loserPrize.Show({.xp = tier.xp});
}

void DuelStartPanel::Update() {
    // The base class has its own update, which this override would otherwise cut off.
    Panel::Update();
    if (HasController()) Controller().PlayFadeAnimation().Update(Engine::Time::Delta());
}

} // namespace Orvak::Pelto::UI::Arcade::Panels
