#pragma once
// A multi-line text box as a terminal shows and edits it: the text wrapped at words to the box's width (as
// a multi-line box without a horizontal scroll bar wraps), a caret between two characters, never inside a
// CR LF pair, and the first row shown. The text itself stays with the forms engine; each edit takes the
// current text and gives the new one.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tui/screen.h"

namespace AolIdle::Tui {

// A row of wrapped text: the characters [begin, end) of the text, without the line break that may end it.
struct WrappedRow {
    std::size_t begin = 0;
    std::size_t end = 0;
    // The row was broken to fit, not at a line break, so its end is also the next row's begin.
    bool wrapped = false;
    friend bool operator==(const WrappedRow&, const WrappedRow&) = default;
};

// Always at least one row; a text that ends with a line break ends with an empty row.
std::vector<WrappedRow> WrapRows(std::u16string_view text, int width);

class TextBoxEditor {
  public:
    TextBoxEditor(int width, int height) : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height) {}

    // Typing: replaces nothing, inserts at the caret. Enter types CR LF.
    std::u16string Insert(const std::u16string& text, std::u16string_view typed);
    // Removes the character before or after the caret, a CR LF pair as one.
    std::u16string Backspace(const std::u16string& text);
    std::u16string Delete(const std::u16string& text);

    void Left(const std::u16string& text);
    void Right(const std::u16string& text);
    void Up(const std::u16string& text);
    void Down(const std::u16string& text);
    void Home(const std::u16string& text);
    void End(const std::u16string& text);
    // The caret to the character nearest a cell of the box (row counted from the first row shown).
    void PlaceAt(const std::u16string& text, int row, int column);
    void PlaceAtEnd(const std::u16string& text);
    // Scrolls the rows shown without moving the caret, as the scroll bar does.
    void Scroll(const std::u16string& text, int rows);

    // The caret's place in the text, after making it valid for `text` (which may have been changed by
    // someone else since).
    std::size_t Caret(const std::u16string& text);
    int FirstRow() const { return firstRow_; }
    // The caret's cell, row counted from the first row shown; the row may lie outside the box after a
    // scroll.
    CellPoint CaretCell(const std::u16string& text);
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    void Settle(const std::u16string& text);
    void KeepCaretShown(const std::u16string& text);
    std::size_t RowOfCaret(const std::vector<WrappedRow>& rows) const;
    void GoToRow(const std::vector<WrappedRow>& rows, std::size_t row, std::size_t column);

    int width_;
    int height_;
    std::size_t caret_ = 0;
    int firstRow_ = 0;
};

}  // namespace AolIdle::Tui
