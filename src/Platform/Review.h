#pragma once

#include "Base/Task.h"

#include <optional>
#include <string>

namespace Orvak::Platform {

struct ReviewInfo {
    std::string ticket;
};

/// The store's in-app review flow.
class IReview {
public:
    virtual ~IReview() = default;

    /// Nothing when the request ends with an error.
    virtual Task<std::optional<ReviewInfo>> RequestFlow() = 0;
    virtual void LaunchFlow(const ReviewInfo& info) = 0;
};

} // namespace Orvak::Platform
