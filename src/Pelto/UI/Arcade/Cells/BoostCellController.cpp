/*
 * Turns one boost into four display texts: who sent it, how much, a message and its age. Update
 * rewrites all four, while the ticker rewrites only the age.
 */
#include "Pelto/UI/Arcade/Cells/BoostCellController.h"

#include "Pelto/Boosts/CloudBoosts.h"
#include "Pelto/Core/TimeUtility.h"
#include "Pelto/Localization/PeltoStrings.h"
#include "Pelto/UI/Arcade/Cells/SatsText.h"

namespace Orvak::Pelto::UI {

using Boosts::BoostData;

// The boost is stored before subscribing, so a ticker that fires at once already finds a creation
// time.
BoostCellController::BoostCellController(const BoostData& boost, const IObservable<DateTime>& ticker) : _boost(boost) {
    ticker.Subscribe([this](DateTime now) { RefreshDate(now); }).AddTo(_subscriptions);
    Update(boost);
}

void BoostCellController::Update(const BoostData& boost) {
    _boost = boost;
    _orvakId.SetValue(boost.IsAnonymous || boost.OrvakId.empty() ? Tr("boosts_panel.anonymous") : boost.OrvakId);
    _satsValue.SetValue(SatsText("boosts_panel", boost.Amount));
    _message.SetValue(boost.Type == BoostData::BoostType::Start
                          ? Tr("boosts_panel.boost_start_thanks")
                          : Boosts::CloudBoosts::BoostThankYouMessage(boost.ReplyStringId));
    RefreshDate(TimeUtility::TimeNow());
}

void BoostCellController::RefreshDate(DateTime now) {
    // Rounds down to whole minutes: 59 seconds give 0 and read as just now, 60 give 1. A creation
    // time ahead of the clock gives a negative age, which also reads as just now.
    const auto age = std::chrono::floor<std::chrono::minutes>(now - _boost.CreatedAt);
    _timeSinceBoost.SetValue(age.count() < 1 ? Tr("boosts_panel.just_now") : TimeUtility::TimeSpanToString(age));
}

} // namespace Orvak::Pelto::UI
