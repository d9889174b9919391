#pragma once
// A terminal screen held in memory: rows of cells, each a character with its colours and attributes.
// The views draw into it, the terminal layer paints it, and tests read it back as text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AolIdle::Tui {

// ASCII text (numbers, fixed labels) as the UTF-16 the screen's cells hold.
inline std::u16string WidenAscii(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// The sixteen colours of a terminal in their usual order, and the terminal's own default.
enum class Colour : std::int8_t {
    Default = -1,
    Black,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
    Grey,
    BrightRed,
    BrightGreen,
    BrightYellow,
    BrightBlue,
    BrightMagenta,
    BrightCyan,
    BrightWhite,
};

struct Style {
    Colour foreground = Colour::Default;
    Colour background = Colour::Default;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool reverse = false;
    friend bool operator==(const Style&, const Style&) = default;
};

struct Cell {
    char32_t ch = U' ';
    Style style{};
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct CellRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

// Cells side by side on one row: `width` of them from (x, y).
struct CellRun {
    int x = 0, y = 0, width = 0;
    friend bool operator==(const CellRun&, const CellRun&) = default;
};

struct CellPoint {
    int x = 0, y = 0;
    friend bool operator==(const CellPoint&, const CellPoint&) = default;
};

class Screen {
  public:
    Screen(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Cell& At(int x, int y) const;

    // Whatever falls outside the screen, or outside the clip set, is dropped.
    void Put(int x, int y, char32_t ch, const Style& style);
    // Writes `text` from (x, y) to the right; returns the column after it.
    int Write(int x, int y, std::u16string_view text, const Style& style);
    void Fill(const CellRect& area, const Style& style, char32_t ch = U' ');
    // Drawing is limited to `area` (and the screen) until it is reset.
    void SetClip(std::optional<CellRect> area) { clip_ = area; }

    // Where the terminal's cursor goes, if it is shown.
    std::optional<CellPoint> cursor;

    // A row as UTF-8 text without its trailing spaces, and the whole screen as rows joined by LF.
    std::string Row(int y) const;
    std::string Text() const;

  private:
    int width_;
    int height_;
    std::vector<Cell> cells_;
    std::optional<CellRect> clip_;
};

std::string Utf8Of(std::u32string_view text);

// What a terminal must write to turn `before` into `after`: the rows whose cells differ, top to bottom;
// every row when the two differ in size. The cursor is not looked at.
std::vector<int> ChangedRows(const Screen& before, const Screen& after);
// The same, cell by cell: each run of neighbouring cells that differ, row by row and left to right; every
// row whole when the two differ in size. A terminal writes these and leaves the rest as it is.
std::vector<CellRun> ChangedRuns(const Screen& before, const Screen& after);

}  // namespace AolIdle::Tui
