/*
 * Keeps a reward's texts and state up to date from a clock that ticks once a second. `Update`
 * replaces the data, and the next tick works out the status from it, so until the first tick the
 * state is `Unknown`. Claimed and expired are final: later ticks leave them alone.
 */
#include "Pelto/UI/Arcade/Cells/PrizeHistoryCellController.h"

#include "Engine/Graphics/Sprite.h"
#include "Pelto/Core/PeltoConfig.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Arcade/Cells/SatsText.h"

namespace Orvak::Pelto::UI {

PrizeHistoryCellController::PrizeHistoryCellController(const Claim::PrizeData& prize, PeltoCore& core)
    : _prize(prize), _config(core.PeltoConfig()), _type(prize.Type) {
    Update(prize);
    // The callback holds a bare `this`, and the subscription goes into `_subscriptions` so that
    // `Dispose` can end it.
    core.OneSecondTickTock().Subscribe([this](DateTime now) { RefreshStatus(now); }).AddTo(_subscriptions);
}

void PrizeHistoryCellController::Update(const Claim::PrizeData& prize) {
    _prize = prize;
    _title.SetValue(prize.Title);
    _satsValue.SetValue(SatsText("prizes_panel", prize.SatsValue));
}

std::int64_t PrizeHistoryCellController::CalculateTotalUnclaimedSats(DateTime now) const {
    // Matches `RefreshStatus`, where the reward expires only once `now` is past `ExpiresAt`.
    return now <= _prize.ExpiresAt ? _prize.SatsValue : 0;
}

IReadableData<bool> PrizeHistoryCellController::HasExpired() const {
    return _prizeState.Map([](PrizeState state) { return state == PrizeState::Expired; });
}

Engine::Sprite PrizeHistoryCellController::DailyDrawIcon() const {
    return _config.DailyDrawLogo();
}

void PrizeHistoryCellController::RefreshStatus(DateTime now) {
    if (_prizeState.Value() == PrizeState::Claimed || _prizeState.Value() == PrizeState::Expired) return;
    // Tested before the expiry, so a reward that was withdrawn in time still reads as claimed
    // after its date.
    if (_prize.Status == "withdrawn") {
        SetStatus(Tr("prizes_panel.claimed"), PrizeState::Claimed);
    } else if (now > _prize.ExpiresAt) {
        SetStatus(Tr("prizes_panel.expired"), PrizeState::Expired);
    } else {
        const std::string timeLeft = TimeUtility::TimeSpanToString(_prize.ExpiresAt - now);
        SetStatus(Tr("prizes_panel.expires_soon", {{"timeRemaining", timeLeft}}), PrizeState::Active);
    }
}

void PrizeHistoryCellController::SetStatus(std::string description, PrizeState state) {
    // The text goes first, so whoever reacts to the state already finds the words that belong to
    // it.
    _statusDescription.SetValue(std::move(description));
    _prizeState.SetValue(state);
}

} // namespace Orvak::Pelto::UI
