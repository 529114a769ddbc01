#pragma once

#include "Platform/Listener.h"

#include <functional>
#include <string>

namespace Orvak::Platform {

class IDynamicLinks {
public:
    virtual ~IDynamicLinks() = default;

    /// Hears each web link that opens the app. One that came while nobody listened is delivered on a later frame.
    virtual Listener Listen(std::function<void(const std::string& url)> callback) = 0;
};

} // namespace Orvak::Platform
