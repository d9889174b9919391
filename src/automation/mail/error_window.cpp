#include "automation/mail/error_window.h"

#include <algorithm>

#include "client/ansi_text.h"
#include "client/backend.h"
#include "client/client_names.h"
#include "client/client_tree.h"
#include "client/win_constants.h"
#include "text/letter_case.h"
#include "text/lines.h"
#include "text/replace_text.h"

namespace AolAutomation {

namespace CN = ClientNames;

namespace {

constexpr std::int32_t kHeadingLines = 2;

std::u16string ErrorText(WindowHandle error) {
    return ReadErrorText(ErrorView(error)).value_or(u"");
}

// A listed name's line: its text before the character ahead of the first "-"; empty with no "-" or "-"
// first.
std::u16string NameOfLine(const std::u16string& line) {
    const std::size_t dash = line.find(u'-');
    // The name ends one character before the "-": the separating space.
    if (dash == std::u16string::npos || dash == 0) return {};
    return line.substr(0, dash - 1);
}

std::u16string ComparisonForm(std::u16string text) {
    ReplaceText(text, u" ", u"");
    return LowerCaseText(text);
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
    return NameOfLine(GetLine(text, n + kHeadingLines));
}

bool ErrorTextLists(std::u16string_view text, std::u16string_view name) {
    const std::u16string wanted = ComparisonForm(std::u16string(name));
    const std::vector<std::u16string> lines = AllLines(text);
    for (std::size_t i = kHeadingLines; i < lines.size(); ++i) {
        if (ComparisonForm(NameOfLine(lines[i])) == wanted) return true;
    }
    return false;
}

std::optional<std::u16string> ReadErrorText(WindowHandle view) {
    WindowSystem& win = Win();
    const std::int32_t n = win.SendMessageA(view, WM_GETTEXTLENGTH, 0, 0);
    if (n > kMostErrorText) return std::nullopt;
    if (n < 0) return u"";
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1, '\0');
    win.SendMessageBufferA(view, WM_GETTEXT, static_cast<std::uint32_t>(buffer.size()), buffer);
    return FromAnsi(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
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
