#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's texts, by key.
class I18N {
public:
    /// For a key that has to exist. A missing one gives "Localized text not found.", and fails a test.
    static std::string Text(std::string_view key);
    static std::string Text(std::string_view key, std::string_view textIfMissing);
    static std::optional<std::string> OptionalText(std::string_view key);
    /// One argument replaces "_$$_"; two or more replace "_$$0$$_", "_$$1$$_" and so on.
    static std::string TextWithArgs(std::string_view key, const std::vector<std::string>& args);
};
