/*
 * Connects the app with push messaging: tasks fetch or delete the token, while tokens and messages
 * that arrive are raised as events.
 */
#pragma once

#include "Base/Event.h"
#include "Base/Task.h"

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

} // namespace Orvak::Platform
