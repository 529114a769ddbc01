#include "Engine/Graphics/Detail/PictureStore.h"

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Orvak::Engine {
namespace {

namespace fs = std::filesystem;

/// Raised whenever the pixels that a key gives may change, so that older files are no longer found.
constexpr std::string_view Format = "VPIC1";
constexpr std::size_t DigestSize = 32;
/// The rasteriser makes no side longer than 4096 pixels; one more allows for its rounding up.
constexpr int LargestSide = 4097;

/// The format, the width and the height as four bytes each, least significant first, then the key.
constexpr std::size_t HeaderSize = Format.size() + 8 + DigestSize;
constexpr std::size_t LargestFile = HeaderSize + std::size_t{LargestSide} * LargestSide * 4 + DigestSize;

/// A picture's file within the folder.
std::string FileName(const std::string& key) {
    return key + ".pic";
}

/// Closes a descriptor when it goes.
class Descriptor final {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    [[nodiscard]] int Get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

std::string_view View(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void AppendNumber(std::string& out, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(number >> shift & 0xFF);
}

std::uint32_t ReadNumber(std::string_view bytes) {
    std::uint32_t number = 0;
    for (int index = 3; index >= 0; --index) number = number << 8 | static_cast<std::uint8_t>(bytes[index]);
    return number;
}

/// The whole file's size for a picture of that header, or 0 if it holds none.
std::size_t SizeFor(std::string_view header, std::string_view digest) {
    if (!header.starts_with(Format) || header.substr(Format.size() + 8, DigestSize) != digest) return 0;
    const std::uint32_t width = ReadNumber(header.substr(Format.size()));
    const std::uint32_t height = ReadNumber(header.substr(Format.size() + 4));
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) return 0;
    return HeaderSize + std::size_t{width} * height * 4 + DigestSize;
}

/// Fills `out` from the file at `offset`; false if the file ends or fails first.
bool ReadAt(int file, std::span<char> out, std::size_t offset) {
    for (std::size_t done = 0; done < out.size();) {
        const ssize_t count = ::pread(file, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t count = ::write(file, contents.data(), contents.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

/// Written beside the file and renamed over it, so that a reader finds the old contents or the new. Whatever had the
/// name before, a link included, is replaced, and nothing outside the folder is touched.
bool WriteReplacing(int folder, const std::string& name, std::string_view contents) {
    std::string draft;
    int opened = -1;
    for (int attempt = 0; attempt < 100 && opened < 0; ++attempt) {
        draft = fmt::format("{}.{}-{}", name, ::getpid(), attempt);
        opened =
            ::openat(folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (opened < 0 && errno != EEXIST) return false;
    }
    const Descriptor file(opened);
    if (!file) return false;
    if (WriteAll(file.Get(), contents) && ::renameat(folder, draft.c_str(), folder, name.c_str()) == 0) return true;
    ::unlinkat(folder, draft.c_str(), 0);
    return false;
}

/// Moves whatever has the name and is not a folder out of the way, under a name of its own beside it.
void PutAside(const fs::path& path) {
    for (int number = 1; number <= 100; ++number) {
        const fs::path aside = fmt::format("{}.aside-{}", path.string(), number);
        struct stat about{};
        if (::lstat(aside.c_str(), &about) == 0) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0)
            Log::Warning("{} was not a folder; it is now {}.", path.string(), aside.string());
        return;
    }
}

} // namespace

PictureStore::PictureStore(fs::path folder, std::size_t budget) : _folder(std::move(folder)), _budget(budget) {}

std::size_t PictureStore::BudgetFor(int windowPixels) {
    const double scale = std::max(1.0, windowPixels / DefaultWindowPixels);
    return static_cast<std::size_t>(static_cast<double>(DefaultBudget) * scale);
}

std::string PictureStore::KeyOf(std::string_view name, int level, std::string_view contents) {
    std::string keyed(Format);
    keyed += '\n';
    keyed += name;
    keyed += '\n';
    keyed += std::to_string(level);
    keyed += '\n';
    return Crypto::ToHex(Crypto::Sha256(keyed + Crypto::Sha256(contents)));
}

std::optional<Picture> PictureStore::Load(const std::string& key) const {
    const auto digest = Crypto::FromHex(key);
    if (!digest || digest->size() != DigestSize) return std::nullopt;
    // Through the folder's own descriptor, as writing and deleting go, so that a link in its place is not followed
    // either. Loading makes no folder: a missing one holds no pictures.
    const Descriptor folder(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder) return std::nullopt;
    // Not through a link, and without waiting for a pipe's writer; the kind and size are those of what was opened.
    const Descriptor file(
        ::openat(folder.Get(), FileName(key).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat about{};
    if (!file || ::fstat(file.Get(), &about) != 0 || !S_ISREG(about.st_mode)) return std::nullopt;
    const auto size = static_cast<std::uintmax_t>(about.st_size);
    if (size < HeaderSize + DigestSize || size > LargestFile) return std::nullopt;
    std::string header(HeaderSize, '\0');
    if (!ReadAt(file.Get(), header, 0) || SizeFor(header, *digest) != size) return std::nullopt;
    // Read straight into the picture: at a large window, a screen's pictures are tens of megabytes.
    Picture picture(static_cast<int>(ReadNumber(std::string_view(header).substr(Format.size()))),
        static_cast<int>(ReadNumber(std::string_view(header).substr(Format.size() + 4))));
    const std::span<std::uint8_t> pixels = picture.Bytes();
    std::string sum(DigestSize, '\0');
    if (!ReadAt(file.Get(), {reinterpret_cast<char*>(pixels.data()), pixels.size()}, HeaderSize) ||
        !ReadAt(file.Get(), sum, HeaderSize + pixels.size()) || Crypto::Sha256Parts({header, View(pixels)}) != sum)
        return std::nullopt;
    // The time of the last use decides which files go first.
    ::futimens(file.Get(), nullptr);
    return picture;
}

void PictureStore::Store(const std::string& key, const Picture& picture) {
    const auto digest = Crypto::FromHex(key);
    if (!digest || digest->size() != DigestSize || picture.IsEmpty() || picture.Width() > LargestSide ||
        picture.Height() > LargestSide)
        return;
    std::string file(Format);
    AppendNumber(file, static_cast<std::uint32_t>(picture.Width()));
    AppendNumber(file, static_cast<std::uint32_t>(picture.Height()));
    file += *digest;
    file += View(picture.Bytes());
    file += Crypto::Sha256(file);
    const Descriptor folder(OpenFolder());
    if (!folder) return;
    if (!_bytes) KeepWithinBudget(folder.Get());
    if (!WriteReplacing(folder.Get(), FileName(key), file)) {
        Log::Warning("The picture {} cannot be kept in {}.", key, _folder.string());
        return;
    }
    *_bytes += file.size();
    if (*_bytes > _budget) KeepWithinBudget(folder.Get());
}

int PictureStore::OpenFolder() const {
    try {
        if (_folder.has_parent_path()) Files::CreatePrivateFolder(_folder.parent_path());
    } catch (const std::system_error& error) {
        Log::Warning("Pictures cannot be kept: {}", error.what());
        return -1;
    }
    struct stat about{};
    if (::lstat(_folder.c_str(), &about) == 0 && !S_ISDIR(about.st_mode)) PutAside(_folder);
    if (::mkdir(_folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        Log::Warning("Pictures cannot be kept in {}: {}", _folder.string(), std::strerror(errno));
        return -1;
    }
    const int folder = ::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) Log::Warning("Pictures cannot be kept in {}: {}", _folder.string(), std::strerror(errno));
    return folder;
}

void PictureStore::KeepWithinBudget(int folder) {
    struct Kept {
        timespec used;
        std::size_t bytes;
        std::string name;
    };
    std::vector<Kept> files;
    std::size_t total = 0;
    // Only the folder's own regular files count and go; a link is neither followed nor counted.
    if (DIR* listing = ::fdopendir(::dup(folder))) {
        while (const dirent* entry = ::readdir(listing)) {
            struct stat about{};
            if (::fstatat(folder, entry->d_name, &about, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(about.st_mode)) continue;
            const auto bytes = static_cast<std::uintmax_t>(about.st_size);
            // One that no picture fits could only ever be read in vain.
            if (bytes > LargestFile) {
                ::unlinkat(folder, entry->d_name, 0);
                continue;
            }
            files.push_back({about.st_mtim, static_cast<std::size_t>(bytes), entry->d_name});
            total += static_cast<std::size_t>(bytes);
        }
        ::closedir(listing);
    }
    // Down to three quarters, so that the folder is not counted again at every picture.
    if (total > _budget) {
        std::ranges::sort(files, [](const Kept& a, const Kept& b) {
            return std::pair(a.used.tv_sec, a.used.tv_nsec) < std::pair(b.used.tv_sec, b.used.tv_nsec);
        });
        for (const Kept& file : files) {
            if (total <= _budget / 4 * 3) break;
            if (::unlinkat(folder, file.name.c_str(), 0) == 0) total -= file.bytes;
        }
    }
    _bytes = total;
}

} // namespace Orvak::Engine
