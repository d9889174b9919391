#include "frontend/announcements.h"

namespace AolIdle {

namespace {

// The opening decoration and the product mark most notices share.
constexpr std::u16string_view kBrand =
    u"<font face=arial><font color=#FF0000>\u2039<b>\u203A</b> <font color=#000000>mossy<u>drumz</u> "
    u"idle\u00B9\u00B7\u00BA <font color=#FF0000>\u2039\u203A";

// A notice: the brand, a black word or two, and the closing decoration.
std::u16string Notice(std::u16string_view words) {
    std::u16string line(kBrand);
    line += u"<font color=#000000> ";
    line += words;
    line += u" <font color=#FF0000>\u2039\u203A";
    return line;
}

std::u16string ReasonLine(std::u16string_view head, std::u16string_view reason, std::u16string_view separator,
                          std::u16string_view counter) {
    std::u16string line(head);
    line += reason;
    line += separator;
    line += counter;
    line += kReasonTail;
    return line;
}

}  // namespace

std::u16string IdleHeader() {
    return std::u16string(kBrand);
}

std::u16string LoadNotice() {
    return Notice(u"Load");
}

std::u16string UnloadNotice() {
    return Notice(u"Unload");
}

std::u16string MiniNotice() {
    return Notice(u"Mini");
}

std::u16string GreetsReadNotice() {
    return Notice(u"greets read");
}

std::u16string ReadmeReadNotice() {
    return Notice(u"Readme read");
}

std::u16string NoLongerIdleNotice() {
    // Spaced differently from the other notices, and kept that way.
    return u"<font face=arial><font color=#FF0000>\u2039<b>\u203A</b><font color=#000000> mossy<u>drumz</u> "
           u"idle\u00B9\u00B7\u00BA <font color=#FF0000>\u2039\u203A <font color=#000000>no longer idle "
           u"<font color=#FF0000>\u2039\u203A";
}

std::u16string GetItNotice(std::u16string_view address) {
    std::u16string line =
        u"<font face=arial><font color=#FF0000>\u2039<b>\u203A</b> <font color=#000000>Get it at: ";
    line += address;
    line += u" <font color=#FF0000>\u2039\u203A";
    return line;
}

std::u16string StartReasonLine(std::u16string_view reason, std::u16string_view counter) {
    return ReasonLine(kStartReasonHead, reason, kStartReasonSeparator, counter);
}

std::u16string TimerReasonLine(std::u16string_view reason, std::u16string_view counter) {
    return ReasonLine(kTimerReasonHead, reason, kTimerReasonSeparator, counter);
}

}  // namespace AolIdle
