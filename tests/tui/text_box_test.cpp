// Text1 as the terminal shows and edits it: word wrapping, the caret around CR LF pairs, scrolling.

#include "platform/tui/text_box.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace AolIdle::Tui {
namespace {

TEST(TextBoxTest, RowsWrapAtTheLastSpaceThatFitsAndBreakAtLineEnds) {
    struct Case {
        std::u16string text;
        int width;
        std::vector<WrappedRow> expected;
    };
    const Case cases[] = {
        {u"", 5, {{0, 0, false}}},
        {u"abcde", 5, {{0, 5, false}}},
        {u"ab cd ef", 5, {{0, 3, true}, {3, 8, false}}},   // "ab " then "cd ef"
        {u"abcdefgh", 5, {{0, 5, true}, {5, 8, false}}},   // no space: cut
        {u"ab\r\ncd", 5, {{0, 2, false}, {4, 6, false}}},  // the pair is no character of a row
        {u"ab\r\n", 5, {{0, 2, false}, {4, 4, false}}},    // ends with an empty row
        {u"a\rb\nc", 5, {{0, 1, false}, {2, 3, false}, {4, 5, false}}},
        {u"\r\n\r\n", 5, {{0, 0, false}, {2, 2, false}, {4, 4, false}}},
        {u"one two three", 7, {{0, 4, true}, {4, 8, true}, {8, 13, false}}},
    };
    for (const Case& c : cases) {
        const auto rows = WrapRows(c.text, c.width);
        ASSERT_EQ(rows.size(), c.expected.size()) << std::string(c.text.begin(), c.text.end());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i], c.expected[i]) << std::string(c.text.begin(), c.text.end()) << " row " << i;
    }
}

// Runs a line of steps on an editor 5 wide and 2 high: words are keys (Left, Right, Up, Down, Home, End,
// Back, Del, Enter, At:row:column, EndOfText), anything in quotes is typed.
struct Edited {
    std::u16string text;
    std::size_t caret;
    CellPoint cell;
};

Edited RunSteps(std::u16string text, std::size_t caretAtStart, const std::string& steps) {
    TextBoxEditor editor(5, 2);
    editor.PlaceAtEnd(text);
    while (editor.Caret(text) > caretAtStart)
        editor.Left(text);
    std::istringstream in(steps);
    for (std::string step; in >> step;) {
        if (step.front() == '\'') {
            std::u16string typed(step.begin() + 1, step.end() - 1);
            text = editor.Insert(text, typed);
        } else if (step == "Enter") {
            text = editor.Insert(text, u"\r\n");
        } else if (step == "Back") {
            text = editor.Backspace(text);
        } else if (step == "Del") {
            text = editor.Delete(text);
        } else if (step == "Left") {
            editor.Left(text);
        } else if (step == "Right") {
            editor.Right(text);
        } else if (step == "Up") {
            editor.Up(text);
        } else if (step == "Down") {
            editor.Down(text);
        } else if (step == "Home") {
            editor.Home(text);
        } else if (step == "End") {
            editor.End(text);
        } else if (step.rfind("At:", 0) == 0) {
            const auto colon = step.find(':', 3);
            editor.PlaceAt(text, std::stoi(step.substr(3, colon - 3)), std::stoi(step.substr(colon + 1)));
        } else {
            ADD_FAILURE() << "no such step " << step;
        }
    }
    return Edited{text, editor.Caret(text), editor.CaretCell(text)};
}

TEST(TextBoxTest, EditingKeepsLineBreaksWholeAndTheCaretOnARow) {
    struct Case {
        const char* what;
        std::u16string text;
        std::size_t caret;
        std::string steps;
        std::u16string expectedText;
        std::size_t expectedCaret;
    };
    const Case cases[] = {
        {"typing inserts at the caret", u"ad", 1, "'bc'", u"abcd", 3},
        {"Enter types CR LF", u"ab", 1, "Enter", u"a\r\nb", 3},
        {"Backspace takes a CR LF pair as one", u"a\r\nb", 3, "Back", u"ab", 1},
        {"Delete takes a CR LF pair as one", u"a\r\nb", 1, "Del", u"ab", 1},
        {"Backspace at the start and Delete at the end do nothing", u"ab", 0, "Back End Del", u"ab", 2},
        {"Left over CR LF lands before CR", u"a\r\nb", 3, "Left", u"a\r\nb", 1},
        {"Right over CR LF lands after LF", u"a\r\nb", 1, "Right", u"a\r\nb", 3},
        {"Up and Down keep the column, cut to a shorter row", u"abcd\r\nx\r\nabcd", 3, "Down",
         u"abcd\r\nx\r\nabcd", 7},
        {"and go on from the column they reached", u"abcd\r\nx\r\nabcd", 3, "Down Down Up",
         u"abcd\r\nx\r\nabcd", 7},
        {"Up from a wrapped row", u"ab cde", 4, "Up", u"ab cde", 1},
        {"End of a wrapped row stops short of the next row", u"ab cde", 1, "End", u"ab cde", 2},
        {"Home of the second row", u"ab cde", 4, "Home", u"ab cde", 3},
        {"Up at the top and Down at the bottom do nothing", u"ab", 1, "Up Down", u"ab", 1},
        {"a click past the end of a row goes to its end", u"ab\r\ncdef", 0, "At:1:4", u"ab\r\ncdef", 8},
        {"a click below the last row goes to the last row", u"ab\r\ncd", 0, "At:5:1", u"ab\r\ncd", 5},
        {"a click past a wrapped row's end stays on that row", u"ab cde", 4, "At:0:4", u"ab cde", 2},
    };
    for (const Case& c : cases) {
        const Edited result = RunSteps(c.text, c.caret, c.steps);
        EXPECT_EQ(result.text, c.expectedText) << c.what;
        EXPECT_EQ(result.caret, c.expectedCaret) << c.what;
    }
}

TEST(TextBoxTest, TheRowsShownFollowTheCaret) {
    TextBoxEditor editor(5, 2);
    std::u16string text;
    for (const char16_t* word : {u"one", u"two", u"three"}) {
        text = editor.Insert(text, word);
        text = editor.Insert(text, u"\r\n");
    }
    // Four rows, the caret on the last, empty one: the last two rows are shown.
    EXPECT_EQ(editor.FirstRow(), 2);
    EXPECT_EQ(editor.CaretCell(text), (CellPoint{0, 1}));
    editor.Up(text);
    editor.Up(text);
    EXPECT_EQ(editor.FirstRow(), 1);
    EXPECT_EQ(editor.CaretCell(text), (CellPoint{0, 0}));
    // The scroll bar moves the rows, not the caret; the next key brings the caret back into view.
    editor.Scroll(text, 5);
    EXPECT_EQ(editor.FirstRow(), 2);
    EXPECT_EQ(editor.CaretCell(text), (CellPoint{0, -1}));
    editor.Right(text);
    EXPECT_EQ(editor.FirstRow(), 1);
    editor.Scroll(text, -9);
    EXPECT_EQ(editor.FirstRow(), 0);
}

TEST(TextBoxTest, ACaretLeftBehindByAChangeElsewhereComesBackIntoTheText) {
    TextBoxEditor editor(10, 2);
    const std::u16string longer = u"abcdef";
    editor.PlaceAtEnd(longer);
    EXPECT_EQ(editor.Caret(u"ab"), 2u);
    editor.PlaceAtEnd(u"abcd");
    // Now the caret would fall between CR and LF.
    EXPECT_EQ(editor.Caret(u"abc\r\n"), 3u);
}

}  // namespace
}  // namespace AolIdle::Tui
