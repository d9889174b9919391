#include "platform/tui/screen.h"

#include <algorithm>

namespace AolIdle::Tui {

Screen::Screen(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

const Cell& Screen::At(int x, int y) const {
    static const Cell outside{};
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return outside;
    return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(x)];
}

void Screen::Put(int x, int y, char32_t ch, const Style& style) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (clip_ && !clip_->Contains(x, y)) return;
    // Control characters would move the terminal's cursor; they show as a box, as in a text box.
    if (ch < 0x20 || ch == 0x7F) ch = U'\u25AF';
    cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        Cell{ch, style};
}

int Screen::Write(int x, int y, std::u16string_view text, const Style& style) {
    for (char16_t c : text)
        Put(x++, y, c, style);
    return x;
}

void Screen::Fill(const CellRect& area, const Style& style, char32_t ch) {
    // The area cut to the screen and the clip once, then filled row by row: the views clear the whole
    // screen before each drawing, so this runs over every cell.
    int left = std::max(area.x, 0), top = std::max(area.y, 0);
    int right = std::min(area.Right(), width_), bottom = std::min(area.Bottom(), height_);
    if (clip_) {
        left = std::max(left, clip_->x);
        top = std::max(top, clip_->y);
        right = std::min(right, clip_->Right());
        bottom = std::min(bottom, clip_->Bottom());
    }
    if (left >= right || top >= bottom) return;
    if (ch < 0x20 || ch == 0x7F) ch = U'\u25AF';
    const Cell cell{ch, style};
    for (int y = top; y < bottom; ++y) {
        const auto row = cells_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + left, row + right, cell);
    }
}

std::string Utf8Of(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        const auto u = static_cast<std::uint32_t>(c);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (u >> 18));
            out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::vector<int> ChangedRows(const Screen& before, const Screen& after) {
    std::vector<int> rows;
    const bool resized = before.Width() != after.Width() || before.Height() != after.Height();
    for (int y = 0; y < after.Height(); ++y) {
        bool changed = resized;
        for (int x = 0; !changed && x < after.Width(); ++x)
            changed = !(before.At(x, y) == after.At(x, y));
        if (changed) rows.push_back(y);
    }
    return rows;
}

std::vector<CellRun> ChangedRuns(const Screen& before, const Screen& after) {
    std::vector<CellRun> runs;
    if (before.Width() != after.Width() || before.Height() != after.Height()) {
        for (int y = 0; y < after.Height(); ++y)
            runs.push_back(CellRun{0, y, after.Width()});
        return runs;
    }
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width();) {
            if (before.At(x, y) == after.At(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < after.Width() && !(before.At(x, y) == after.At(x, y)))
                ++x;
            runs.push_back(CellRun{start, y, x - start});
        }
    }
    return runs;
}

std::string Screen::Row(int y) const {
    std::u32string row;
    for (int x = 0; x < width_; ++x)
        row += At(x, y).ch;
    row.erase(row.find_last_not_of(U' ') + 1);
    return Utf8Of(row);
}

std::string Screen::Text() const {
    std::string text;
    for (int y = 0; y < height_; ++y) {
        if (y > 0) text += '\n';
        text += Row(y);
    }
    return text;
}

}  // namespace AolIdle::Tui
