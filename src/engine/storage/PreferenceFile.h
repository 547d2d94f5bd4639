#pragma once

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace engine {

/// The SQLite file behind `Preferences`, with its good copy and the lock on its folder.
class PreferenceFile {
public:
    using Values = std::map<std::string, Preferences::Value, std::less<>>;

    /// Throws when the folder cannot be made, or another process holds it.
    explicit PreferenceFile(const std::filesystem::path& folder);
    ~PreferenceFile();

    bool Exists() const;
    /// Reads everything and renews the good copy. A damaged store is set aside, and the copy takes its place.
    Values Load();
    /// Writes or deletes the `keys` in one transaction. Throws, leaving the old data whole.
    void Store(const Values& values, const std::set<std::string>& keys);

private:
    Values OpenAndRead();
    void KeepGoodCopy();
    void SetAside();

    struct FolderLock {
        explicit FolderLock(const std::filesystem::path& folder);
        ~FolderLock();
        int descriptor;
    };

    FolderLock lock;
    std::filesystem::path path;
    std::filesystem::path goodCopy;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace engine
