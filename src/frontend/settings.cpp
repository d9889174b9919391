#include "frontend/settings.h"

#include <vector>

#include "client/ansi_text.h"

namespace AolIdle {

namespace {

constexpr std::string_view kGetItAt = "--get-it-at";

// UTF-8 to UTF-16. A byte that does not start a well-formed sequence is read as its Windows-1252
// character, so an address typed in the old code page still comes through.
std::u16string FromUtf8(std::string_view bytes) {
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? (lead & 0x1F)
                        : length == 3 ? (lead & 0x0F)
                                      : (lead & 0x07);
        bool ok = length != 0 && i + length <= bytes.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!ok) {
            out += AolAutomation::FromAnsi(bytes.substr(i, 1));
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        i += length;
    }
    return out;
}

}  // namespace

CommandLine ParseOptions(std::span<const std::string_view> options) {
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
            result.settings.getItAt = FromUtf8(options[++i]);
        } else if (option.starts_with(kGetItAt) && option.size() > kGetItAt.size() &&
                   option[kGetItAt.size()] == '=') {
            result.settings.getItAt = FromUtf8(option.substr(kGetItAt.size() + 1));
        } else {
            result.error = "unknown option: " + std::string(option);
            return result;
        }
    }
    return result;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> options;
    for (int i = 1; i < argc; ++i)
        options.emplace_back(argv[i]);
    return ParseOptions(options);
}

std::string UsageText(std::string_view program) {
    std::string text = "usage: ";
    text += program;
    text +=
        " [--get-it-at ADDRESS] [--help]\n"
        "  --get-it-at ADDRESS  the web address the Get-it notice and the readme name\n"
        "                       (default ";
    text += AolAutomation::ToAnsi(kDefaultGetItAt);
    text +=
        ")\n"
        "  --help, -h           print this and exit\n";
    return text;
}

}  // namespace AolIdle
