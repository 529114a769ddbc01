/*
 * Reads, writes, lists and deletes whole files. Readers ask FileExists first, so a missing file is
 * an empty optional, while one that is there but cannot be read is an exception. Text takes the
 * same path as bytes, except that reading strips a byte-order mark.
 */
#include "Pelto/Core/FileUtility.h"

#include "Base/Files.h"

// The cached files are few and small, so the tasks do their work at once rather than on another thread.

namespace Orvak::Pelto {

namespace fs = std::filesystem;

bool FileUtility::FileExists(const fs::path& path) {
    std::error_code unreadable;
    // The error-code overload answers false for a path that cannot be examined, where the other
    // would throw. A directory gives false too.
    return fs::is_regular_file(path, unreadable);
}

void FileUtility::CheckAndCreateDirectory(const fs::path& path) {
    Files::CreatePrivateFolder(path);
}

std::vector<fs::path> FileUtility::DirectoryFileList(const fs::path& directory) {
    std::vector<fs::path> files;
    if (!fs::exists(directory)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

bool FileUtility::IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    constexpr std::size_t MaxLength = 200; // Leaves room for the suffix of a file that is being written.
    // The sv literal keeps the zero byte in the search set; as a plain C string, the set would end
    // before it.
    return !name.empty() && name.size() <= MaxLength && name != "." && name != ".." &&
           name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

Task<std::optional<std::string>> FileUtility::ReadTextFromFile(fs::path path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    auto text = co_await ReadBytesFromFile(std::move(path));
    if (text && text->starts_with(ByteOrderMark)) text->erase(0, ByteOrderMark.size());
    co_return text;
}

Task<std::optional<std::string>> FileUtility::ReadBytesFromFile(fs::path path) {
    if (!FileExists(path)) co_return std::nullopt;
    auto bytes = Files::Read(path);
    if (!bytes) throw fs::filesystem_error("Could not read", path, std::make_error_code(std::errc::io_error));
    co_return bytes;
}

Task<> FileUtility::WriteTextToFile(fs::path path, std::string text) {
    return WriteBytesToFile(std::move(path), std::move(text));
}

Task<> FileUtility::WriteBytesToFile(fs::path path, std::string bytes) {
    Files::WriteAtomic(path, bytes);
    co_return;
}

Task<> FileUtility::DeleteFile(fs::path path) {
    // FileExists limits this to regular files; fs::remove alone would also delete an empty
    // directory.
    if (FileExists(path)) fs::remove(path);
    co_return;
}

} // namespace Orvak::Pelto
