#pragma once
// A small JSON reader for files that come from outside: the whole text is checked before anything is
// built, and a text that is malformed, cut short, nested too deeply or too large gives an error with the
// line and column where reading stopped, never a crash. Memory stays bounded: at most kMostJsonBytes of
// text and kMostJsonValues values are taken.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace AolAutomation::FakeClient {

inline constexpr std::size_t kMostJsonBytes = 8u << 20;   // the largest text read, 8 MiB
inline constexpr std::size_t kMostJsonDepth = 64;         // the most arrays and objects inside each other
inline constexpr std::size_t kMostJsonValues = 1u << 18;  // the most values in one text

// Where in the text a value starts: the byte offset from 0, the line and column from 1.
struct JsonPosition {
    std::size_t offset = 0;  // bytes before it
    std::size_t line = 1;    // its line, from 1; a line ends at LF
    std::size_t column = 1;  // its byte in the line, from 1
};

// "line L, column C".
std::string PositionText(const JsonPosition& position);

struct JsonValue;
struct JsonMember;
using JsonArray = std::vector<JsonValue>;    // an array's elements, in order
using JsonObject = std::vector<JsonMember>;  // an object's members, in the order written

// One value: null, true or false, a number (kept as written, checked as JSON writes numbers), a string
// (UTF-8, escapes resolved), an array or an object (its members in the order written).
struct JsonValue {
    // A number as written.
    struct Number {
        std::string text;  // its characters, checked as JSON writes numbers
    };
    std::variant<std::nullptr_t, bool, Number, std::string, JsonArray, JsonObject> value;  // what it is
    JsonPosition at;                                                                       // where it starts

    // The member of an object by name (the first of that name); null for another kind or no such member.
    const JsonValue* Member(std::string_view name) const;
    // A whole number between 0 and 0xFFFFFFFF written without a fraction or exponent.
    std::optional<std::uint32_t> Unsigned() const;
    const std::string* String() const { return std::get_if<std::string>(&value); }
    const bool* Bool() const { return std::get_if<bool>(&value); }
    const JsonArray* Array() const { return std::get_if<JsonArray>(&value); }
    const JsonObject* Object() const { return std::get_if<JsonObject>(&value); }
};

// An object's member: its name and value.
struct JsonMember {
    std::string name;  // its name, escapes resolved
    JsonValue value;   // its value
};

// What is wrong with a text, and where reading stopped.
struct JsonError {
    JsonPosition at;      // where reading stopped
    std::string message;  // what is wrong, "the text ends inside an object"
};

// The text's one value (white space around it allowed), or what is wrong and where.
std::variant<JsonValue, JsonError> ReadJson(std::string_view text);

// The text as a JSON string, quotes included; the text is UTF-8 and control characters are escaped.
std::string JsonString(std::string_view utf8);

}  // namespace AolAutomation::FakeClient
