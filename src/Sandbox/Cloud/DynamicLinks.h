#pragma once

#include "Base/Event.h"
#include "Platform/Cloud/DynamicLinks.h"

#include <vector>

namespace Orvak::Sandbox {

/// Holds the links that arrive before anybody listens, and hands them over later on the main thread.
class DynamicLinks final : public Platform::IDynamicLinks {
public:
    Platform::Listener Listen(std::function<void(const std::string& url)> callback) override;

    void Deliver(std::string url);

private:
    void FlushLater();

    Event<const std::string&> _received;
    std::vector<std::string> _waiting;
};

} // namespace Orvak::Sandbox
