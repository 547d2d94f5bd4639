#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferenceFile;

/// Typed values that survive restarts. Reading with the wrong type gives the fallback; writing replaces the type.
/// The engine commits at the end of every frame, so what one frame writes is stored whole or not at all.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// Keeps the values in `folder`, or only in memory when that is empty. Throws when the folder cannot be used or
    /// another process is using it.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// Tells a missing text from an empty one.
    std::optional<std::string> FindString(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    const std::map<std::string, Value, std::less<>>& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);

    /// Whether there was no store when this one was opened.
    bool IsFirstRun() const { return firstRun; }
    /// Stores the changes in one transaction. When that fails it logs why, keeps them for the next try and gives false.
    bool Commit();

private:
    template <class T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<PreferenceFile> file;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changed;
    bool firstRun = true;
    bool failing = false;
};

/// The running engine's store.
Preferences& Prefs();

} // namespace engine
