// The platform's way to the system's functions: a library loaded by name is held while its owner lives and
// given back after; a function is found by name and typed as the SDK declares it, a missing one is nullptr;
// a name the SDK defines as another is looked up by the name it stands for; a handle crosses between the
// seam's 32-bit values and the calls' pointers unchanged.

#include "platform/win32/windows_sdk.h"

#include <gtest/gtest.h>

#include "platform/win32/native_handle.h"
#include "platform/win32/system_library.h"

namespace AolAutomation::Win32 {
namespace {

// A library no test program imports, so it is in the process only while a test holds it.
constexpr const char* kUnusedLibrary = "winmm.dll";

TEST(SystemLibraryTest, ALoadedLibraryIsHeldWhileOwnedAndGivenBackAfter) {
    ASSERT_EQ(::GetModuleHandleA(kUnusedLibrary), nullptr) << "the test program holds it already";
    {
        const UniqueModule winmm = LoadSystemLibrary(kUnusedLibrary);
        ASSERT_TRUE(winmm);
        EXPECT_EQ(static_cast<HMODULE>(winmm.get()), ::GetModuleHandleA(kUnusedLibrary));
        UniqueModule second = LoadSystemLibrary(kUnusedLibrary);
        ASSERT_TRUE(second);
        second.reset();
        EXPECT_NE(::GetModuleHandleA(kUnusedLibrary), nullptr) << "one owner gave back the other's hold";
    }
    EXPECT_EQ(::GetModuleHandleA(kUnusedLibrary), nullptr);
}

TEST(SystemLibraryTest, AMissingLibraryOwnsNothingAndHasNoFunctions) {
    const UniqueModule missing = LoadSystemLibrary("no_such_library_here.dll");
    EXPECT_FALSE(missing);
    EXPECT_EQ(FindFunction(missing, "GetTickCount"), nullptr);
    EXPECT_EQ(Resolve<decltype(&::GetTickCount)>(missing, "GetTickCount"), nullptr);
}

TEST(SystemLibraryTest, AFunctionIsFoundByNameAndAMissingOneIsNull) {
    const UniqueModule kernel32 = LoadSystemLibrary("kernel32.dll");
    ASSERT_TRUE(kernel32);
    const HMODULE module = static_cast<HMODULE>(kernel32.get());
    EXPECT_EQ(FindFunction(kernel32, "GetTickCount"),
              reinterpret_cast<void*>(::GetProcAddress(module, "GetTickCount")));
    EXPECT_NE(FindFunction(kernel32, "GetTickCount"), nullptr);
    EXPECT_EQ(FindFunction(kernel32, "NoSuchFunctionHere"), nullptr);

    const auto currentProcess = Resolve<decltype(&::GetCurrentProcessId)>(kernel32, "GetCurrentProcessId");
    ASSERT_NE(currentProcess, nullptr);
    EXPECT_EQ(currentProcess(), ::GetCurrentProcessId());
}

struct Table {
    UniqueModule user32 = LoadSystemLibrary("user32.dll");
    AOL_RESOLVE(user32, GetSystemMetrics);
    // GetWindowLongPtrA is the SDK's other name for GetWindowLongA on 32 bits, which user32 has no entry for.
    AOL_RESOLVE(user32, GetWindowLongPtrA);
};

TEST(SystemLibraryTest, ATableFindsItsFunctionsUnderTheNamesTheyStandFor) {
    const Table table;
    ASSERT_NE(table.GetSystemMetrics, nullptr);
    EXPECT_EQ(table.GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CXSCREEN));
    ASSERT_NE(table.GetWindowLongPtrA, nullptr);
    HWND window =
        ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(table.GetWindowLongPtrA(window, GWL_STYLE), ::GetWindowLongPtrA(window, GWL_STYLE));
    ::DestroyWindow(window);
}

TEST(SystemLibraryTest, AllFoundHoldsOnlyWhenNoneIsMissing) {
    const UniqueModule kernel32 = LoadSystemLibrary("kernel32.dll");
    const auto tick = Resolve<decltype(&::GetTickCount)>(kernel32, "GetTickCount");
    const auto missing = Resolve<decltype(&::GetTickCount)>(kernel32, "NoSuchFunctionHere");
    EXPECT_TRUE(AllFound(tick));
    EXPECT_TRUE(AllFound(tick, tick));
    EXPECT_FALSE(AllFound(missing));
    EXPECT_FALSE(AllFound(tick, missing));
    EXPECT_FALSE(AllFound(missing, tick));
}

TEST(NativeHandleTest, AHandleCrossesBothWaysUnchanged) {
    EXPECT_EQ(FromNative(ToNative<HWND>(0x00123456u)), 0x00123456u);
    EXPECT_EQ(FromNative(ToNative<HMENU>(0xFFFFFFFEu)), 0xFFFFFFFEu);
    EXPECT_EQ(ToNative<HANDLE>(0), nullptr);
    EXPECT_EQ(FromNative(nullptr), 0u);
    HWND desktop = ::GetDesktopWindow();
    EXPECT_EQ(ToNative<HWND>(FromNative(desktop)), desktop);
}

}  // namespace
}  // namespace AolAutomation::Win32
