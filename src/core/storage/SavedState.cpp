/*
 * Reads and writes the raw text behind the saved state, either through GameHelper's enciphered
 * preferences or straight through the engine's.
 */
#include "core/storage/SavedState.h"

#include "core/helpers/GameHelper.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

void SavedState::SaveText(std::string_view key, std::string_view text, Form form)
{
    if (form == Enciphered)
        KRGame::GameHelper::SetPlayerPrefForString(key, text);
    else
        engine::Prefs().SetString(key, text);
}

std::string SavedState::ReadText(std::string_view key, Form form)
{
    return form == Enciphered ? KRGame::GameHelper::GetPlayerPrefForString(key) : engine::Prefs().GetString(key);
}

void SavedState::KeepUnreadable(std::string_view key)
{
    // The backup has one fixed name for each key, so a second unreadable text replaces the first.
    const std::string backupKey = std::string(key) + ".unreadable";
    engine::Prefs().SetString(backupKey, engine::Prefs().GetString(key));
    engine::LogWarning(fmt::format("cannot read the saved {}; it is kept as {}", key, backupKey));
}
