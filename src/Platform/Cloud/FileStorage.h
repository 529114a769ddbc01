#pragma once

#include "Base/Task.h"
#include "Base/Time.h"

#include <string>

namespace Orvak::Platform {

struct FileMetadata {
    std::string md5Hash;
    DateTime updatedTime;
};

/// One bucket of the cloud's file storage. A missing or oversized file fails the task with `CloudException`.
class IFileStorage {
public:
    virtual ~IFileStorage() = default;

    /// The file's bytes.
    virtual Task<std::string> Download(std::string path, std::size_t maxSize) = 0;
    virtual Task<FileMetadata> Metadata(std::string path) = 0;
};

} // namespace Orvak::Platform
