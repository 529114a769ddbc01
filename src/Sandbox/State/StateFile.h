#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace Orvak {
class Dynamic;
}

namespace Orvak::Sandbox {

/// The saved state cannot be used. The message is meant for the player.
class StateFileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind the trees: one row for each plain value. It stays locked for as long as it is open.
class StateFile final {
public:
    static constexpr const char* Name = "sandbox.db";
    using Visitor = std::function<void(std::string_view tree, std::string_view path, const Dynamic& value)>;

    /// Without a folder nothing is kept. A file that is in use or damaged throws and is left untouched.
    StateFile(const std::filesystem::path& folder, const Visitor& load);

    /// Either all of the `Replace` calls of `writes` reach the file or none does.
    void InTransaction(const std::function<void()>& writes);
    void Replace(std::string_view tree, const std::string& path, const Dynamic& value);

private:
    using Row = std::function<void(const std::function<std::string_view(int column)>&)>;

    void Verify();
    void Load(const Visitor& load);
    void Insert(std::string_view tree, const std::string& path, const Dynamic& value);
    void Execute(const char* sql, std::initializer_list<std::string_view> arguments = {}, const Row& row = {});
    [[noreturn]] void Fail(int code) const;

    /// Another process's connection would not be turned away by SQLite alone, so the folder is locked as well.
    class FolderLock final {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int _descriptor = -1;
    };

    std::filesystem::path _path;
    std::optional<FolderLock> _lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Orvak::Sandbox
