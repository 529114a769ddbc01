#pragma once

#include "Base/Time.h"
#include "Pelto/Reactive/Variable.h"

namespace Orvak::Pelto::Avatar {

struct AvatarOffersMetadata;

/// Counts down to the end of the daily offer.
class AvatarTime final {
public:
    AvatarTime(const IObservable<DateTime>& oneSecondTickTock,
        const IObservable<std::shared_ptr<const AvatarOffersMetadata>>& avatarOffersMetadata);

    /// `expiresAt` is in Unix milliseconds, of which only whole seconds count.
    static bool HasExpired(DateTime utcNow, std::int64_t expiresAt);

    /// Keeps its last value once the offer has expired.
    [[nodiscard]] IReadableData<TimeSpan> AvatarOffersTimeRemaining() const { return _avatarOffersTimeRemaining; }
    /// Also true while there is no offer.
    [[nodiscard]] IReadableData<bool> HasOffersExpired() const { return _hasOffersExpired; }

private:
    void Refresh(DateTime utcNow, const AvatarOffersMetadata* offers);

    Variable<bool> _hasOffersExpired{false};
    Variable<TimeSpan> _avatarOffersTimeRemaining;
    SubscriptionGroup _subscriptionGroup;
};

} // namespace Orvak::Pelto::Avatar
