/*
 * Follows the signed-in player's unclaimed rewards and turns them into a sum, a countdown and a
 * trigger for reloading the history. SetupDocumentReference must run first; it watches the user id
 * and lets ListenForUser replace the listener. Each snapshot rebuilds the cells, and the
 * one-second tick derives the published sum and remaining time from them.
 */
#include "Pelto/Claim/CloudPrizes.h"

#include "Pelto/Analytics/PeltoAnalytics.h"
#include "Pelto/Auth/AuthControl.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/PeltoCore.h"
#include "Pelto/UI/Arcade/Cells/PrizeHistoryCellController.h"
#include "Platform/Cloud/CloudApp.h"
#include "Platform/Services.h"

#include <algorithm>

namespace Orvak::Pelto::Claim {

CloudPrizes::CloudPrizes(PeltoCore& core) : _core(core), _transactionObserver(core) {
    // Kept apart from _userSubscriptions, which SetupDocumentReference terminates, so the clock
    // survives a repeated setup.
    core.OneSecondTickTock().Subscribe([this](DateTime now) { OnTick(now); }).AddTo(_tickerSubscriptions);
}

void CloudPrizes::SetupDocumentReference() {
    // The history needs its document store before the user subscription starts, since a snapshot
    // leads straight to a history query.
    _history.SetupDocumentReference(Platform::Current().cloud.Documents());
    _transactionObserver.SetupDocumentReference();
    _userSubscriptions.Terminate();

    const auto userData = _core.AuthControl().User().UserData();
    // Signed out maps to an empty id. Other changes to the user data yield the same id and do not
    // restart the listener.
    userData.Map([](const Auth::UserData& user) { return user.IsSignedIn ? user.UserId : std::string(); })
        .DistinctUntilChanged()
        .Subscribe([this](const std::string& userId) { ListenForUser(userId); })
        .AddTo(_userSubscriptions);
}

std::int64_t CloudPrizes::UnclaimedSatsSnapshot() const {
    return CalculateTotalUnclaimedSats(_activeUnclaimedPrizes.Value(), TimeUtility::TimeNow());
}

IReadableData<bool> CloudPrizes::CanWithdrawPrizes() const {
    // The sum starts at -1 and is first set by a tick, so this is false until then.
    return _unclaimedSats.Map([](std::int64_t sats) { return sats > 0; });
}

IReadableData<bool> CloudPrizes::HasAnyPrizeHistory() const {
    const auto any = [](const PrizeCells& unclaimed, const PrizeCells& past) {
        return !unclaimed.empty() || !past.empty();
    };
    return MappedReadableData(any, _activeUnclaimedPrizes, _history.PrizeControllers());
}

void CloudPrizes::UpdateHistoricalPrizes(bool fetchMore) {
    const std::string userId = _core.AuthControl().User().UserId();
    if (userId.empty()) {
        PeltoAnalytics::ReportUnexpectedState();
    } else {
        _history.UpdateHistoricalPrizes(userId, _core, fetchMore);
    }
}

std::int64_t CloudPrizes::CalculateTotalUnclaimedSats(const PrizeCells& cells, DateTime now) {
    std::int64_t total = 0;
    for (const auto& cell : cells) total += cell->CalculateTotalUnclaimedSats(now);
    return total;
}

void CloudPrizes::ListenForUser(const std::string& userId) {
    // The former user's listener has to end even when nobody is signed in now.
    _listener.Stop();
    if (userId.empty()) return;
    // The time limit is fixed when listening starts, so a reward that expires later still matches
    // the query.
    _listener = Platform::Current().cloud.Documents().Listen(
        Rewards::Unclaimed(_core, userId).WhereGreaterOrEqual("expiresAt", TimeUtility::TimeNow()),
        [this](const Platform::QuerySnapshot& result) { UnclaimedPrizesValueChanged(result); });
}

void CloudPrizes::UnclaimedPrizesValueChanged(const Platform::QuerySnapshot& result) {
    try {
        _latestPrizeWon.reset();
        _oldestPrizeWon.reset();
        std::vector<PrizeData> prizes;
        // All documents are parsed before the cells change, so if one throws, the list stays as it
        // was.
        for (const Platform::DocumentSnapshot& document : result) prizes.push_back(Rewards::Parse(document));
        ShowUnclaimedPrizes(prizes);
        // A reward that has left the unclaimed list may now belong to the history, so that starts
        // again from its first page.
        UpdateHistoricalPrizes(false);
    } catch (const std::exception& error) {
        _core.ShowFatalError(error.what());
        PeltoAnalytics::LogException(error);
    }
}

void CloudPrizes::ShowUnclaimedPrizes(const std::vector<PrizeData>& prizes) {
    _activeUnclaimedPrizes.SetValue(Rewards::UpdateCells(_core, _activeUnclaimedPrizes.Value(), prizes));
    // The cells are already emptied by now; with no prizes the iterators below would point at the
    // end and could not be dereferenced.
    if (prizes.empty()) return;
    // Oldest means first to expire: with expiries at 10:00, 12:00 and 11:00, the first becomes
    // oldest and the second latest.
    const auto [oldest, latest] = std::ranges::minmax_element(prizes, {}, &PrizeData::ExpiresAt);
    _oldestPrizeWon = *oldest;
    _latestPrizeWon = *latest;
}

void CloudPrizes::OnTick(DateTime now) {
    _unclaimedSats.SetValue(CalculateTotalUnclaimedSats(_activeUnclaimedPrizes.Value(), now));
    // The moment of expiry itself still counts, with a span of zero; one second later the text is
    // the fixed "0s".
    const bool isCounting = _oldestPrizeWon && now <= _oldestPrizeWon->ExpiresAt;
    _expiryTimeRemaining.SetValue(isCounting ? TimeUtility::TimeSpanToString(_oldestPrizeWon->ExpiresAt - now) : "0s");
}

} // namespace Orvak::Pelto::Claim
