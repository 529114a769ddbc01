#include "Engine/Graphics/Detail/PictureStore.h"

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace Orvak::Engine {
namespace {

namespace fs = std::filesystem;

/// Raised whenever the pixels that a key gives may change, so that older files are no longer found.
constexpr std::string_view Format = "VPIC1";
constexpr std::size_t DigestSize = 32;
constexpr int LargestSide = 8192;

/// The format, the width and the height as four bytes each, least significant first, then the key.
constexpr std::size_t HeaderSize = Format.size() + 8 + DigestSize;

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

/// Written beside the file and renamed over it, so that a reader finds the old contents or the new.
bool WriteReplacing(const fs::path& path, std::string_view contents) {
    std::string draft = path.string() + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0) return false;
    bool written = true;
    for (std::string_view rest = contents; written && !rest.empty();) {
        const ssize_t count = ::write(file, rest.data(), rest.size());
        written = count > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(count));
    }
    ::close(file);
    if (written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

} // namespace

PictureStore::PictureStore(fs::path folder, std::size_t budget) : _folder(std::move(folder)), _budget(budget) {}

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
    const fs::path path = PathOf(key);
    const auto bytes = Files::Read(path);
    const auto digest = Crypto::FromHex(key);
    if (!bytes || !digest || bytes->size() < HeaderSize + DigestSize) return std::nullopt;
    const std::string_view file = *bytes;
    if (!file.starts_with(Format) || file.substr(Format.size() + 8, DigestSize) != *digest) return std::nullopt;
    const std::uint32_t width = ReadNumber(file.substr(Format.size()));
    const std::uint32_t height = ReadNumber(file.substr(Format.size() + 4));
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) return std::nullopt;
    const std::size_t pixels = std::size_t{width} * height * 4;
    if (file.size() != HeaderSize + pixels + DigestSize) return std::nullopt;
    const std::string_view body = file.substr(0, HeaderSize + pixels);
    if (Crypto::Sha256(body) != file.substr(body.size())) return std::nullopt;

    Picture picture(static_cast<int>(width), static_cast<int>(height));
    std::memcpy(picture.Bytes().data(), body.data() + HeaderSize, pixels);
    // The time of the last use decides which files go first.
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    return picture;
}

void PictureStore::Store(const std::string& key, const Picture& picture) {
    const auto digest = Crypto::FromHex(key);
    if (!digest || digest->size() != DigestSize || picture.IsEmpty()) return;
    std::string file(Format);
    AppendNumber(file, static_cast<std::uint32_t>(picture.Width()));
    AppendNumber(file, static_cast<std::uint32_t>(picture.Height()));
    file += *digest;
    file += View(picture.Bytes());
    file += Crypto::Sha256(file);
    try {
        Files::CreatePrivateFolder(_folder);
        if (!_bytes) KeepWithinBudget();
    } catch (const std::system_error& error) {
        Log::Warning("Pictures cannot be kept: {}", error.what());
        return;
    }
    if (!WriteReplacing(PathOf(key), file)) {
        Log::Warning("The picture {} cannot be kept in {}.", key, _folder.string());
        return;
    }
    *_bytes += file.size();
    if (*_bytes > _budget) KeepWithinBudget();
}

fs::path PictureStore::PathOf(const std::string& key) const {
    return _folder / (key + ".pic");
}

void PictureStore::KeepWithinBudget() {
    struct Kept {
        fs::file_time_type used;
        std::size_t bytes;
        fs::path path;
    };
    std::vector<Kept> files;
    std::size_t total = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(_folder, error)) {
        std::error_code ignored;
        if (!entry.is_regular_file(ignored)) continue;
        const auto bytes = static_cast<std::size_t>(entry.file_size(ignored));
        files.push_back({entry.last_write_time(ignored), bytes, entry.path()});
        total += bytes;
    }
    // Down to three quarters, so that the folder is not counted again at every picture.
    if (total > _budget) {
        std::ranges::sort(files, {}, &Kept::used);
        for (const Kept& file : files) {
            if (total <= _budget / 4 * 3) break;
            std::error_code ignored;
            if (fs::remove(file.path, ignored)) total -= file.bytes;
        }
    }
    _bytes = total;
}

} // namespace Orvak::Engine
