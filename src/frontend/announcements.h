#pragma once
// Every chat line the idle window posts, in the client's chat markup. The lines go to the room as they
// stand: nothing escapes, checks, shortens or splits them. The decorative characters all lie in
// Windows-1252, so each reaches the client as a single byte.

#include <string>
#include <string_view>

namespace AolIdle {

// The pieces the two reason lines are built from. The Timer line writes its black as "000000", without the
// number sign; the client has always shown the line the same way, and the lines must stay as they are.
inline constexpr std::u16string_view kStartReasonHead =
    u"<font face=arial><font color=#FF0000>\u2039<b>\u203A</b> <font color=#000000>";
inline constexpr std::u16string_view kStartReasonSeparator =
    u"<font color=#FF0000>\u2039\u203A <font color=#000000>";
inline constexpr std::u16string_view kTimerReasonHead =
    u"<font face=arial><font color=#FF0000>\u2039<b>\u203A</b> <font color=000000>";
inline constexpr std::u16string_view kTimerReasonSeparator =
    u"<font color=#FF0000>\u2039\u203A <font color=000000>";
inline constexpr std::u16string_view kReasonTail = u" <font color=#FF0000>\u2039\u203A";

// First line of Start and of every timer tick.
std::u16string IdleHeader();
// The notices of load, Exit and close request, Minimize, the two message boxes, and Stop.
std::u16string LoadNotice();
std::u16string UnloadNotice();
std::u16string MiniNotice();
std::u16string GreetsReadNotice();
std::u16string ReadmeReadNotice();
std::u16string NoLongerIdleNotice();
// Second line of load, Exit and close request: where the program is to be had.
std::u16string GetItNotice(std::u16string_view address);

// Head, reason, separator, counter, tail, joined with nothing in between; reason and counter go in raw.
std::u16string StartReasonLine(std::u16string_view reason, std::u16string_view counter);
std::u16string TimerReasonLine(std::u16string_view reason, std::u16string_view counter);

}  // namespace AolIdle
