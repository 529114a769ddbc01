/*
 * Combines the clock with the latest offers, so that both passing time and new offers update the
 * expired flag and the time left.
 */
#include "Pelto/Avatar/AvatarTime.h"

#include "Pelto/Avatar/Models/AvatarRecords.h"

namespace Orvak::Pelto::Avatar {
namespace {

DateTime ExpiryTime(std::int64_t expiresAt) {
    // Integer division drops the milliseconds: 10999 gives second 10.
    return FromUnixSeconds(expiresAt / 1000);
}

} // namespace

AvatarTime::AvatarTime(const IObservable<DateTime>& oneSecondTickTock,
    const IObservable<std::shared_ptr<const AvatarOffersMetadata>>& avatarOffersMetadata) {
    CombineLatest(oneSecondTickTock, avatarOffersMetadata)
        .Subscribe([this](DateTime utcNow, const std::shared_ptr<const AvatarOffersMetadata>& offers) {
            Refresh(utcNow, offers.get());
        })
        .AddTo(_subscriptionGroup);
}

bool AvatarTime::HasExpired(DateTime utcNow, std::int64_t expiresAt) {
    // The expiry second itself counts as expired, so whenever Refresh stores a time left, it is
    // above zero.
    return ExpiryTime(expiresAt) <= utcNow;
}

void AvatarTime::Refresh(DateTime utcNow, const AvatarOffersMetadata* offers) {
    const bool expired =
        !offers || !offers->dailyAvatarOffer || HasExpired(utcNow, offers->dailyAvatarOffer->expiresAt);
    _hasOffersExpired.SetValue(expired);
    if (!expired) _avatarOffersTimeRemaining.SetValue(ExpiryTime(offers->dailyAvatarOffer->expiresAt) - utcNow);
}

} // namespace Orvak::Pelto::Avatar
