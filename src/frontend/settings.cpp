#include "frontend/settings.h"

#include <vector>

#include "client/ansi_text.h"
#include "client/utf8_text.h"

namespace AolIdle {

namespace {

constexpr std::string_view kGetItAt = "--get-it-at";

std::u16string Decode(std::string_view bytes, ArgumentText text) {
    return text == ArgumentText::Ansi ? AolAutomation::FromAnsi(bytes) : AolAutomation::FromUtf8(bytes);
}

}  // namespace

CommandLine ParseOptions(std::span<const std::string_view> options, ArgumentText text) {
    CommandLine result;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string_view option = options[i];
        if (option == "--help" || option == "-h") {
            result.help = true;
        } else if (option == kGetItAt) {
            if (i + 1 == options.size()) {
                result.error = "--get-it-at needs an address";
                return result;
            }
            result.settings.getItAt = Decode(options[++i], text);
        } else if (option.starts_with(kGetItAt) && option.size() > kGetItAt.size() &&
                   option[kGetItAt.size()] == '=') {
            result.settings.getItAt = Decode(option.substr(kGetItAt.size() + 1), text);
        } else {
            result.error = "unknown option: " + std::string(option);
            return result;
        }
    }
    return result;
}

CommandLine ParseCommandLine(int argc, const char* const* argv, ArgumentText text) {
    std::vector<std::string_view> options;
    for (int i = 1; i < argc; ++i)
        options.emplace_back(argv[i]);
    return ParseOptions(options, text);
}

std::string OptionsText() {
    std::string text =
        "  --get-it-at ADDRESS  the web address the Get-it notice and the readme name\n"
        "                       (default ";
    text += AolAutomation::ToAnsi(kDefaultGetItAt);
    text +=
        ")\n"
        "  --help, -h           print this and exit\n";
    return text;
}

std::string UsageText(std::string_view program) {
    std::string text = "usage: ";
    text += program;
    text += " [--get-it-at ADDRESS] [--help]\n";
    return text + OptionsText();
}

}  // namespace AolIdle
