#include "apps/aolidle/terminal_text.h"

#include "client/ansi_text.h"

namespace AolIdle {

std::string Utf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        const auto u = static_cast<unsigned>(c);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::string Utf8FromAnsi(std::string_view bytes) {
    return Utf8(AolAutomation::FromAnsi(bytes));
}

std::u16string FromUtf8Line(std::string_view bytes) {
    std::u16string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        unsigned code = b;
        std::size_t extra = 0;
        if (b >= 0xE0 && b < 0xF0) {
            code = b & 0x0F;
            extra = 2;
        } else if (b >= 0xC0 && b < 0xE0) {
            code = b & 0x1F;
            extra = 1;
        } else if (b >= 0x80) {
            out += u'?';
            ++i;
            continue;
        }
        if (i + extra >= bytes.size()) {  // a sequence cut short
            out += u'?';
            break;
        }
        for (std::size_t k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        out += static_cast<char16_t>(code);
        i += extra + 1;
    }
    return out;
}

}  // namespace AolIdle
