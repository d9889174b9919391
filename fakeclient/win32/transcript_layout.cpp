#include "fakeclient/win32/transcript_layout.h"

#include <algorithm>

#include "client/ansi_text.h"

namespace AolAutomation::FakeClient {

namespace {

// At most a third of the width goes to the indent under a long speaker's name.
constexpr int kMostIndentShare = 3;

// The rows of one line, each a list of its runs.
std::vector<std::vector<PlacedRun>> LineRows(const RoomLine& line, int width, const MeasureText& measure) {
    std::vector<std::vector<PlacedRun>> rows;
    const std::u16string prefix = line.speaker.empty() ? std::u16string() : FromAnsi(line.speaker) + u": ";
    const int prefixWidth = prefix.empty() ? 0 : measure(prefix, MarkupStyle{});
    const int indent = std::min(prefixWidth, width / kMostIndentShare);
    bool first = true;
    for (const MarkupRow& markup : ReadChatMarkup(FromAnsi(line.text))) {
        std::vector<PlacedRun>& row = rows.emplace_back();
        int x = first ? 0 : indent;
        if (first && !prefix.empty()) {
            row.push_back(PlacedRun{0, 0, prefix, MarkupStyle{}});
            x = prefixWidth;
        }
        first = false;
        bool placed = false;  // whether a character of the text is on the current row
        for (const MarkupRun& run : markup) {
            std::u16string_view rest = run.text;
            while (!rest.empty()) {
                // The most characters that fit from x (widths grow with the characters, so halving finds it).
                std::size_t fit = 0, over = rest.size() + 1;
                while (over - fit > 1) {
                    const std::size_t middle = fit + (over - fit) / 2;
                    if (x + measure(rest.substr(0, middle), run.style) <= width)
                        fit = middle;
                    else
                        over = middle;
                }
                if (fit == 0 && (placed || x > indent)) {
                    // The next row, under the start of the text.
                    rows.emplace_back();
                    x = indent;
                    placed = false;
                    continue;
                }
                // A fresh row takes a character even when it does not fit.
                fit = std::max<std::size_t>(fit, 1);
                const std::u16string_view piece = rest.substr(0, fit);
                rows.back().push_back(PlacedRun{x, 0, std::u16string(piece), run.style});
                x += measure(piece, run.style);
                placed = true;
                rest.remove_prefix(fit);
            }
        }
    }
    return rows;
}

}  // namespace

std::vector<PlacedRun> LayOutTranscript(const std::vector<RoomLine>& lines, int width, int rows,
                                        const MeasureText& measure) {
    std::vector<std::vector<PlacedRun>> all;
    // From the newest line back, only as many lines as fill the rows shown.
    std::size_t first = lines.size();
    std::size_t counted = 0;
    while (first > 0 && counted < static_cast<std::size_t>(std::max(rows, 0))) {
        --first;
        counted += LineRows(lines[first], width, measure).size();
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        for (std::vector<PlacedRun>& row : LineRows(lines[i], width, measure))
            all.push_back(std::move(row));
    }
    const std::size_t shown = std::min(all.size(), static_cast<std::size_t>(std::max(rows, 0)));
    std::vector<PlacedRun> placed;
    for (std::size_t r = all.size() - shown; r < all.size(); ++r) {
        for (PlacedRun& run : all[r]) {
            run.row = static_cast<int>(r - (all.size() - shown));
            placed.push_back(std::move(run));
        }
    }
    return placed;
}

}  // namespace AolAutomation::FakeClient
