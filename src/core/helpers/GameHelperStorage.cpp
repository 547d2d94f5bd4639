/*
 * Stores texts and numbers in the preferences as AES ciphertext in Base64, and reads them and the
 * data tables back. Each write also sets a mark under a companion key, and readers decipher only
 * entries that have it, so plain values remain readable. Data tables have no mark: deciphering is
 * tried on them, and the text is used as it stands if that fails.
 */
#include "core/helpers/GameHelper.h"

#include "engine/assets/Assets.h"
#include "engine/data/Codec.h"
#include "engine/storage/Preferences.h"
#include "sdk/Settings.h"

namespace KRGame {
namespace {

/// Readers take any text that is not empty for this mark.
constexpr std::string_view ENCIPHERED_MARK = "1";

std::string CompanionOf(std::string_view key)
{
    // The mark for "coins" is kept under "coins.sk".
    return std::string(key) + ".sk";
}

bool IsEnciphered(std::string_view key)
{
    return !engine::Prefs().GetString(CompanionOf(key)).empty();
}

std::string DecipheredOrAsIs(const std::string& text)
{
    return GameHelper::Decrypt(text, GameHelper::CURRENT_JM_KEY()).value_or(text);
}

bool IsWhiteSpace(char character)
{
    return std::string_view(" \t\n\v\f\r").find(character) != std::string_view::npos;
}

} // namespace

const std::string& GameHelper::CURRENT_JM_KEY()
{
    return sdk::CurrentSettings().preferencesKey;
}

std::string GameHelper::Encrypt(std::string_view text, std::string_view key)
{
    return engine::ToBase64(engine::AesEncrypt(text, key));
}

std::optional<std::string> GameHelper::Decrypt(std::string_view text, std::string_view key)
{
    const auto bytes = engine::FromBase64(text);
    // None comes back both for text that is not Base64 and for bytes that do not decipher.
    return bytes ? engine::AesDecrypt(*bytes, key) : std::nullopt;
}

std::string GameHelper::GetPlayerPrefForString(std::string_view key, std::string_view fallback)
{
    return FindPlayerPrefForString(key).value_or(std::string(fallback));
}

std::optional<std::string> GameHelper::FindPlayerPrefForString(std::string_view key)
{
    auto stored = engine::Prefs().FindString(key);
    // A missing entry passes through as none, whatever its mark says.
    return stored && IsEnciphered(key) ? DecipheredOrAsIs(*stored) : stored;
}

void GameHelper::SetPlayerPrefForString(std::string_view key, std::string_view text)
{
    engine::Prefs().SetString(key, Encrypt(text, CURRENT_JM_KEY()));
    // Without the mark, readers would hand back the ciphertext as if it were the value.
    engine::Prefs().SetString(CompanionOf(key), ENCIPHERED_MARK);
}

int GameHelper::GetPlayerPrefForInt(std::string_view key, int fallback)
{
    // This reading also stands in when a marked text does not decipher or is not a number.
    const int plain = engine::Prefs().GetInt(key, fallback);
    if (!IsEnciphered(key))
        return plain;
    const auto text = Decrypt(engine::Prefs().GetString(key), CURRENT_JM_KEY());
    return text ? engine::ParseInt(*text).value_or(plain) : plain;
}

void GameHelper::SetPlayerPrefForInt(std::string_view key, int value)
{
    // The number is stored as its digits, so 42 is enciphered as "42" and the text getter can read
    // it too.
    SetPlayerPrefForString(key, std::to_string(value));
}

void GameHelper::DeletePlayerPrefKey(std::string_view key)
{
    engine::Prefs().DeleteKey(key);
    // A mark left behind would make a plain value stored later under this key pass for an
    // enciphered one.
    engine::Prefs().DeleteKey(CompanionOf(key));
}

std::optional<std::string> GameHelper::ReadResourcesJsonText(std::string_view path)
{
    const auto text = engine::FindTextAsset(path);
    if (!text || text->empty())
        return std::nullopt;
    return DecipheredOrAsIs(*text);
}

std::string GameHelper::CompressJsonString(std::string_view json)
{
    std::string compressed;
    bool inString = false;
    bool escaped = false;
    for (const char character : json) {
        // A quote after a backslash does not end the string, so in "a\" b" the space is kept.
        if (character == '"' && !escaped)
            inString = !inString;
        // A backslash that is itself escaped escapes nothing, so the quote that follows a pair of
        // them does end the string.
        escaped = character == '\\' && !escaped;
        if (inString || !IsWhiteSpace(character))
            compressed += character;
    }
    return compressed;
}

} // namespace KRGame
