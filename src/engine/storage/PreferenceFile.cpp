/*
 * Stores the preferences in an SQLite database and recovers from a damaged one. The folder is
 * locked first, for the object's whole life. `Load` must come before `Store`, since it opens the
 * connection: it checks and reads the store, then renews the good copy, or else moves the damaged
 * file away and tries again from the copy. `Store` writes the changed keys in a transaction.
 * SQLite's errors travel as `DatabaseFailure`, whose code decides between recovery and giving up.
 */
#include "engine/storage/PreferenceFile.h"

#include "engine/base/Failure.h"
#include "engine/base/Log.h"

#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class DatabaseFailure : public Failure {
public:
    explicit DatabaseFailure(sqlite3* database) : DatabaseFailure(sqlite3_errmsg(database), sqlite3_errcode(database))
    {}
    DatabaseFailure(const std::string& message, int code) : Failure("the preference store: " + message), code(code) {}

    /// As opposed to trouble with the disk, which says nothing against the file.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

private:
    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw DatabaseFailure(database);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    Statement& Bind(int index, int value) { return Checked(sqlite3_bind_int(statement, index, value)); }
    Statement& Bind(int index, float value) { return Checked(sqlite3_bind_double(statement, index, value)); }
    Statement& Bind(int index, const std::string& value)
    {
        // `SQLITE_STATIC` makes SQLite keep the pointer instead of copying, so `value` must
        // outlive the `Step` that uses it.
        return Checked(
            sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    }

    /// Whether there is another row. After the last, the statement is ready to run again.
    bool Step()
    {
        const int status = sqlite3_step(statement);
        if (status == SQLITE_ROW)
            return true;
        Checked(status == SQLITE_DONE ? sqlite3_reset(statement) : status);
        return false;
    }

    std::string Text(int column) const
    {
        // The text comes first: fetching it may convert the value, and the byte count must be that
        // of the converted text. An SQL null gives an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

    Preferences::Value Value(int column) const
    {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
        default: return Text(column);
        }
    }

private:
    Statement& Checked(int status)
    {
        if (status != SQLITE_OK)
            throw DatabaseFailure(database);
        return *this;
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* database, const char* sql)
{
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw DatabaseFailure(database);
}

void RequireIntact(sqlite3* database)
{
    Statement check(database, "PRAGMA quick_check");
    // An intact database answers with the single row "ok"; otherwise the first row describes the
    // trouble, and the code makes `Load` treat it as damage.
    if (check.Step() && check.Text(0) != "ok")
        throw DatabaseFailure(check.Text(0), SQLITE_CORRUPT);
}

} // namespace

PreferenceFile::FolderLock::FolderLock(const fs::path& folder)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw Failure(fmt::format("cannot use the data folder {}: {}", folder.string(), std::strerror(errno)));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw Failure(fmt::format("the data folder {} is in use by another process", folder.string()));
    }
}

PreferenceFile::FolderLock::~FolderLock()
{
    close(descriptor);
}

// `lock` is the first member and `database` the last, so the lock is taken before the files are
// touched and let go after the connection is closed.
PreferenceFile::PreferenceFile(const fs::path& folder)
    : lock(folder), path(folder / "preferences.db"), goodCopy(folder / "preferences.good.db"),
      database(nullptr, sqlite3_close)
{}

PreferenceFile::~PreferenceFile() = default;

bool PreferenceFile::Exists() const
{
    return fs::exists(path);
}

PreferenceFile::Values PreferenceFile::Load()
{
    // First the store, then the copy, and when that is damaged too, a new store.
    for (bool copyTried = false;; copyTried = true) {
        try {
            // SQLite would take a file that was cut to nothing for a new store.
            if (Exists() && fs::file_size(path) == 0 && fs::exists(goodCopy))
                throw DatabaseFailure("the file is empty", SQLITE_CORRUPT);
            Values values = OpenAndRead();
            // Runs just after the store was checked and read, so that a store found damaged does
            // not replace the good copy.
            KeepGoodCopy();
            return values;
        } catch (const DatabaseFailure& failure) {
            if (!failure.MeansDamage() || !Exists())
                throw;
            LogError(failure.what());
        }
        SetAside();
        if (!copyTried && fs::exists(goodCopy)) {
            fs::copy_file(goodCopy, path);
            LogWarning("going on from the copy made at the last start");
        }
    }
}

PreferenceFile::Values PreferenceFile::OpenAndRead()
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Taken over before the check, because a failed open may also yield a handle, which holds the
    // message and must be closed.
    database.reset(opened);
    if (status != SQLITE_OK)
        throw DatabaseFailure(opened);
    RequireIntact(opened);
    // `value` is declared without a type, so SQLite keeps what was bound: 2.0f comes back as a
    // float and not as the integer 2.
    Execute(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    Values values;
    for (Statement rows(opened, "SELECT key, value FROM preferences"); rows.Step();)
        values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

void PreferenceFile::KeepGoodCopy()
{
    const std::string temporary = goodCopy.string() + ".new";
    try {
        // `VACUUM INTO` fails on a target that has content, such as one left by an interrupted
        // run.
        fs::remove(temporary);
        Statement(database.get(), "VACUUM INTO ?").Bind(1, temporary).Step();
        fs::rename(temporary, goodCopy);
    } catch (const std::exception& error) {
        LogWarning(fmt::format("cannot keep a copy of the preferences: {}", error.what()));
    }
}

void PreferenceFile::SetAside()
{
    // The connection is closed before its files are renamed under it.
    database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    // The write-ahead log may hold committed data and belongs to this file, so it moves along
    // under the matching name. The main file goes last: until then `Exists` still reports the old
    // store.
    for (const char* companion : {"-wal", "-shm", ""}) {
        if (fs::exists(path.string() + companion))
            fs::rename(path.string() + companion, aside + companion);
    }
    LogWarning("the unreadable preference store was set aside as " + aside);
}

void PreferenceFile::Store(const Values& values, const std::set<std::string>& keys)
{
    Execute(database.get(), "BEGIN IMMEDIATE");
    try {
        Statement put(database.get(), "INSERT OR REPLACE INTO preferences VALUES(?, ?)");
        Statement remove(database.get(), "DELETE FROM preferences WHERE key = ?");
        for (const auto& key : keys) {
            // A changed key that `values` lacks was deleted: keys {a, b} with values {a: 1} write
            // a and delete b.
            if (const auto entry = values.find(key); entry != values.end())
                std::visit([&](const auto& value) { put.Bind(1, key).Bind(2, value).Step(); }, entry->second);
            else
                remove.Bind(1, key).Step();
        }
        Execute(database.get(), "COMMIT");
    } catch (...) {
        // The result is ignored, since SQLite may have rolled back by itself, and the first error
        // is the one to pass on.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace engine
