#include "text/line_transforms.h"

#include <utility>
#include <vector>

#include "client/wait.h"
#include "text/characters.h"
#include "text/line_frame.h"
#include "text/swap_text.h"

namespace AolAutomation {

namespace {

// The working copy is the text with CR LF appended: its lines are the text's lines and one more, empty,
// line. Each is transformed; the extra one is dropped, whatever its transform made of it.
template <typename Transform>
std::u16string TransformLines(const std::u16string& workingCopy, Transform transform) {
    std::vector<std::u16string> lines = SplitLines(workingCopy);
    for (std::u16string& line : lines)
        transform(line);
    lines.pop_back();
    return JoinLines(lines);
}

std::u16string WithLineBreak(std::u16string_view text) {
    std::u16string copy;
    copy.reserve(text.size() + 2);
    copy.append(text);
    copy.append(u"\r\n");
    return copy;
}

}  // namespace

std::u16string DoubleCharsByLine(std::u16string_view text) {
    if (text.empty()) return {};
    return TransformLines(WithLineBreak(text), [](std::u16string& line) { line = DoubleChars(line); });
}

std::u16string& IndentLines(std::u16string& text) {
    const std::u16string workingCopy = WithLineBreak(text);
    text = workingCopy;
    std::u16string result = TransformLines(workingCopy, [](std::u16string& line) {
        DeliverMessages();
        line.insert(line.begin(), u' ');
    });
    text = std::move(result);
    return text;
}

std::u16string& UnindentLines(std::u16string& text) {
    const std::u16string workingCopy = WithLineBreak(text);
    text = workingCopy;
    std::u16string result = TransformLines(workingCopy, [](std::u16string& line) {
        if (!line.empty()) line.erase(line.begin());
    });
    text = std::move(result);
    return text;
}

std::u16string MirrorText(std::u16string_view text) {
    if (text.empty()) return {};
    std::u16string mirrored =
        TransformLines(WithLineBreak(text), [](std::u16string& line) { line = ReverseText(line); });
    SwapText(mirrored, u"\u002F", u"\u005C");
    SwapText(mirrored, u"\u005B", u"\u005D");
    SwapText(mirrored, u"\u007B", u"\u007D");
    SwapText(mirrored, u"\u0028", u"\u0029");
    SwapText(mirrored, u"\u00AB", u"\u00BB");
    SwapText(mirrored, u"\u2039", u"\u203A");
    SwapText(mirrored, u"\u003C", u"\u003E");
    return mirrored;
}

}  // namespace AolAutomation
