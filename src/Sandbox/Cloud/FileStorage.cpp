#include "Sandbox/Cloud/FileStorage.h"

#include "Base/Crypto.h"
#include "Platform/Cloud/CloudException.h"
#include "Sandbox/Backend/Network.h"
#include "Sandbox/Seed.h"

#include <limits>

namespace Orvak::Sandbox {
namespace {

constexpr int NotFound = 404;
constexpr int TooLarge = 413;

} // namespace

Task<std::string> FileStorage::Download(std::string path, std::size_t maxSize) {
    co_await _network.RoundTrip();
    const auto bytes = SeedPicture(path);
    if (!bytes) throw Platform::CloudException(NotFound, "There is no file " + path);
    if (bytes->size() > maxSize) throw Platform::CloudException(TooLarge, "The file is too large: " + path);
    co_return *bytes;
}

Task<Platform::FileMetadata> FileStorage::Metadata(std::string path) {
    const std::string bytes = co_await Download(path, std::numeric_limits<std::size_t>::max());
    co_return Platform::FileMetadata{Crypto::ToBase64(Crypto::Md5(bytes)), StartOfDay(Clock::UtcNow())};
}

} // namespace Orvak::Sandbox
