/*
 * Turns a `Value` into plain text and to and from JSON, and does the same for ordered sets of
 * named values. The methods of `Value` handle one member, the free functions walk a whole object
 * with them.
 */
#include "sdk/Value.h"

#include <nlohmann/json.hpp>

namespace sdk {

std::string Value::Text() const
{
    if (const auto* flag = As<bool>())
        return *flag ? "True" : "False";
    if (const auto* integer = As<std::int64_t>())
        return std::to_string(*integer);
    if (const auto* real = As<double>())
        return engine::NumberText(*real);
    // Only a text is left here, so the pointer cannot be null. A new alternative in the variant
    // needs its own branch above.
    return IsNone() ? "" : *As<std::string>();
}

void Value::Write(engine::Json& json) const
{
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>)
                json = nullptr;
            else
                json = value;
        },
        held);
}

Value Value::Read(const engine::Json& json)
{
    if (json.is_null())
        return {};
    if (json.is_boolean())
        return json.get<bool>();
    // Must come before the integer test, which is also true for unsigned numbers.
    // 9223372036854775808, one past the signed maximum, becomes a real instead of turning
    // negative, at the price of exactness in the low digits.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>()))
        return json.get<double>();
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (json.is_number())
        return json.get<double>();
    // An array such as [1,2] is held as the text "[1,2]", and written again it is a JSON string,
    // no longer an array.
    return json.is_string() ? json.get<std::string>() : engine::json::Dump(json);
}

Values ToValues(const JsonMembers& members)
{
    Values values;
    for (const auto& [name, member] : members)
        values[name] = member ? Value::Read(*member) : Value();
    return values;
}

void WriteValues(engine::Json& json, const Values& values)
{
    // Makes an empty set come out as {} rather than null.
    json = engine::Json::object();
    for (const auto& [name, value] : values)
        value.Write(json[name]);
}

Values ReadValues(const engine::Json& json)
{
    Values values;
    engine::json::ForEachMember(json,
                                [&](const auto& name, const auto& member) { values[name] = Value::Read(member); });
    return values;
}

std::string ValuesToJson(const Values& values)
{
    engine::Json json;
    WriteValues(json, values);
    return engine::json::Dump(json);
}

std::optional<Values> ValuesFromJson(std::string_view text)
{
    try {
        // Malformed text and valid JSON of another kind, such as [1], both fail here and give the
        // same empty result.
        return ReadValues(*engine::json::Parse(text));
    } catch (const engine::Failure&) {
        return std::nullopt;
    }
}

} // namespace sdk
