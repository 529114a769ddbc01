/*
 * Holds a copy of one boost and the observable texts made from it. Update replaces the data and
 * the texts, and the ticker refreshes the age in between.
 */
#pragma once

#include "Pelto/Boosts/Models/BoostData.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::UI {

/// One boost in a list, whose age follows the ticker.
class BoostCellController final {
public:
    BoostCellController(const Boosts::BoostData& boost, const IObservable<DateTime>& ticker);

    void Update(const Boosts::BoostData& boost);
    // Stops the age from following the ticker. The texts keep their last values, and Update can
    // still change them.
    void Dispose() { _subscriptions.Terminate(); }

    [[nodiscard]] const std::string& BoostId() const { return _boost.BoostId; }
    [[nodiscard]] IReadableData<std::string> OrvakId() const { return _orvakId; }
    [[nodiscard]] IReadableData<std::string> TimeSinceBoost() const { return _timeSinceBoost; }
    [[nodiscard]] IReadableData<std::string> SatsValue() const { return _satsValue; }
    [[nodiscard]] IReadableData<std::string> Message() const { return _message; }

private:
    void RefreshDate(DateTime now);

    // Kept after the texts are made, because the age is worked out again from CreatedAt at each
    // tick.
    Boosts::BoostData _boost;
    Variable<std::string> _orvakId;
    Variable<std::string> _timeSinceBoost;
    Variable<std::string> _satsValue;
    Variable<std::string> _message;
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::UI
