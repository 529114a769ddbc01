#pragma once

#include "Pelto/Claim/Models/PrizeData.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Engine {
class Sprite;
}

namespace Orvak::Pelto {
class PeltoCore;
struct PeltoConfig;
} // namespace Orvak::Pelto

namespace Orvak::Pelto::UI {

/// One reward in a list. It counts down to its expiry, and once claimed or expired it stays so.
class PrizeHistoryCellController final {
public:
    enum class PrizeState { Unknown, Active, Claimed, Expired };

    PrizeHistoryCellController(const Claim::PrizeData& prize, PeltoCore& core);

    /// A new status shows at the next second.
    void Update(const Claim::PrizeData& prize);
    void Dispose() { _subscriptions.Terminate(); }

    /// Its satoshis up to and including the moment of its expiry, and 0 afterwards.
    [[nodiscard]] std::int64_t CalculateTotalUnclaimedSats(DateTime now) const;

    [[nodiscard]] const std::string& RewardId() const { return _prize.RewardId; }
    [[nodiscard]] IReadableData<std::string> Title() const { return _title; }
    [[nodiscard]] IReadableData<Claim::PrizeData::PrizeType> Type() const { return _type; }
    [[nodiscard]] IReadableData<std::string> SatsValue() const { return _satsValue; }
    [[nodiscard]] IReadableData<std::string> StatusDescription() const { return _statusDescription; }
    [[nodiscard]] IReadableData<bool> HasExpired() const;
    [[nodiscard]] Engine::Sprite DailyDrawIcon() const;

private:
    void RefreshStatus(DateTime now);
    void SetStatus(std::string description, PrizeState state);

    Claim::PrizeData _prize;
    const PeltoConfig& _config;
    Variable<std::string> _title;
    Variable<Claim::PrizeData::PrizeType> _type;
    Variable<std::string> _satsValue;
    Variable<std::string> _statusDescription;
    Variable<PrizeState> _prizeState{PrizeState::Unknown};
    SubscriptionGroup _subscriptions;
};

} // namespace Orvak::Pelto::UI
