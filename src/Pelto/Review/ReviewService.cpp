/*
 * Requests a review flow from the platform and launches it if one came back; RequestStoreReview
 * hands its caller no result.
 */
#include "Pelto/Review/ReviewService.h"

#include "Platform/Review.h"
#include "Platform/Services.h"

namespace Orvak::Pelto {

ReviewService::ReviewService() : _reviewManager(Platform::Current().review) {}

void ReviewService::RequestStoreReview() {
    RequestGooglePlayReview();
}

Task<> ReviewService::RequestGooglePlayReview() {
    if (const auto info = co_await _reviewManager.RequestFlow()) _reviewManager.LaunchFlow(*info);
}

} // namespace Orvak::Pelto
