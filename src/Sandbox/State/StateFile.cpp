/*
 * Keeps the trees in a SQLite table with one row for each plain value, under its tree and
 * slash-separated path. The constructor locks the folder, opens and checks the database, then
 * passes the stored rows to the visitor. Later changes come through `Replace`, grouped by
 * `InTransaction`. When a statement fails in `Execute`, `Fail` turns the SQLite code into a
 * `StateFileError`.
 */
#include "Sandbox/State/StateFile.h"

#include "Base/Files.h"
#include "Sandbox/State/TimedJson.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Orvak::Sandbox {

namespace fs = std::filesystem;

namespace {

std::string InUse(const fs::path& folder) {
    return fmt::format("The data folder {} is in use by another running game.", folder.string());
}

} // namespace

StateFile::FolderLock::FolderLock(const fs::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) throw StateFileError(fmt::format("The data folder {} cannot be opened.", folder.string()));
    // The lock belongs to the open descriptor and ends when that is closed. With `LOCK_NB` a
    // folder already taken fails at once instead of waiting.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(_descriptor);
        throw StateFileError(InUse(folder));
    }
}

StateFile::FolderLock::~FolderLock() {
    close(_descriptor);
}

StateFile::StateFile(const fs::path& folder, const Visitor& load)
    : _path(folder.empty() ? fs::path(":memory:") : folder / Name), _connection(nullptr, sqlite3_close) {
    if (!folder.empty()) {
        Files::CreatePrivateFolder(folder);
        // `_lock` is declared before `_connection` and so destroyed after it: the database is
        // closed while the folder is still locked.
        _lock.emplace(folder);
    }
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(_path.c_str(), &connection);
    // SQLite can hand back a connection even if opening failed, so it gets its owner before the
    // code is checked.
    _connection.reset(connection);
    if (opened != SQLITE_OK) Fail(opened);

    // Until the file has proved sound, closing it must not fold its journal in.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Set before the first read, so that SQLite holds on to its file locks from `Verify` onwards.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    Verify();
    if (!folder.empty()) fs::permissions(_path, fs::perms::owner_read | fs::perms::owner_write);
    Execute("PRAGMA synchronous = NORMAL");
    Execute("PRAGMA journal_mode = WAL");
    Execute("CREATE TABLE IF NOT EXISTS nodes (tree TEXT, path TEXT, value TEXT, PRIMARY KEY (tree, path)) "
            "WITHOUT ROWID");
    Load(load);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StateFile::Verify() {
    Execute("PRAGMA quick_check", {}, [this](const auto& column) {
        if (column(0) != "ok") Fail(SQLITE_CORRUPT);
    });
}

void StateFile::Load(const Visitor& load) {
    try {
        Execute("SELECT tree, path, value FROM nodes", {},
            [&](const auto& column) { load(column(0), column(1), TimedJson::Parse(column(2))); });
    } catch (const DynamicError&) {
        Fail(SQLITE_CORRUPT);
    } catch (const std::invalid_argument&) {
        Fail(SQLITE_CORRUPT);
    }
}

void StateFile::InTransaction(const std::function<void()>& writes) {
    Execute("BEGIN");
    try {
        writes();
        Execute("COMMIT");
    } catch (...) {
        // Bypasses `Execute`, so a failing rollback cannot throw in place of the original error.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StateFile::Replace(std::string_view tree, const std::string& path, const Dynamic& value) {
    if (path.empty()) {
        Execute("DELETE FROM nodes WHERE tree = ?", {tree});
    } else {
        Execute("DELETE FROM nodes WHERE tree = ? AND path = ?", {tree, path});
        // '0' is the character after '/', so this range holds exactly the descendants.
        Execute("DELETE FROM nodes WHERE tree = ? AND path > ? AND path < ?", {tree, path + '/', path + '0'});
    }
    // The old rows had to go first: replacing {a: 1, b: 2} at "x" by {a: 3} would otherwise leave
    // "x/b" behind. A null value inserts nothing, which makes the call a plain removal.
    Insert(tree, path, value);
}

void StateFile::Insert(std::string_view tree, const std::string& path, const Dynamic& value) {
    // {a: {b: 1}} at "x" becomes the one row "x/a/b". An empty map leaves no row, so it is absent
    // after a reload.
    if (value.IsMap()) {
        for (const auto& [key, member] : value.AsMap())
            Insert(tree, path.empty() ? key : (path + '/').append(key), member);
    } else if (!value.IsNull()) {
        Execute("INSERT OR REPLACE INTO nodes VALUES (?, ?, ?)", {tree, path, TimedJson::Write(value)});
    }
}

void StateFile::Execute(const char* sql, std::initializer_list<std::string_view> arguments, const Row& row) {
    sqlite3_stmt* prepared = nullptr;
    if (const int code = sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr)) Fail(code);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    // `SQLITE_STATIC` means that SQLite does not copy the text. The arguments must outlive the
    // statement, and temporaries in the caller's list do, as they last until `Execute` returns.
    for (const std::string_view argument : arguments)
        sqlite3_bind_text(prepared, ++index, argument.data(), static_cast<int>(argument.size()), SQLITE_STATIC);

    // The views point into SQLite's memory and end with the next step, so a row callback must copy
    // what it keeps.
    const auto column = [prepared](int number) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, number));
        return std::string_view(text ? text : "");
    };
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW)
        if (row) row(column);
    if (code != SQLITE_DONE) Fail(code);
}

void StateFile::Fail(int code) const {
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        throw StateFileError(InUse(_path.parent_path()));
    }
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw StateFileError(fmt::format(
            "The database {} is damaged. It was left as it is; move it away to start afresh.", _path.string()));
    }
    throw StateFileError(fmt::format("The database {} cannot be used: {}.", _path.string(), sqlite3_errstr(code)));
}

} // namespace Orvak::Sandbox
