/*
 * Sorts window messages by number and turns the raw parameters of one into a HostMessage.
 * FromOutside looks at the number alone, while MessageFor also needs to know whether the message
 * was sent or posted, since a pointer in lParam can be followed only while its sender waits.
 * Incoming text is copied, but a buffer to fill is passed on as a span over the sender's own
 * memory. No state is kept between calls.
 */
#include "fakeclient/win32/message_routing.h"

#include <algorithm>
#include <cstring>

#include "client/win_constants.h"

namespace AolAutomation::FakeClient {

namespace {

// List and combo box messages that carry a string in, beyond LB_ADDSTRING and CB_ADDSTRING.
constexpr std::uint32_t kLbInsertString = 0x0181;
constexpr std::uint32_t kLbSelectString = 0x018C;
constexpr std::uint32_t kLbFindString = 0x018F;
constexpr std::uint32_t kLbFindStringExact = 0x01A2;
constexpr std::uint32_t kCbInsertString = 0x014A;
constexpr std::uint32_t kCbFindString = 0x014C;
constexpr std::uint32_t kCbSelectString = 0x014D;
constexpr std::uint32_t kCbFindStringExact = 0x0158;

// The most a list's text may fill when the caller states no size.
constexpr std::size_t kUnstatedBufferSize = 1 << 16;

// Both ends belong to the range: with 0x00F0 to 0x00FF, 0x00FF is in and 0x0100 is not.
bool InRange(std::uint32_t message, std::uint32_t first, std::uint32_t last) {
    return message >= first && message <= last;
}

bool CarriesText(std::uint32_t message) {
    switch (message) {
        case WM_SETTEXT:
        case LB_ADDSTRING:
        case kLbInsertString:
        case kLbSelectString:
        case kLbFindString:
        case kLbFindStringExact:
        case CB_ADDSTRING:
        case kCbInsertString:
        case kCbFindString:
        case kCbSelectString:
        case kCbFindStringExact:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool FromOutside(std::uint32_t message) {
    switch (message) {
        case WM_SETTEXT:
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
        case WM_CLOSE:
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_COMMAND:
        case WM_SYSCOMMAND:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
            return true;
        default:
            // Buttons, combo boxes, list boxes, and the private ranges (WM_USER, WM_APP).
            return InRange(message, 0x00F0, 0x00FF) || InRange(message, 0x0140, 0x016F) ||
                   InRange(message, 0x0180, 0x01AF) || InRange(message, WM_USER, 0xBFFF);
    }
}

HostMessage MessageFor(std::uint32_t message, std::uint32_t wParam, std::intptr_t lParam, bool posted) {
    HostMessage m;
    m.message = message;
    m.wParam = wParam;
    // Only the low 32 bits are kept, sign included, so an lParam of -1 stays -1.
    m.lParam = static_cast<std::int32_t>(lParam);
    m.posted = posted;
    if (posted) return m;  // a posted pointer would point into the poster's memory
    char* const pointer = reinterpret_cast<char*>(lParam);
    if (CarriesText(message)) {
        m.lParam = 0;
        // A null pointer leaves the text empty, just as an empty string does.
        if (pointer != nullptr) m.text.assign(pointer, std::strlen(pointer));
    } else if (message == WM_GETTEXT) {
        m.lParam = 0;
        if (pointer != nullptr) m.buffer = std::span<char>(pointer, wParam);
    } else if (message == LB_GETTEXT || message == CB_GETLBTEXT) {
        m.lParam = 0;
        // This size is an upper bound of 65536, not the caller's real buffer size, so whoever
        // fills the span must write just the text and its end, never clear or pad the whole.
        if (pointer != nullptr) m.buffer = std::span<char>(pointer, kUnstatedBufferSize);
    }
    return m;
}

}  // namespace AolAutomation::FakeClient
