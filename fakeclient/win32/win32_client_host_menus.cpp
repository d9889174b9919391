#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/win32_client_host.h"
#include "platform/win32/native_handle.h"

namespace AolAutomation::FakeClient {

using Win32::FromNative;
using Win32::ToNative;

MenuHandle Win32ClientHost::CreateMenu(bool dropDown) {
    return FromNative(dropDown ? ::CreatePopupMenu() : ::CreateMenu());
}

void Win32ClientHost::AppendMenuItem(MenuHandle menu, const std::string& text, std::uint32_t identifier) {
    ::AppendMenuA(ToNative<HMENU>(menu), MF_STRING, identifier, text.c_str());
}

void Win32ClientHost::AppendMenuSeparator(MenuHandle menu) {
    ::AppendMenuA(ToNative<HMENU>(menu), MF_SEPARATOR, 0, nullptr);
}

void Win32ClientHost::AppendSubMenu(MenuHandle menu, const std::string& text, MenuHandle subMenu) {
    ::AppendMenuA(ToNative<HMENU>(menu), MF_POPUP, static_cast<UINT_PTR>(subMenu), text.c_str());
}

void Win32ClientHost::SetMenu(WindowHandle window, MenuHandle menu) {
    const HWND native = ToNative<HWND>(window);
    // A menu the window had before goes with the new one's arrival; the window's own goes with the window.
    const HMENU old = ::GetMenu(native);
    ::SetMenu(native, ToNative<HMENU>(menu));
    if (old != nullptr && old != ToNative<HMENU>(menu)) ::DestroyMenu(old);
}

void Win32ClientHost::TrackPopupMenu(MenuHandle menu, WindowHandle window,
                                     std::function<void(std::uint32_t chosen)> chosen) {
    // Below the window, owned by its top-level window, as a toolbar's menus are.
    const HWND at = ToNative<HWND>(window);
    const HWND owner = ::GetAncestor(at, GA_ROOT);
    RECT place{};
    ::GetWindowRect(at, &place);
    // The command comes back as the result, not as a WM_COMMAND to the owner; anything but an item's
    // identifier (0 when nothing was chosen) counts as no choice.
    const BOOL result = ::TrackPopupMenu(ToNative<HMENU>(menu), TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN,
                                         place.left, place.bottom, 0, owner, nullptr);
    const std::uint32_t identifier = result > 0 ? static_cast<std::uint32_t>(result) : 0;
    if (chosen) chosen(identifier);
}

}  // namespace AolAutomation::FakeClient
