#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvak::Files {

/// None if the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file so that a crash leaves the old contents or the new, never a mixture. Makes the folders above it.
/// Only the owner can read the file. Throws `std::system_error`, naming the path.
void WriteAtomic(const std::filesystem::path& path, std::string_view contents);

/// Makes a folder that only its owner can enter, unless it exists. Throws `std::system_error` if it cannot be written
/// to.
void CreatePrivateFolder(const std::filesystem::path& path);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A new empty folder that is deleted, with its contents, along with this object.
class TemporaryFolder final {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Orvak::Files
