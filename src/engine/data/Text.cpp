/*
 * Turns text into numbers and back, and does small string work, without consulting the locale. The
 * Parse functions share one template that trims, reads and insists on using up the whole text, so
 * bad input comes back as an empty optional. The conversions from double share another, which
 * holds the result within range.
 */
#include "engine/data/Text.h"

#include <charconv>

namespace engine {
namespace {

template <class Integer>
Integer Truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    // The limits are tested before the cast, because casting a double that is out of range is
    // undefined. As a double, the largest int64 rounds up to 2^63, so `>=` is needed to catch that
    // value too.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    // `from_chars` refuses a leading plus, so one is dropped. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops at the "p", short of the end, and gives nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

double RoundHalfEven(double value)
{
    // Ties go to even in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(value);
}

int TruncateToInt(double value)
{
    return Truncate<int>(value);
}

std::int64_t TruncateToInt64(double value)
{
    return Truncate<std::int64_t>(value);
}

int RoundToInt(double value)
{
    return TruncateToInt(RoundHalfEven(value));
}

std::string NumberText(double value)
{
    return fmt::format("{}", value);
}

std::string NumberText(float value)
{
    return fmt::format("{}", value);
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    const auto value = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text)
{
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    // For text of blanks alone this removes everything; below, `npos + 1` then wraps to 0 and the
    // result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one field makes empty text give one empty field, and "a," give "a" and "".
    std::vector<std::string> fields(1);
    for (const char character : text) {
        if (character == separator)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with)
{
    // An empty `what` is found at every position, so the loop would never end.
    if (what.empty())
        return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return lower;
}

} // namespace engine
