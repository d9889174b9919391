#include "text/flip_text.h"

#include <vector>

#include "client/wait.h"
#include "text/line_frame.h"
#include "text/replace_text.h"
#include "text/swap_text.h"

namespace AolAutomation {

std::u16string& FlipText(std::u16string& text) {
    if (text.empty()) return text;

    // The working copy's last line is the empty one after the appended CR LF; the text's own lines are
    // taken from the last to the first.
    const std::vector<std::u16string> lines = SplitLines(text + u"\r\n");
    std::vector<std::u16string> flipped;
    flipped.reserve(lines.size() - 1);
    for (auto line = lines.rbegin() + 1; line != lines.rend(); ++line) {
        DeliverMessages();
        flipped.push_back(*line);
    }
    text = JoinLines(flipped);

    // On the whole text at once, so that a comma made here from an apostrophe merges with its neighbour.
    SwapText(text, u"\u002F", u"\u005C");
    SwapText(text, u"\u00AF", u"\u005F");
    SwapText(text, u"\u002C", u"\u0027");
    ReplaceText(text, u"\u002C\u002C", u"\u002C");
    ReplaceText(text, u"\u0060", u"\u002C");
    SwapText(text, u"\u00B4", u"\u002E");
    ReplaceText(text, u"\u2018", u"\u002E");
    ReplaceText(text, u"\u2019", u"\u002C");
    SwapText(text, u"\u02C6", u"\u00B8");
    SwapText(text, u"\u201E", u"\u0022");
    return text;
}

}  // namespace AolAutomation
