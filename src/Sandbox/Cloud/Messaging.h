#pragma once

#include "Platform/Cloud/Messaging.h"

#include <vector>

namespace Orvak::Sandbox {

class Network;
class Tree;

class Messaging final : public Platform::IMessaging {
public:
    Messaging(Tree& device, const Network& network) : _device(device), _network(network) {}

    Task<std::string> GetToken() override;
    Task<> DeleteToken() override;

    /// A message reaches only a device that holds a token.
    void Deliver(Platform::PushMessage message);

private:
    Tree& _device;
    const Network& _network;
};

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
