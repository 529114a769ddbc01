#include "Base/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Orvak::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowCannotWrite(const fs::path& path, int code) {
    throw std::system_error(code, std::generic_category(), "Cannot write to " + path.string());
}

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A failure names `wanted`, the folder that was asked for, and not the one above it where making it stopped: only
/// the caller's own folder means anything to whoever reads the message.
void CreateEachFolder(const fs::path& path, const fs::path& wanted) {
    std::error_code error;
    // Each folder that is made, not only the last, is the owner's alone, whatever the umask.
    if (!fs::is_directory(path, error) && path.has_parent_path() && path.parent_path() != path)
        CreateEachFolder(path.parent_path(), wanted);
    if (fs::create_directory(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) ThrowCannotWrite(wanted, error.value());
}

} // namespace

std::optional<std::string> Read(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Read straight into a string of the file's size, which a picture of megabytes would otherwise be copied into
    // several times over; and then whatever it grew by meanwhile.
    const auto size = fs::file_size(path, error);
    std::string contents(error ? 0 : size, '\0');
    file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    contents.resize(static_cast<std::size_t>(file.gcount()));
    std::array<char, 1 << 16> more{};
    while (file.read(more.data(), more.size()) || file.gcount() > 0) {
        contents.append(more.data(), static_cast<std::size_t>(file.gcount()));
    }
    return contents;
}

void WriteAtomic(const fs::path& path, std::string_view contents) {
    if (path.has_parent_path()) CreatePrivateFolder(path.parent_path());
    std::string draft = path.string() + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0) ThrowCannotWrite(path, errno);

    const bool replaced = WriteAll(file, contents) && ::fsync(file) == 0 && ::rename(draft.c_str(), path.c_str()) == 0;
    const int code = errno;
    ::close(file);
    if (replaced) return;
    ::unlink(draft.c_str());
    ThrowCannotWrite(path, code);
}

void CreatePrivateFolder(const fs::path& path) {
    CreateEachFolder(path, path);
    if (::access(path.c_str(), W_OK | X_OK) != 0) ThrowCannotWrite(path, errno);
}

void MakePrivate(const fs::path& folder) {
    constexpr fs::perms Shared = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    fs::permissions(folder, Shared, fs::perm_options::remove, error);
    if (error) ThrowCannotWrite(folder, error.value());
    // A link is left alone, so as not to change what it points at.
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
        entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_symlink(ignored)) fs::permissions(entry->path(), Shared, fs::perm_options::remove, ignored);
    }
    if (error) ThrowCannotWrite(folder, error.value());
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "orvak-XXXXXX").string();
    if (!::mkdtemp(name.data())) ThrowCannotWrite(name, errno);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace Orvak::Files
