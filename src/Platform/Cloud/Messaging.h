#pragma once

#include "Base/Event.h"
#include "Base/Task.h"
#include "Platform/Listener.h"

#include <functional>
#include <map>
#include <string>

namespace Orvak::Platform {

struct PushMessage {
    bool opened = false; ///< The player tapped its notification.
    std::map<std::string, std::string> data;
};

class IMessaging {
public:
    virtual ~IMessaging() = default;

    Event<std::string> TokenReceived;
    Event<PushMessage> MessageReceived;

    virtual Task<std::string> GetToken() = 0;
    virtual Task<> DeleteToken() = 0;
};

class IDynamicLinks {
public:
    virtual ~IDynamicLinks() = default;

    /// Hears each web link that opens the app. One that came while nobody listened is delivered on a later frame.
    virtual Listener Listen(std::function<void(const std::string& url)> callback) = 0;
};

} // namespace Orvak::Platform
