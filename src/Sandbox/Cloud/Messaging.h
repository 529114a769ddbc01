#pragma once

#include "Platform/Cloud/Messaging.h"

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

} // namespace Orvak::Sandbox
