#include "frontend/settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/box_texts.h"
#include "support/side_by_side.h"

namespace AolIdle {
namespace {

TEST(Options, ParseTheAddressAndHelp) {
    struct Case {
        std::vector<std::string_view> options;
        std::u16string getItAt;
        bool help;
        bool error;
    };
    const Case cases[] = {
        {{}, std::u16string(kDefaultGetItAt), false, false},
        {{"--get-it-at", "idle.example.org"}, u"idle.example.org", false, false},
        {{"--get-it-at=idle.example.org/~drumz"}, u"idle.example.org/~drumz", false, false},
        {{"--get-it-at", "first.example", "--get-it-at=second.example"}, u"second.example", false, false},
        {{"--get-it-at", "caf\xC3\xA9.example"}, u"caf\u00E9.example", false, false},
        // Not UTF-8: one replacement character, which becomes '?' when posted, as any character outside
        // Windows-1252 does.
        {{"--get-it-at", "caf\xE9.example"}, u"caf\uFFFD.example", false, false},
        {{"--get-it-at", ""}, u"", false, false},
        {{"--help"}, std::u16string(kDefaultGetItAt), true, false},
        {{"-h", "--get-it-at", "x.example"}, u"x.example", true, false},
        {{"--get-it-at"}, std::u16string(kDefaultGetItAt), false, true},
        {{"--get-it"}, std::u16string(kDefaultGetItAt), false, true},
        {{"--get-it-atx=y"}, std::u16string(kDefaultGetItAt), false, true},
        {{"somewhere.example"}, std::u16string(kDefaultGetItAt), false, true},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (auto option : c.options)
            shown += std::string(option) + " ";
        const CommandLine parsed = ParseOptions(c.options);
        EXPECT_EQ(TestSupport::Printable(parsed.settings.getItAt), TestSupport::Printable(c.getItAt))
            << shown;
        EXPECT_EQ(parsed.help, c.help) << shown;
        EXPECT_EQ(!parsed.error.empty(), c.error) << shown << parsed.error;
    }
}

TEST(Options, AnAddressInTheAnsiCodePageIsReadAsWindows1252) {
    // As main's arguments come on Windows; the same bytes read as UTF-8 give a replacement instead.
    const std::vector<std::string_view> options = {"--get-it-at", "caf\xE9.example/\x8B\x9B"};
    EXPECT_EQ(ParseOptions(options, ArgumentText::Ansi).settings.getItAt, u"caf\u00E9.example/\u2039\u203A");
    EXPECT_EQ(ParseOptions(options).settings.getItAt, u"caf\uFFFD.example/\uFFFD\uFFFD");
    const char* argv[] = {"aolidle.exe", "--get-it-at=\xE9"};
    EXPECT_EQ(ParseCommandLine(2, argv, ArgumentText::Ansi).settings.getItAt, u"\u00E9");
}

TEST(Options, MainsArgumentsSkipTheProgramName) {
    const char* argv[] = {"aolidle", "--get-it-at", "www.example.com"};
    EXPECT_EQ(ParseCommandLine(3, argv).settings.getItAt, u"www.example.com");
    const char* alone[] = {"--help"};
    EXPECT_FALSE(ParseCommandLine(1, alone).help);
}

TEST(BoxTexts, GreetingsNameElevenAndEndWithEveryoneElse) {
    const std::u16string text = GreetingsText();
    constexpr std::u16string_view kEnd = u", and anyone else who i forgot";
    ASSERT_TRUE(text.ends_with(kEnd));
    const std::u16string names = text.substr(0, text.size() - kEnd.size());
    std::vector<std::u16string> split;
    for (std::size_t from = 0;;) {
        const std::size_t comma = names.find(u", ", from);
        split.push_back(names.substr(from, comma - from));
        if (comma == std::u16string::npos) break;
        from = comma + 2;
    }
    EXPECT_EQ(split.size(), 11u);
    for (const auto& name : split)
        EXPECT_FALSE(name.empty() || name.front() == u' ' || name.back() == u' ')
            << TestSupport::Printable(name);
}

TEST(BoxTexts, ReadmeIsOneParagraphNamingTheAddress) {
    const std::u16string readme = ReadmeText(kDefaultGetItAt);
    EXPECT_GT(readme.size(), 880u);
    EXPECT_LT(readme.size(), 980u);
    EXPECT_EQ(readme.find_first_of(u"\r\n"), std::u16string::npos);
    EXPECT_NE(ReadmeText(u"mirror.example.org").find(u" mirror.example.org "), std::u16string::npos);
}

}  // namespace
}  // namespace AolIdle
