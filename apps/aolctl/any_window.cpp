#include "apps/aolctl/any_window.h"

#include <algorithm>
#include <array>
#include <optional>

#include "client/ansi_text.h"
#include "client/backend.h"

namespace AolCtl {

namespace {

using AolAutomation::WindowHandle;

// A text to match as the window system takes it; none for the empty text, which matches any.
struct Match {
    explicit Match(const std::u16string& text) : bytes(AolAutomation::ToAnsi(text)) {}
    AolAutomation::MatchText Text() const {
        return bytes.empty() ? std::nullopt : std::optional<std::string_view>(bytes);
    }
    std::string bytes;
};

}  // namespace

WindowHandle FindTopWindow(const std::u16string& className, const std::u16string& caption) {
    const Match wantedClass(className), wantedCaption(caption);
    return AolAutomation::Win().FindWindowA(wantedClass.Text(), wantedCaption.Text());
}

WindowHandle FindChildWindow(WindowHandle parent, WindowHandle after, const std::u16string& className,
                             const std::u16string& caption) {
    // A lookup under no parent would search the top-level windows: that is FindTopWindow's.
    if (parent == 0) return 0;
    const Match wantedClass(className), wantedCaption(caption);
    return AolAutomation::Win().FindWindowExA(parent, after, wantedClass.Text(), wantedCaption.Text());
}

std::u16string WindowClass(WindowHandle window) {
    if (window == 0) return {};
    std::array<char, 257> buffer{};
    const std::int32_t n = AolAutomation::Win().GetClassNameA(window, buffer);
    return AolAutomation::FromAnsi(
        std::string_view(buffer.data(), static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 256))));
}

bool WindowVisible(WindowHandle window) {
    return window != 0 && AolAutomation::Win().IsWindowVisible(window);
}

std::int32_t WindowProcess(WindowHandle window) {
    if (window == 0) return 0;
    std::uint32_t process = 0;
    AolAutomation::Win().GetWindowThreadProcessId(window, &process);
    return static_cast<std::int32_t>(process);
}

}  // namespace AolCtl
