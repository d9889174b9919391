#include "apps/aolinspect/text_out.h"

#include <cstdio>

#include "client/ansi_text.h"
#include "client/utf8_text.h"

namespace AolInspect {

std::string Utf8(std::u16string_view text) {
    return AolAutomation::ToUtf8(text);
}

std::string Utf8FromAnsi(std::string_view ansiBytes) {
    return Utf8(AolAutomation::FromAnsi(ansiBytes));
}

std::string Quoted(std::string_view ansiBytes) {
    std::string out = "\"";
    for (char c : ansiBytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || c == '"' || c == '\\') {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", u);
            out += esc;
        } else {
            out += Utf8(AolAutomation::FromAnsi(std::string_view(&c, 1)));
        }
    }
    return out + "\"";
}

std::string Json(std::string_view utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04X", u);
            out += esc;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonFromAnsi(std::string_view ansiBytes) {
    return Json(Utf8FromAnsi(ansiBytes));
}

}  // namespace AolInspect
