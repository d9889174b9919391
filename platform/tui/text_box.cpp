#include "platform/tui/text_box.h"

#include <algorithm>

namespace AolIdle::Tui {

namespace {

bool IsBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// The length of the line break at `i`, 0 if there is none.
std::size_t BreakAt(std::u16string_view text, std::size_t i) {
    if (i >= text.size() || !IsBreak(text[i])) return 0;
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
}

bool InsidePair(std::u16string_view text, std::size_t i) {
    return i > 0 && i < text.size() && text[i - 1] == u'\r' && text[i] == u'\n';
}

}  // namespace

std::vector<WrappedRow> WrapRows(std::u16string_view text, int width) {
    const auto w = static_cast<std::size_t>(width < 1 ? 1 : width);
    std::vector<WrappedRow> rows;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = begin;
        while (end < text.size() && !IsBreak(text[end]))
            ++end;
        // The paragraph [begin, end), wrapped at its last space that fits, or cut where none does.
        std::size_t start = begin;
        while (end - start > w) {
            std::size_t cut = start + w;
            std::size_t space = cut;
            while (space > start && text[space - 1] != u' ')
                --space;
            if (space > start) cut = space;
            rows.push_back(WrappedRow{start, cut, true});
            start = cut;
        }
        rows.push_back(WrappedRow{start, end, false});
        if (end >= text.size()) break;
        begin = end + BreakAt(text, end);
    }
    return rows;
}

std::size_t TextBoxEditor::RowOfCaret(const std::vector<WrappedRow>& rows) const {
    std::size_t row = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].begin <= caret_) row = i;
    }
    return row;
}

void TextBoxEditor::Settle(const std::u16string& text) {
    caret_ = std::min(caret_, text.size());
    if (InsidePair(text, caret_)) --caret_;
}

void TextBoxEditor::KeepCaretShown(const std::u16string& text) {
    const auto rows = WrapRows(text, width_);
    const int row = static_cast<int>(RowOfCaret(rows));
    if (row < firstRow_) firstRow_ = row;
    if (row >= firstRow_ + height_) firstRow_ = row - height_ + 1;
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, static_cast<int>(rows.size()) - 1));
}

std::size_t TextBoxEditor::Caret(const std::u16string& text) {
    Settle(text);
    return caret_;
}

CellPoint TextBoxEditor::CaretCell(const std::u16string& text) {
    Settle(text);
    const auto rows = WrapRows(text, width_);
    const std::size_t row = RowOfCaret(rows);
    return CellPoint{static_cast<int>(caret_ - rows[row].begin), static_cast<int>(row) - firstRow_};
}

std::u16string TextBoxEditor::Insert(const std::u16string& text, std::u16string_view typed) {
    Settle(text);
    std::u16string result = text;
    result.insert(caret_, typed);
    caret_ += typed.size();
    KeepCaretShown(result);
    return result;
}

std::u16string TextBoxEditor::Backspace(const std::u16string& text) {
    Settle(text);
    if (caret_ == 0) return text;
    const std::size_t n = caret_ >= 2 && text[caret_ - 2] == u'\r' && text[caret_ - 1] == u'\n' ? 2 : 1;
    std::u16string result = text;
    result.erase(caret_ - n, n);
    caret_ -= n;
    KeepCaretShown(result);
    return result;
}

std::u16string TextBoxEditor::Delete(const std::u16string& text) {
    Settle(text);
    if (caret_ >= text.size()) return text;
    const std::size_t n = std::max<std::size_t>(1, BreakAt(text, caret_));
    std::u16string result = text;
    result.erase(caret_, n);
    KeepCaretShown(result);
    return result;
}

void TextBoxEditor::Left(const std::u16string& text) {
    Settle(text);
    if (caret_ == 0) return;
    --caret_;
    Settle(text);
    KeepCaretShown(text);
}

void TextBoxEditor::Right(const std::u16string& text) {
    Settle(text);
    if (caret_ >= text.size()) return;
    caret_ += std::max<std::size_t>(1, BreakAt(text, caret_));
    KeepCaretShown(text);
}

void TextBoxEditor::GoToRow(const std::vector<WrappedRow>& rows, std::size_t row, std::size_t column) {
    const WrappedRow& target = rows[row];
    // On a wrapped row its end is the next row's begin, so the caret stops one short of it.
    const std::size_t last = target.wrapped && target.end > target.begin ? target.end - 1 : target.end;
    caret_ = std::min(target.begin + column, last);
}

void TextBoxEditor::Up(const std::u16string& text) {
    Settle(text);
    const auto rows = WrapRows(text, width_);
    const std::size_t row = RowOfCaret(rows);
    if (row == 0) return;
    GoToRow(rows, row - 1, caret_ - rows[row].begin);
    KeepCaretShown(text);
}

void TextBoxEditor::Down(const std::u16string& text) {
    Settle(text);
    const auto rows = WrapRows(text, width_);
    const std::size_t row = RowOfCaret(rows);
    if (row + 1 >= rows.size()) return;
    GoToRow(rows, row + 1, caret_ - rows[row].begin);
    KeepCaretShown(text);
}

void TextBoxEditor::Home(const std::u16string& text) {
    Settle(text);
    const auto rows = WrapRows(text, width_);
    caret_ = rows[RowOfCaret(rows)].begin;
    KeepCaretShown(text);
}

void TextBoxEditor::End(const std::u16string& text) {
    Settle(text);
    const auto rows = WrapRows(text, width_);
    GoToRow(rows, RowOfCaret(rows), text.size());
    KeepCaretShown(text);
}

void TextBoxEditor::PlaceAt(const std::u16string& text, int row, int column) {
    Settle(text);
    const auto rows = WrapRows(text, width_);
    const int target = std::clamp(firstRow_ + row, 0, static_cast<int>(rows.size()) - 1);
    GoToRow(rows, static_cast<std::size_t>(target), static_cast<std::size_t>(std::max(0, column)));
    KeepCaretShown(text);
}

void TextBoxEditor::PlaceAtEnd(const std::u16string& text) {
    caret_ = text.size();
    KeepCaretShown(text);
}

void TextBoxEditor::Scroll(const std::u16string& text, int rows) {
    const int count = static_cast<int>(WrapRows(text, width_).size());
    firstRow_ = std::clamp(firstRow_ + rows, 0, std::max(0, count - height_));
}

}  // namespace AolIdle::Tui
