// The field syntax of list files, and the form the savers give an item.

#include <gtest/gtest.h>

#include "desktop/input_fields.h"
#include "support/side_by_side.h"

namespace AolAutomation {
namespace {

std::vector<std::string> Printed(const std::vector<std::string>& fields) {
    std::vector<std::string> out;
    for (const auto& field : fields)
        out.push_back(TestSupport::Printable(field));
    return out;
}

TEST(InputFieldsTest, FieldsOfAFile) {
    struct Row {
        std::string bytes;
        std::vector<std::string> fields;
    };
    const Row rows[] = {
        {"", {}},
        {"a\r\n", {"a"}},
        {"a", {"a"}},
        {"a,b\r\nc\r\n", {"a", "b", "c"}},
        {"a, b", {"a", "b"}},
        {"a,", {"a", ""}},
        {"a,\r\nb", {"a", "", "b"}},
        {",", {"", ""}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb", {"a", "b"}},
        {"   spaced  \r\n", {"spaced  "}},
        {"\t tab", {"\t tab"}},
        {"\"a, b\",c", {"a, b", "c"}},
        {"  \"q\"  after, next", {"q", "next"}},
        {"\"two\r\nlines\"\r\n", {"two", "lines\""}},
        {"\"unclosed, to the line end\r\nnext, one\r\n", {"unclosed, to the line end", "next", "one"}},
        {"\"open\rb\nc", {"open", "b", "c"}},
        {"\"open at the end", {"open at the end"}},
        {"\"\r\nafter\r\n", {"", "after"}},
        {"\"a\"b,c\r\n", {"a", "c"}},
        {"\"\"\r\n", {""}},
        {"x\"y\"\r\n", {"x\"y\""}},
        {"\x80\xFF,\xE9", {"\x80\xFF", "\xE9"}},
        {std::string("a\0b", 3), {std::string("a\0b", 3)}},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(TestSupport::SideBySidePrinted(Printed(row.fields), Printed(ReadInputFields(row.bytes))))
            << TestSupport::Printable(row.bytes);
    }
}

TEST(InputFieldsTest, AnItemWrittenAsAFieldReadsBackWholeUnlessItHoldsAQuote) {
    struct Row {
        std::string item;
        std::string field;
        bool comesBack;
    };
    const Row rows[] = {
        {"plain", "plain", true},
        {"", "", true},
        {"a, b", "\"a, b\"", true},
        {",", "\",\"", true},
        {" lead", "\" lead\"", true},
        {"trail ", "trail ", true},
        {"in \"quotes\"", "in \"quotes\"", true},
        {"\"quoted\"", "\"quoted\"", false},
        {"a, \"b\"", "a, \"b\"", false},
        {" \"lead", " \"lead", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        EXPECT_EQ(FieldForItem(row.item), row.field);
        const std::vector<std::string> back = ReadInputFields(FieldForItem(row.item) + "\r\n");
        EXPECT_EQ(back == std::vector<std::string>{row.item}, row.comesBack);
    }
}

}  // namespace
}  // namespace AolAutomation
