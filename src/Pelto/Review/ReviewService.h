#pragma once

#include "Base/Task.h"

namespace Orvak::Platform {
class IReview;
}

namespace Orvak::Pelto {

/// Asks the player to rate the game. The store decides whether the question really appears.
class ReviewService final {
public:
    ReviewService();

    void RequestStoreReview();

private:
    Task<> RequestGooglePlayReview();

    Platform::IReview& _reviewManager;
};

} // namespace Orvak::Pelto
