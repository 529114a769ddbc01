#include "Sandbox/Cloud/Messaging.h"

#include "Base/Ids.h"
#include "Base/Runtime.h"
#include "Sandbox/Backend/Network.h"
#include "Sandbox/State/Tree.h"

namespace Orvak::Sandbox {
namespace {

constexpr const char* TokenPath = "pushToken";

} // namespace

Task<std::string> Messaging::GetToken() {
    co_await (_device.Has(TokenPath) ? Yield() : _network.RoundTrip());
    if (_device.Has(TokenPath)) co_return _device.Get(TokenPath).AsString();
    const std::string token = Ids::Guid();
    _device.Set(TokenPath, token);
    TokenReceived(token);
    co_return token;
}

Task<> Messaging::DeleteToken() {
    co_await _network.RoundTrip();
    _device.Remove(TokenPath);
}

void Messaging::Deliver(Platform::PushMessage message) {
    if (_device.Has(TokenPath)) Runtime::Current().Post([this, message] { MessageReceived(message); });
}

} // namespace Orvak::Sandbox
