#include "Sandbox/Cloud/DynamicLinks.h"

#include "Base/Runtime.h"

namespace Orvak::Sandbox {

Platform::Listener DynamicLinks::Listen(std::function<void(const std::string& url)> callback) {
    FlushLater();
    return Platform::Listener(std::make_shared<Connection>(_received.Connect(std::move(callback))));
}

void DynamicLinks::Deliver(std::string url) {
    _waiting.push_back(std::move(url));
    FlushLater();
}

void DynamicLinks::FlushLater() {
    Runtime::Current().Post([this] {
        if (_received.IsEmpty()) return;
        for (const std::string& url : std::exchange(_waiting, {})) Guarded([&] { _received(url); });
    });
}

} // namespace Orvak::Sandbox
