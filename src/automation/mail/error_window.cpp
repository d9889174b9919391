#include "automation/mail/error_window.h"

#include <algorithm>

#include "client/backend.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/window_primitives.h"
#include "text/lines.h"

namespace AolAutomation {

namespace CN = ClientNames;

namespace {

constexpr std::int32_t kHeadingLines = 2;

std::u16string ErrorText(WindowHandle error) {
    return GetText(ErrorView(error));
}

}  // namespace

WindowHandle FindErrorWindow() {
    return ErrorWindowIn(MdiClientArea());
}

WindowHandle ErrorWindowIn(WindowHandle area) {
    return Win().FindWindowExA(area, 0, CN::kChild, CN::kError);
}

WindowHandle ErrorView(WindowHandle error) {
    return Win().FindWindowExA(error, 0, CN::kView, std::nullopt);
}

std::int32_t ErrorNameCountIn(std::u16string_view text) {
    return std::max(LineCount(text) - kHeadingLines, 0);
}

std::u16string ErrorNameIn(std::u16string_view text, std::int32_t n) {
    if (n < 1 || ErrorNameCountIn(text) < n) return {};
    const std::u16string line = GetLine(text, n + kHeadingLines);
    const std::size_t dash = line.find(u'-');
    // The name ends one character before the "-": the separating space.
    if (dash == std::u16string::npos || dash == 0) return {};
    return line.substr(0, dash - 1);
}

std::int32_t ErrorNameCount() {
    const WindowHandle error = FindErrorWindow();
    if (error == 0) return 0;
    return ErrorNameCountIn(ErrorText(error));
}

std::u16string ErrorName(std::int32_t n) {
    const WindowHandle error = FindErrorWindow();
    if (error == 0) return {};
    return ErrorNameIn(ErrorText(error), n);
}

}  // namespace AolAutomation
