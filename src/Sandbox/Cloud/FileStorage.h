#pragma once

#include "Platform/Cloud/FileStorage.h"

namespace Orvak::Sandbox {

class Network;

/// Every bucket holds the sandbox's pictures, as "<name>.png".
class FileStorage final : public Platform::IFileStorage {
public:
    explicit FileStorage(const Network& network) : _network(network) {}

    Task<std::string> Download(std::string path, std::size_t maxSize) override;
    Task<Platform::FileMetadata> Metadata(std::string path) override;

private:
    const Network& _network;
};

} // namespace Orvak::Sandbox
