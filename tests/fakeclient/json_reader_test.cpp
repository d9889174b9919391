// The JSON reader on outside text: values and escapes read as JSON means them, and every malformed, cut
// short, too deep or too large text stops with what is wrong and the line and column where.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "fakeclient/model/json_reader.h"

namespace AolAutomation::FakeClient {
namespace {

TEST(JsonReader, ReadsValuesEscapesAndPositions) {
    const auto read = ReadJson(
        " {\"a\": [1, -2.5e3, true, false, null],\n  \"s\": "
        "\"q\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\\ud800x\","
        " \"a\": 7, \"n\": 4294967295, \"m\": 4294967296, \"f\": 1.0}");
    ASSERT_TRUE(std::holds_alternative<JsonValue>(read)) << std::get<JsonError>(read).message;
    const JsonValue& doc = std::get<JsonValue>(read);
    ASSERT_NE(doc.Object(), nullptr);
    EXPECT_EQ(doc.at.column, 2u);
    // The first member of a repeated name is the one found.
    const JsonValue* a = doc.Member("a");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->Array(), nullptr);
    ASSERT_EQ(a->Array()->size(), 5u);
    EXPECT_EQ(a->Array()->at(0).Unsigned(), 1u);
    EXPECT_EQ(a->Array()->at(1).Unsigned(), std::nullopt);
    EXPECT_EQ(*a->Array()->at(2).Bool(), true);
    EXPECT_EQ(*a->Array()->at(3).Bool(), false);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(a->Array()->at(4).value));
    const JsonValue* s = doc.Member("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->at.line, 2u);
    EXPECT_EQ(s->at.column, 8u);
    // A surrogate pair is one character; a lone one stands for U+FFFD.
    EXPECT_EQ(*s->String(), "q\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBDx");
    EXPECT_EQ(doc.Member("n")->Unsigned(), 4294967295u);
    EXPECT_EQ(doc.Member("m")->Unsigned(), std::nullopt);
    EXPECT_EQ(doc.Member("f")->Unsigned(), std::nullopt);
    EXPECT_EQ(doc.Member("none"), nullptr);
}

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(JsonReader, AFaultyTextSaysWhatAndWhere) {
    struct Case {
        std::string text;
        std::size_t line, column;
        std::string message;
    };
    const Case cases[] = {
        {"", 1, 1, "the text ends where a value was expected"},
        {"{\"a\": 1", 1, 8, "the text ends inside an object"},
        {"[1, 2", 1, 6, "the text ends inside an array"},
        {"\"abc", 1, 5, "the text ends inside a string"},
        {"\"a\\", 1, 4, "the text ends inside an escape"},
        {"\"\\u12", 1, 6, "the text ends inside a \\u escape"},
        {"\"\\u12G4\"", 1, 6, "four hexadecimal digits expected after \\u"},
        {"\"\\q\"", 1, 3, "an unknown escape"},
        {"[\"\\\n\"]", 1, 4, "an unknown escape"},
        {"\"a\nb\"", 1, 3, "a control character inside a string"},
        {"{\"a\" 1}", 1, 6, "':' after the member's name expected"},
        {"{\"a\": 1 \"b\": 2}", 1, 9, "',' or '}' after an object's member expected"},
        {"{1: 2}", 1, 2, "a member's name in double quotes expected"},
        {"[1 2]", 1, 4, "',' or ']' after an array's element expected"},
        {"[1,]", 1, 4, "a value expected"},
        {"tru", 1, 4, "\"true\" misspelt"},
        {"nul!", 1, 4, "\"null\" misspelt"},
        {"01", 1, 2, "more text after the document's end"},
        {"1.", 1, 3, "digits expected after the decimal point"},
        {"1e+", 1, 4, "digits expected in the exponent"},
        {"-", 1, 2, "a value expected"},
        {"{}\n  x", 2, 3, "more text after the document's end"},
        {"[\n[\n]\n", 4, 1, "the text ends inside an array"},
        {std::string(65, '['), 1, 65, "nested deeper than 64 levels"},
        {Repeated("{\"a\":[", 33), 1, 193, "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        const auto read = ReadJson(c.text);
        ASSERT_TRUE(std::holds_alternative<JsonError>(read)) << c.text;
        const JsonError& error = std::get<JsonError>(read);
        EXPECT_EQ(error.message, c.message) << c.text;
        EXPECT_EQ(error.at.line, c.line) << c.text;
        EXPECT_EQ(error.at.column, c.column) << c.text;
    }
}

TEST(JsonReader, NestingAtTheLimitIsReadAndTheTextsSizeAndValueCountAreBounded) {
    const std::string deepest = std::string(kMostJsonDepth, '[') + std::string(kMostJsonDepth, ']');
    EXPECT_TRUE(std::holds_alternative<JsonValue>(ReadJson(deepest)));

    const std::string large(kMostJsonBytes + 1, ' ');
    const auto tooLarge = ReadJson(large);
    ASSERT_TRUE(std::holds_alternative<JsonError>(tooLarge));
    EXPECT_EQ(std::get<JsonError>(tooLarge).message, "larger than " + std::to_string(kMostJsonBytes) +
                                                         " bytes (" + std::to_string(large.size()) + ")");
    EXPECT_EQ(std::get<JsonError>(tooLarge).at.offset, kMostJsonBytes);

    std::string many = "[";
    for (std::size_t i = 0; i < kMostJsonValues; ++i)
        many += "0,";
    many += "0]";
    const auto tooMany = ReadJson(many);
    ASSERT_TRUE(std::holds_alternative<JsonError>(tooMany));
    EXPECT_EQ(std::get<JsonError>(tooMany).message,
              "more than " + std::to_string(kMostJsonValues) + " values");
}

TEST(JsonString, EscapesQuotesBackslashesAndControlCharactersAndReadsBackAsWritten) {
    const std::string text = "a\"b\\c\x01\t\r\n\xC3\xA9";
    EXPECT_EQ(JsonString(text), "\"a\\\"b\\\\c\\u0001\\u0009\\u000D\\u000A\xC3\xA9\"");
    const auto read = ReadJson(JsonString(text));
    ASSERT_TRUE(std::holds_alternative<JsonValue>(read));
    EXPECT_EQ(*std::get<JsonValue>(read).String(), text);
}

}  // namespace
}  // namespace AolAutomation::FakeClient
