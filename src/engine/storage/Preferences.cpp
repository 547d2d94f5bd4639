/*
 * Holds the preferences in memory, where reads and writes go, and remembers which keys changed.
 * The constructor fills the map from a `PreferenceFile`, and `Commit` hands that the map and the
 * changed keys. Without a file, the rest works alike but nothing is stored.
 */
#include "engine/storage/Preferences.h"

#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferenceFile.h"

namespace engine {

Preferences::Preferences(const std::filesystem::path& folder)
{
    if (folder.empty())
        return;
    file = std::make_unique<PreferenceFile>(folder);
    // Asked before `Load`, which creates a missing store.
    firstRun = !file->Exists();
    values = file->Load();
}

Preferences::~Preferences() = default;

template <class T>
const T* Preferences::Find(std::string_view key) const
{
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> Preferences::FindString(std::string_view key) const
{
    const std::string* value = Find<std::string>(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Preferences::Set(std::string_view key, Value value)
{
    // An equal value costs no write. The type counts too: float 1 over int 1 is a change.
    if (const auto entry = values.find(key); entry != values.end() && entry->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    // A copy of its own, as `key` may view the very entry being erased.
    std::string doomed(key);
    if (values.erase(doomed) > 0)
        changed.insert(std::move(doomed));
}

bool Preferences::Commit()
{
    try {
        if (file && !changed.empty())
            file->Store(values, changed);
    } catch (const Failure& failure) {
        // Logs once per run of failures: three failed commits and then a good one give one error
        // and one info line. `changed` stays filled, so the next commit includes these keys.
        if (!std::exchange(failing, true))
            LogError(fmt::format("progress cannot be saved for now, and is kept for another try: {}", failure.what()));
        return false;
    }
    if (std::exchange(failing, false))
        LogInfo("progress is being saved again");
    changed.clear();
    return true;
}

} // namespace engine
