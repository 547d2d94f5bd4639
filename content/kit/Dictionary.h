#pragma once

#include <map>
#include <string>

namespace content {

/// The texts of one language, gathered from the files of the game's features.
class Dictionary {
public:
    explicit Dictionary(std::string language) : language(std::move(language)) {}

    /// Adds the flat JSON object `json`, read from `file`. Throws if it gives a known key another text.
    void Merge(const std::string& file, const std::string& json);

    /// Throws, naming every key at fault, unless this has exactly the keys of `original`, with the same placeholders.
    /// The game falls back to no other language, so a gap would show as a bare key.
    void CheckAgainst(const Dictionary& original) const;

    std::string ToJson() const;

private:
    struct Entry {
        std::string text;
        std::string file;
    };

    void Add(const std::string& key, const Entry& entry);

    std::string language;
    std::map<std::string, Entry> entries;
};

} // namespace content
