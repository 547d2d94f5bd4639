#pragma once

#include "engine/data/Record.h"

#include <concepts>
#include <optional>
#include <string>
#include <variant>

namespace sdk {

/// Nothing, a boolean, an integer, a real or a text: a flag, a configuration entry or an analytics parameter.
class Value {
public:
    Value() = default;
    Value(std::nullopt_t) {}
    Value(bool value) : held(value) {}
    template <std::integral T>
    Value(T value) : held(static_cast<std::int64_t>(value))
    {}
    Value(double value) : held(value) {}
    Value(std::string value) : held(std::move(value)) {}
    Value(std::string_view value) : held(std::string(value)) {}
    Value(const char* value) : held(std::string(value)) {}

    bool IsNone() const { return held.index() == 0; }
    /// Null unless it holds exactly a `T`: bool, std::int64_t, double or std::string.
    template <class T>
    const T* As() const
    {
        return std::get_if<T>(&held);
    }
    /// "True" or "False", a number's shortest form, or the empty text for nothing.
    std::string Text() const;

    void Write(engine::Json& json) const;
    /// An object or an array becomes its JSON text.
    static Value Read(const engine::Json& json);

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string> held;
};

/// Named values in order, written as {{"ground_id", id}, {"kind", "shop"}}.
using Values = engine::OrderedMap<std::string, Value>;

/// A JSON object with its members as they came, for a record. A member that is null is a null pointer.
using JsonMembers = engine::OrderedMap<std::string, std::shared_ptr<engine::Json>>;

Values ToValues(const JsonMembers& members);
void WriteValues(engine::Json& json, const Values& values);
/// Throws unless it is an object.
Values ReadValues(const engine::Json& json);
std::string ValuesToJson(const Values& values);
/// None unless the text is a JSON object.
std::optional<Values> ValuesFromJson(std::string_view text);

} // namespace sdk
