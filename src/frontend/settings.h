#pragma once
// The program's one setting and the command-line options every build of the program understands.

#include <span>
#include <string>
#include <string_view>

namespace AolIdle {

inline constexpr std::u16string_view kDefaultGetItAt = u"www.mossydrumz.net";

struct Settings {
    // The distribution web address the Get-it notice and the readme name.
    std::u16string getItAt{kDefaultGetItAt};
};

struct CommandLine {
    Settings settings;
    bool help = false;
    // Empty when every option was understood; otherwise what was wrong, for the user.
    std::string error;
};

// How a program's arguments are written: UTF-8 on Linux; on Windows main's arguments come in the ANSI
// code page (Windows-1252 here).
enum class ArgumentText { Utf8, Ansi };

// Reads the options after the program name: "--get-it-at ADDRESS" (or "--get-it-at=ADDRESS") and
// "--help" (or "-h"). A later option overrides an earlier one. ADDRESS is read as `text` says; in UTF-8
// each invalid sequence becomes one U+FFFD.
CommandLine ParseOptions(std::span<const std::string_view> options, ArgumentText text = ArgumentText::Utf8);
// The same for main's arguments; argv[0] is the program.
CommandLine ParseCommandLine(int argc, const char* const* argv, ArgumentText text = ArgumentText::Utf8);

// What --help prints: the usage line, then what each option does.
std::string UsageText(std::string_view program);
// What each of these options does, a line or two each, for a program that adds options of its own.
std::string OptionsText();

}  // namespace AolIdle
