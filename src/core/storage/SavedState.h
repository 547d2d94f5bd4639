#pragma once

#include "engine/data/Record.h"

/// How managers keep their state between runs: any type that `engine::Record` knows, as JSON under one key.
///
///     nests = SavedState::Load<Nests>(Keys::NEST_SAVED_KEY).value_or(Nests{});
///     SavedState::Save(Keys::NEST_SAVED_KEY, nests);
///
/// A damaged text must never keep the game from starting. It reads as missing, and is first copied as it is stored to
/// the key followed by ".unreadable", where no save reaches it.
class SavedState {
public:
    enum Form { Enciphered, Plain };

    /// None when the text is missing, empty or unreadable.
    template <class T>
    static std::optional<T> Load(std::string_view key, Form form = Enciphered)
    {
        return LoadWith(
            key, [](std::string_view text) { return engine::FromJson<T>(text); }, form);
    }

    /// For a text that is not JSON. `parse` takes the text and gives an optional, like `engine::ParseInt64`.
    template <class Parser>
    static auto LoadWith(std::string_view key, Parser parse, Form form = Enciphered) -> decltype(parse(key))
    {
        const std::string text = ReadText(key, form);
        if (text.empty())
            return std::nullopt;
        auto value = parse(text);
        if (!value)
            KeepUnreadable(key);
        return value;
    }

    template <class T>
    static void Save(std::string_view key, const T& value, Form form = Enciphered)
    {
        SaveText(key, engine::ToJson(value), form);
    }

    static void SaveText(std::string_view key, std::string_view text, Form form = Enciphered);

private:
    static std::string ReadText(std::string_view key, Form form);
    static void KeepUnreadable(std::string_view key);
};
