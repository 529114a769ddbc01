#pragma once

#include "Base/Task.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvak::Pelto {

/// The files of the local caches. Tasks fail with the file system's error; a missing file is none.
namespace FileUtility {

bool FileExists(const std::filesystem::path& path);
void CheckAndCreateDirectory(const std::filesystem::path& path);
/// The files directly inside; none for a missing directory.
std::vector<std::filesystem::path> DirectoryFileList(const std::filesystem::path& directory);

/// Whether `name`, joined to a directory, names a file directly inside it. Names that come from outside must pass this.
bool IsPlainFileName(std::string_view name);

/// Without a leading byte-order mark.
Task<std::optional<std::string>> ReadTextFromFile(std::filesystem::path path);
Task<std::optional<std::string>> ReadBytesFromFile(std::filesystem::path path);

// Both create the directory, and never leave a partly written file.
Task<> WriteTextToFile(std::filesystem::path path, std::string text);
Task<> WriteBytesToFile(std::filesystem::path path, std::string bytes);

Task<> DeleteFile(std::filesystem::path path);

} // namespace FileUtility

} // namespace Orvak::Pelto
