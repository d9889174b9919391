#pragma once
// Form1 drawn in character cells. The layout's twips are scaled to cells of 60 by 120 twips, about the
// shape of a terminal's character, both edges of a control rounded to the nearest cell: the 3840 by 975
// client area becomes 64 by 8 cells, under a one-row title bar and inside a thin border. A control is cut
// at the client area's edge, so Label1, wholly right of it, is never seen. The decorative lines are drawn
// with line characters on the background, behind the controls.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/form1_layout.h"
#include "platform/tui/screen.h"

namespace AolIdle::Tui {

inline constexpr int kTwipsPerColumn = 60;
inline constexpr int kTwipsPerRow = 120;
inline constexpr int kClientColumns = (kForm1.clientWidth + kTwipsPerColumn / 2) / kTwipsPerColumn;
inline constexpr int kClientRows = (kForm1.clientHeight + kTwipsPerRow / 2) / kTwipsPerRow;

// A rectangle of twips as cells, each edge rounded to the nearest cell edge.
CellRect TwipsToCells(int left, int top, int width, int height);

struct FormGeometry {
    // The whole window with its border, its title bar, and its client area.
    CellRect window;
    CellRect title;
    CellRect client;
    // Each control's cells on the screen, not cut at the client area's edge.
    std::array<CellRect, kForm1Controls.size()> controls{};
    // Text1's text and its vertical scroll bar, a column at its right.
    CellRect textArea;
    CellRect scrollBar;

    const CellRect& Control(ControlId id) const { return controls[static_cast<std::size_t>(id)]; }
};

// The window with its top-left corner at `topLeft`.
FormGeometry LayOutForm1(CellPoint topLeft);

// What the window shows at one moment.
struct FormPicture {
    std::u16string title;
    // Each control's text or caption, by ControlId.
    std::array<std::u16string, kForm1Controls.size()> texts{};
    std::optional<ControlId> focus;
    bool minimized = false;
    // Text1's first row shown, and where its caret is within the text area (shown while it has the focus).
    int textFirstRow = 0;
    std::optional<CellPoint> textCaret;
};

// Draws the window, or only its title bar when minimised; sets the screen's cursor to Text1's caret.
void DrawForm(Screen& screen, const FormGeometry& geometry, const FormPicture& picture);

// The cells of the decorative lines within the client area: for each cell, which of its sides a line
// leaves by (bit 0 up, 1 down, 2 left, 3 right).
std::array<std::array<std::uint8_t, kClientColumns>, kClientRows> LineMasks();

// A modal message box, centred on the screen, its text wrapped to the box.
struct BoxGeometry {
    CellRect window;
    CellRect title;
    CellRect text;
    CellRect ok;
};
BoxGeometry LayOutMessageBox(int screenWidth, int screenHeight, std::u16string_view text);

struct BoxPicture {
    std::u16string title;
    std::u16string text;
    int firstRow = 0;
};
void DrawMessageBox(Screen& screen, const BoxGeometry& geometry, const BoxPicture& picture);

// A window: its title bar, its face, and a thin border round the rest.
void DrawWindowFrame(Screen& screen, const CellRect& window, std::u16string_view title);

// The styles of the window's parts, for views and tests that look at colours.
namespace FormStyles {
inline constexpr Style kTitle{.foreground = Colour::BrightWhite, .background = Colour::Blue, .bold = true};
inline constexpr Style kFace{.foreground = Colour::Black, .background = Colour::White};
inline constexpr Style kTextBox{.foreground = Colour::Black, .background = Colour::BrightWhite};
inline constexpr Style kButton{.foreground = Colour::Black, .background = Colour::BrightWhite};
inline constexpr Style kButtonShadow{.foreground = Colour::Grey, .background = Colour::White};
}  // namespace FormStyles

// A button's face: its own background colour (0x00BBGGRR) if it names one.
Style ButtonStyle(const ControlLayout& control);

}  // namespace AolIdle::Tui
