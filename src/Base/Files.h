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

/// Makes a folder that only its owner can enter, and so each folder above it that it makes, unless it exists. Throws
/// `std::system_error`, naming this folder however far above it the making stopped, if it cannot be written to.
void CreatePrivateFolder(const std::filesystem::path& path);

/// Takes every permission of the group and of others from the folder and from all in it, which a folder of an older
/// version or one made under a loose umask may have. Links are not followed. Throws `std::system_error` if the folder
/// itself cannot be changed.
void MakePrivate(const std::filesystem::path& folder);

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
