/*
 * Does the JSON work beneath the `Read` and `Write` templates, which reach into a value only
 * through these functions. A read starts at `Parse`, goes through the `Read...`, `Find...` and
 * `ForEach...` functions, and throws `Failure` at the first wrong shape, which `FromJson` turns
 * into none. A write starts with the null value from `New`, is filled in place through
 * `AddMember`, `AddElement` and the `Write...` functions, and ends in `Dump`.
 */
#include "engine/data/Record.h"

#include <nlohmann/json.hpp>

namespace engine::json {
namespace {

constexpr std::array AXES{"x", "y", "z", "w"};

// An array must have exactly SIZE numbers, but an object may leave axes out, and those keep what
// `vector` held: {"y": 2} read into (1, 1, 1) gives (1, 2, 1).
template <int SIZE>
void ReadVector(const Json& json, glm::vec<SIZE, float>& vector)
{
    if (json.is_array() ? json.size() != SIZE : !json.is_object())
        ThrowWrongShape("a vector");
    for (int i = 0; i < SIZE; ++i) {
        if (const Json* coordinate = json.is_array() ? &json[i] : FindMember(json, AXES[i]))
            ReadValue(*coordinate, vector[i]);
    }
}

template <int SIZE>
void WriteVector(Json& json, glm::vec<SIZE, float> vector)
{
    MakeObject(json);
    for (int i = 0; i < SIZE; ++i)
        WriteValue(AddMember(json, AXES[i]), vector[i]);
}

/// Copying and writing a value recurse, so a hostile text could otherwise overflow the stack.
bool IsNestedTooDeeply(std::string_view text)
{
    constexpr int MAX_DEPTH = 200;
    int depth = 0;
    bool inString = false;
    // Runs before the parser, so it tracks strings itself: brackets inside them do not count, and
    // the character after a backslash is skipped so that \" does not end one. 200 open brackets
    // pass, and the 201st ends the loop.
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        if (c == '\\')
            ++i;
        else if (c == '"')
            inString = !inString;
        else if (!inString)
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

} // namespace

void ThrowWrongShape(std::string_view expected)
{
    throw Failure(fmt::format("expected {}", expected));
}

std::shared_ptr<Json> Parse(std::string_view text)
{
    if (IsNestedTooDeeply(text))
        throw Failure("nested too deeply");
    // `FromJson` catches only `Failure`, so the library's own exceptions are translated here.
    try {
        return std::make_shared<Json>(Json::parse(text));
    } catch (const Json::exception& error) {
        throw Failure(error.what());
    }
}

std::shared_ptr<Json> New()
{
    // Starts as null. An empty optional or pointer writes nothing and so leaves it null, which
    // reads back as empty.
    return std::make_shared<Json>();
}

std::string Dump(const Json& json)
{
    // Invalid UTF-8 is replaced by U+FFFD; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsNull(const Json& json)
{
    return json.is_null();
}

std::int64_t ReadInteger(const Json& json)
{
    // The parser stores non-negative integers as unsigned, so 9223372036854775808, one above the
    // int64 maximum, has to be refused before the conversion.
    if (json.is_number_integer() &&
        (!json.is_number_unsigned() || std::in_range<std::int64_t>(json.get<std::uint64_t>())))
        return json.get<std::int64_t>();
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // Whole floats count as integers: 1e3 gives 1000, and 2.5 is refused. The bound of 2^63
        // comes before the cast, which is undefined for anything larger.
        if (number == std::trunc(number) && std::abs(number) < 0x1p63)
            return static_cast<std::int64_t>(number);
    }
    ThrowWrongShape("an integer");
}

const Json* FindMember(const Json& object, std::string_view name)
{
    if (!object.is_object())
        return nullptr;
    // A linear search, as an ordered object keeps its members in a vector.
    for (const auto& [key, member] : object.get_ref<const Json::object_t&>()) {
        if (key == name)
            return &member;
    }
    return nullptr;
}

void RequireObject(const Json& json)
{
    if (!json.is_object())
        ThrowWrongShape("an object");
}

void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit)
{
    if (!array.is_array())
        ThrowWrongShape("an array");
    for (const Json& element : array)
        visit(element);
}

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit)
{
    RequireObject(object);
    for (const auto& [key, member] : object.get_ref<const Json::object_t&>())
        visit(key, member);
}

void ReadValue(const Json& json, bool& value)
{
    if (!json.is_boolean())
        ThrowWrongShape("true or false");
    value = json.get<bool>();
}

void ReadValue(const Json& json, float& value)
{
    double wide = 0;
    ReadValue(json, wide);
    value = static_cast<float>(wide);
    // A number that fits a double can still be too large for a float: 1e39 becomes infinite and is
    // refused.
    if (!std::isfinite(value))
        ThrowWrongShape("a smaller number");
}

void ReadValue(const Json& json, double& value)
{
    if (!json.is_number())
        ThrowWrongShape("a number");
    value = json.get<double>();
}

void ReadValue(const Json& json, std::string& value)
{
    if (!json.is_string() && !json.is_null())
        ThrowWrongShape("a text");
    value = json.is_null() ? "" : json.get<std::string>();
}

void ReadValue(const Json& json, Vec2& value)
{
    ReadVector(json, value);
}

void ReadValue(const Json& json, Vec3& value)
{
    ReadVector(json, value);
}

void ReadValue(const Json& json, Quat& value)
{
    // Starts from the identity rotation, so an object without `w` gets 1 for it, and {} reads as
    // no rotation.
    Vec4 parts(0, 0, 0, 1);
    ReadVector(json, parts);
    value = QuatFromXyzw(parts.x, parts.y, parts.z, parts.w);
}

void ReadValue(const Json& json, Json& value)
{
    value = json;
}

void MakeObject(Json& json)
{
    // Set even before any member is added, so that a record or map without members is written as
    // {} and not as null.
    json = Json::object();
}

void MakeArray(Json& json)
{
    json = Json::array();
}

Json& AddMember(Json& object, std::string_view name)
{
    // The reference holds only until the next member is added, which may move the others. Fill it
    // first, as `Write` does. The same goes for `AddElement`.
    return object[std::string(name)];
}

Json& AddElement(Json& array)
{
    return array.emplace_back();
}

void WriteInteger(Json& json, std::int64_t value)
{
    json = value;
}

void WriteValue(Json& json, bool value)
{
    json = value;
}

// Widening 0.1f directly would write 0.10000000149011612. The coordinates of vectors and
// quaternions take this path too.
void WriteValue(Json& json, float value)
{
    // By way of its shortest text, so that 0.1f is written as 0.1.
    json = ParseDouble(NumberText(value)).value_or(value);
}

void WriteValue(Json& json, double value)
{
    json = value;
}

void WriteValue(Json& json, const std::string& value)
{
    json = value;
}

void WriteValue(Json& json, Vec2 value)
{
    WriteVector(json, value);
}

void WriteValue(Json& json, Vec3 value)
{
    WriteVector(json, value);
}

void WriteValue(Json& json, Quat value)
{
    // Named one by one in the order of `AXES`, so the result does not depend on how a Quat is laid
    // out in memory.
    WriteVector(json, Vec4(value.x, value.y, value.z, value.w));
}

void WriteValue(Json& json, const Json& value)
{
    json = value;
}

} // namespace engine::json
