#pragma once

#include "engine/base/Failure.h"
#include "engine/data/EnumName.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/Text.h"
#include "engine/math/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <limits>
#include <memory>

// Typed JSON. A record names its members once, for reading and for writing:
//
//     struct Level {
//         double exp = 0;
//         std::optional<std::string> reward;
//         void Describe(engine::Record& record) { record("exp", exp)("reward_id", reward); }
//     };
//
// Members can be booleans, numbers, enumerations (as numbers), texts, vectors and quaternions ({"x": ...} or an array),
// records, `Json`, and lists, maps, optionals and shared pointers of those. A map's keys are texts, integers or
// enumerations (by name). Reading ignores unknown members and leaves missing ones at their defaults; null empties an
// optional, pointer, text, list or map. Anything of the wrong shape fails the whole read.
namespace engine {

/// A value of any shape, whose objects keep their order. Only a file that looks inside one includes
/// <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

class Record;

namespace json {

[[noreturn]] void ThrowWrongShape(std::string_view expected);
/// Throws when the text is not JSON.
std::shared_ptr<Json> Parse(std::string_view text);
std::shared_ptr<Json> New();
/// Compact.
std::string Dump(const Json& json);

bool IsNull(const Json& json);
std::int64_t ReadInteger(const Json& json);
const Json* FindMember(const Json& object, std::string_view name);
void RequireObject(const Json& json);
void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Quat& value);
void ReadValue(const Json& json, Json& value);

void MakeObject(Json& json);
void MakeArray(Json& json);
Json& AddMember(Json& object, std::string_view name);
Json& AddElement(Json& array);
void WriteInteger(Json& json, std::int64_t value);
void WriteValue(Json& json, bool value);
void WriteValue(Json& json, float value);
void WriteValue(Json& json, double value);
void WriteValue(Json& json, const std::string& value);
void WriteValue(Json& json, Vec2 value);
void WriteValue(Json& json, Vec3 value);
void WriteValue(Json& json, Quat value);
void WriteValue(Json& json, const Json& value);

template <class T, class... Others>
concept OneOf = (std::is_same_v<T, Others> || ...);
template <class T>
concept Plain = OneOf<T, bool, float, double, std::string, Vec2, Vec3, Quat, Json>;
template <class T>
concept Described = requires(T value, Record& record) { value.Describe(record); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Pointer = requires { typename T::element_type; };
template <class T>
concept Optional = requires(T value) { value.has_value(); };

template <class T>
void Read(const Json& json, T& value);
template <class T>
void Write(Json& json, const T& value);

} // namespace json

/// Reads or writes the members that a `Describe` function hands it.
class Record {
public:
    explicit Record(const Json& source) : source(&source) {}
    Record(Json& target, std::nullptr_t) : target(&target) {}

    bool IsReading() const { return source; }

    template <class T>
    Record& operator()(std::string_view name, T& member)
    {
        if (!source)
            json::Write(json::AddMember(*target, name), member);
        else if (const Json* found = json::FindMember(*source, name))
            json::Read(*found, member);
        return *this;
    }

private:
    const Json* source = nullptr;
    Json* target = nullptr;
};

namespace json {

template <class Key>
Key ReadKey(const std::string& text)
{
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        if constexpr (std::is_enum_v<Key>) {
            if (const auto named = EnumNamed<Key>(text))
                return *named;
        }
        if (const auto number = ParseInt64(text))
            return static_cast<Key>(*number);
        ThrowWrongShape("a known key");
    }
}

template <class Key>
std::string KeyText(const Key& key)
{
    if constexpr (std::is_enum_v<Key>)
        return std::string(NameOf(key));
    else if constexpr (std::is_integral_v<Key>)
        return std::to_string(key);
    else
        return key;
}

template <class T>
void Read(const Json& json, T& value)
{
    if constexpr (Plain<T>) {
        ReadValue(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = ReadInteger(json);
        if (!std::in_range<T>(number))
            ThrowWrongShape("a smaller integer");
        value = static_cast<T>(number);
    } else if constexpr (Described<T>) {
        RequireObject(json);
        Record record(json);
        value.Describe(record);
    } else {
        value = {};
        if (IsNull(json))
            return;
        if constexpr (Pointer<T>) {
            auto made = std::make_shared<std::remove_const_t<typename T::element_type>>();
            Read(json, *made);
            value = std::move(made);
        } else if constexpr (Optional<T>) {
            // Not emplace(): Clang takes a nested record with default values for not constructible.
            value = typename T::value_type{};
            Read(json, *value);
        } else if constexpr (Map<T>) {
            ForEachMember(json, [&](const std::string& key, const Json& member) {
                Read(member, value[ReadKey<typename T::key_type>(key)]);
            });
        } else {
            ForEachElement(json, [&](const Json& element) {
                typename T::value_type read{};
                Read(element, read);
                value.insert(value.end(), std::move(read));
            });
        }
    }
}

template <class T>
void Write(Json& json, const T& value)
{
    if constexpr (Plain<T>) {
        WriteValue(json, value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        WriteInteger(json, static_cast<std::int64_t>(value));
    } else if constexpr (Described<T>) {
        MakeObject(json);
        Record record(json, nullptr);
        // A record that writes only looks at the members.
        const_cast<T&>(value).Describe(record);
    } else if constexpr (Pointer<T> || Optional<T>) {
        if (value)
            Write(json, *value);
    } else if constexpr (Map<T>) {
        MakeObject(json);
        for (const auto& [key, member] : value)
            Write(AddMember(json, KeyText(key)), member);
    } else {
        MakeArray(json);
        for (const typename T::value_type& element : value)
            Write(AddElement(json), element);
    }
}

} // namespace json

/// None for a text that is not JSON, is null, or has the wrong shape; `error` then says why.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr)
{
    try {
        const auto parsed = json::Parse(text);
        if (json::IsNull(*parsed))
            json::ThrowWrongShape("a value");
        std::optional<T> value(std::in_place);
        json::Read(*parsed, *value);
        return value;
    } catch (const Failure& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

template <class T>
std::string ToJson(const T& value)
{
    const auto written = json::New();
    json::Write(*written, value);
    return json::Dump(*written);
}

} // namespace engine
