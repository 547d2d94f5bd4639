/*
 * Merges the text files of one language into a single table, checks a translation against its
 * original and writes the table as JSON. `Merge` hands each text to `Add` as the parser meets it,
 * and `Add` refuses a key with two different texts. `CheckAgainst` compares the keys and
 * placeholders of two dictionaries, so both must be fully merged by then.
 */
#include "kit/Dictionary.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <set>

namespace content {
namespace {

/// "_$$_" stands for a lone argument, "_$$0$$_" and so on for one of several. A translation may reorder them.
std::multiset<std::string> Placeholders(const std::string& text)
{
    // The multiset ignores order but counts repeats: "_$$0$$_ _$$1$$_" matches "_$$1$$_ _$$0$$_",
    // but not "_$$0$$_ _$$0$$_".
    static const std::regex placeholder(R"(_\$\$(\d+\$\$)?_)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

} // namespace

void Dictionary::Merge(const std::string& file, const std::string& json)
{
    using Json = nlohmann::json;
    // Taken while parsing, since the finished object would hide a key that one file gives twice.
    std::string key;
    const auto take = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        // Depth 0 is the outermost value and depth 1 its members, so a nested object, a list or a
        // number ends in the exception, as does a file that is not an object at all.
        if (event == Json::parse_event_t::key)
            key = parsed.get<std::string>();
        else if (depth == 1 && parsed.is_string())
            Add(key, {parsed.get<std::string>(), file});
        else if (depth > 0 || (event != Json::parse_event_t::object_start && event != Json::parse_event_t::object_end))
            throw std::runtime_error(
                fmt::format("{}/{} is not a flat object of texts, near \"{}\"", language, file, key));
        return true;
    };
    try {
        // The callback has already taken the texts, so the result is dropped. Its own exceptions
        // are not parse errors and pass the handler below unchanged.
        std::ignore = Json::parse(json, take);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(fmt::format("{}/{}: {}", language, file, error.what()));
    }
}

void Dictionary::Add(const std::string& key, const Entry& entry)
{
    // Keeps the first entry: a repeated key with the same text is accepted, and errors go on
    // naming the file that gave it first.
    const auto& known = entries.try_emplace(key, entry).first->second;
    if (known.text != entry.text) {
        throw std::runtime_error(
            fmt::format("{} gives \"{}\" two texts, in {} and {}", language, key, known.file, entry.file));
    }
}

void Dictionary::CheckAgainst(const Dictionary& original) const
{
    // Collected rather than thrown one by one, so that a single run reports them all.
    std::vector<std::string> faults;
    for (const auto& [key, entry] : original.entries) {
        const auto translation = entries.find(key);
        if (translation == entries.end())
            faults.push_back(fmt::format("{} lacks \"{}\" of {}", language, key, entry.file));
        else if (Placeholders(translation->second.text) != Placeholders(entry.text))
            faults.push_back(
                fmt::format("{} has other placeholders in \"{}\" than {}", language, key, original.language));
    }
    for (const auto& [key, entry] : entries) {
        if (!original.entries.contains(key))
            faults.push_back(fmt::format("{} has \"{}\", which {} has not", language, key, original.language));
    }
    if (!faults.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

std::string Dictionary::ToJson() const
{
    // This kind of object keeps its keys sorted, so the output does not depend on the order of
    // merging.
    auto json = nlohmann::json::object();
    for (const auto& [key, entry] : entries)
        json[key] = entry.text;
    return json.dump(1) + "\n";
}

} // namespace content
