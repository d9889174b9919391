#include "platform/tui/form_view.h"

#include <algorithm>

#include "platform/tui/chat_markup.h"
#include "platform/tui/text_box.h"

namespace AolIdle::Tui {

namespace {

int RoundDiv(int value, int unit) {
    return (value + unit / 2) / unit;
}

// A box-drawing character for the sides a line leaves a cell by (up, down, left, right).
char32_t LineGlyph(std::uint8_t mask) {
    static constexpr char32_t kGlyphs[16] = {
        U' ',      U'\u2575', U'\u2577', U'\u2502', U'\u2574', U'\u2518', U'\u2510', U'\u2524',
        U'\u2576', U'\u2514', U'\u250C', U'\u251C', U'\u2500', U'\u2534', U'\u252C', U'\u253C',
    };
    return kGlyphs[mask & 0x0F];
}

void DrawFrame(Screen& screen, const CellRect& r, const Style& style) {
    for (int x = r.x + 1; x < r.Right() - 1; ++x) {
        screen.Put(x, r.Bottom() - 1, U'\u2500', style);
    }
    for (int y = r.y + 1; y < r.Bottom() - 1; ++y) {
        screen.Put(r.x, y, U'\u2502', style);
        screen.Put(r.Right() - 1, y, U'\u2502', style);
    }
    screen.Put(r.x, r.Bottom() - 1, U'\u2514', style);
    screen.Put(r.Right() - 1, r.Bottom() - 1, U'\u2518', style);
}

void DrawTitle(Screen& screen, const CellRect& title, std::u16string_view text) {
    screen.Fill(title, FormStyles::kTitle);
    screen.Write(title.x + 1, title.y, text.substr(0, static_cast<std::size_t>(std::max(0, title.width - 2))),
                 FormStyles::kTitle);
}

void DrawButton(Screen& screen, const CellRect& r, const ControlLayout& control, std::u16string_view caption,
                bool focused) {
    // The face on the top row, its shadow below, as a raised button looks.
    Style face = ButtonStyle(control);
    const CellRect top{r.x, r.y, r.width, 1};
    screen.Fill(top, face);
    for (int y = r.y + 1; y < r.Bottom(); ++y) {
        for (int x = r.x; x < r.Right(); ++x)
            screen.Put(x, y, U'\u2580',
                       Style{.foreground = face.background, .background = FormStyles::kFace.background});
    }
    std::u16string shown(caption);
    if (focused) {
        shown = u"[" + shown + u"]";
        face.bold = true;
    }
    const int width = static_cast<int>(shown.size());
    screen.Write(r.x + std::max(0, (r.width - width) / 2), r.y, shown, face);
}

void DrawTextBox(Screen& screen, const FormGeometry& g, std::u16string_view text, int firstRow) {
    screen.Fill(g.textArea, FormStyles::kTextBox);
    const auto rows = WrapRows(text, g.textArea.width);
    for (int i = 0; i < g.textArea.height; ++i) {
        const std::size_t row = static_cast<std::size_t>(firstRow + i);
        if (row >= rows.size()) break;
        screen.Write(g.textArea.x, g.textArea.y + i,
                     text.substr(rows[row].begin, rows[row].end - rows[row].begin), FormStyles::kTextBox);
    }
    // The scroll bar: arrows at its ends, the thumb on the track where the rows shown lie.
    const CellRect& bar = g.scrollBar;
    if (bar.height <= 0) return;
    const Style barStyle{.foreground = Colour::Black, .background = Colour::White};
    screen.Put(bar.x, bar.y, U'\u25B2', barStyle);
    screen.Put(bar.x, bar.Bottom() - 1, U'\u25BC', barStyle);
    const int track = bar.height - 2;
    for (int i = 0; i < track; ++i)
        screen.Put(bar.x, bar.y + 1 + i, U'\u2591', barStyle);
    const int hidden = static_cast<int>(rows.size()) - g.textArea.height;
    if (track > 0 && hidden > 0) {
        const int thumb = std::min(track - 1, firstRow * track / (hidden + 1));
        screen.Put(bar.x, bar.y + 1 + thumb, U'\u2588', barStyle);
    }
}

}  // namespace

void DrawWindowFrame(Screen& screen, const CellRect& window, std::u16string_view title) {
    DrawTitle(screen, CellRect{window.x, window.y, window.width, 1}, title);
    screen.Fill(CellRect{window.x, window.y + 1, window.width, window.height - 1}, FormStyles::kFace);
    DrawFrame(screen, window, FormStyles::kFace);
}

CellRect TwipsToCells(int left, int top, int width, int height) {
    const int x = RoundDiv(left, kTwipsPerColumn);
    const int y = RoundDiv(top, kTwipsPerRow);
    return CellRect{x, y, RoundDiv(left + width, kTwipsPerColumn) - x,
                    RoundDiv(top + height, kTwipsPerRow) - y};
}

Style ButtonStyle(const ControlLayout& control) {
    Style style = FormStyles::kButton;
    if (control.backColour) {
        const std::uint32_t bgr = *control.backColour;
        const std::uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
        style.background = NearestColour(rgb);
        // A dark face takes a light caption, so it can still be read.
        const int light = static_cast<int>(((rgb >> 16) & 0xFF) * 3 + ((rgb >> 8) & 0xFF) * 6 + (rgb & 0xFF));
        if (light < 128 * 10) style.foreground = Colour::BrightWhite;
    }
    return style;
}

FormGeometry LayOutForm1(CellPoint topLeft) {
    FormGeometry g;
    g.window = CellRect{topLeft.x, topLeft.y, kClientColumns + 2, kClientRows + 2};
    g.title = CellRect{topLeft.x, topLeft.y, kClientColumns + 2, 1};
    g.client = CellRect{topLeft.x + 1, topLeft.y + 1, kClientColumns, kClientRows};
    for (const ControlLayout& control : kForm1Controls) {
        CellRect r = TwipsToCells(control.left, control.top, control.width, control.height);
        r.x += g.client.x;
        r.y += g.client.y;
        g.controls[static_cast<std::size_t>(control.id)] = r;
    }
    const CellRect& text = g.Control(ControlId::Text1);
    g.textArea = CellRect{text.x, text.y, text.width - 1, text.height};
    g.scrollBar = CellRect{text.Right() - 1, text.y, 1, text.height};
    return g;
}

std::array<std::array<std::uint8_t, kClientColumns>, kClientRows> LineMasks() {
    std::array<std::array<std::uint8_t, kClientColumns>, kClientRows> masks{};
    auto mark = [&](int x, int y, std::uint8_t bits) {
        if (x >= 0 && y >= 0 && x < kClientColumns && y < kClientRows) {
            masks[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] |= bits;
        }
    };
    for (const LineLayout& line : kForm1Lines) {
        const int x1 = RoundDiv(line.x1, kTwipsPerColumn), x2 = RoundDiv(line.x2, kTwipsPerColumn);
        const int y1 = RoundDiv(line.y1, kTwipsPerRow), y2 = RoundDiv(line.y2, kTwipsPerRow);
        if (y1 == y2) {
            for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
                mark(x, y1,
                     static_cast<std::uint8_t>((x > std::min(x1, x2) ? 4 : 0) |
                                               (x < std::max(x1, x2) ? 8 : 0)));
        } else if (x1 == x2) {
            for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
                mark(x1, y,
                     static_cast<std::uint8_t>((y > std::min(y1, y2) ? 1 : 0) |
                                               (y < std::max(y1, y2) ? 2 : 0)));
        }
    }
    return masks;
}

void DrawForm(Screen& screen, const FormGeometry& g, const FormPicture& picture) {
    if (picture.minimized) {
        DrawTitle(screen, g.title, picture.title);
        return;
    }
    DrawWindowFrame(screen, g.window, picture.title);
    static const auto masks = LineMasks();
    for (int y = 0; y < kClientRows; ++y) {
        for (int x = 0; x < kClientColumns; ++x) {
            const std::uint8_t mask = masks[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (mask != 0) screen.Put(g.client.x + x, g.client.y + y, LineGlyph(mask), FormStyles::kFace);
        }
    }

    screen.SetClip(g.client);
    for (const ControlLayout& control : kForm1Controls) {
        const CellRect& r = g.Control(control.id);
        const std::u16string& text = picture.texts[static_cast<std::size_t>(control.id)];
        const bool focused = picture.focus == control.id;
        switch (control.kind) {
            case ControlKind::TextBox:
                DrawTextBox(screen, g, text, picture.textFirstRow);
                break;
            case ControlKind::PushButton:
                DrawButton(screen, r, control, text, focused);
                break;
            case ControlKind::Label:
                screen.Fill(r, FormStyles::kFace);
                screen.Write(r.x, r.y, text, FormStyles::kFace);
                break;
        }
    }
    screen.SetClip(std::nullopt);
    if (picture.focus == ControlId::Text1 && picture.textCaret) {
        const CellPoint caret = *picture.textCaret;
        if (caret.y >= 0 && caret.y < g.textArea.height) {
            screen.cursor =
                CellPoint{g.textArea.x + std::min(caret.x, g.textArea.width - 1), g.textArea.y + caret.y};
        }
    }
}

BoxGeometry LayOutMessageBox(int screenWidth, int screenHeight, std::u16string_view text) {
    const int width = std::clamp(screenWidth - 4, 20, 64);
    const int textWidth = width - 4;
    const int rows = static_cast<int>(WrapRows(text, textWidth).size());
    // Title, a blank row, the text, a blank row, OK, the bottom border.
    const int height = std::min(rows + 5, std::max(6, screenHeight - 2));
    BoxGeometry g;
    g.window = CellRect{std::max(0, (screenWidth - width) / 2), std::max(0, (screenHeight - height) / 2),
                        width, height};
    g.title = CellRect{g.window.x, g.window.y, width, 1};
    g.text = CellRect{g.window.x + 2, g.window.y + 2, textWidth, height - 5};
    g.ok = CellRect{g.window.x + (width - 8) / 2, g.window.Bottom() - 2, 8, 1};
    return g;
}

void DrawMessageBox(Screen& screen, const BoxGeometry& g, const BoxPicture& picture) {
    DrawWindowFrame(screen, g.window, picture.title);
    const auto rows = WrapRows(picture.text, g.text.width);
    for (int i = 0; i < g.text.height; ++i) {
        const std::size_t row = static_cast<std::size_t>(picture.firstRow + i);
        if (row >= rows.size()) break;
        screen.Write(
            g.text.x, g.text.y + i,
            std::u16string_view(picture.text).substr(rows[row].begin, rows[row].end - rows[row].begin),
            FormStyles::kFace);
    }
    if (picture.firstRow > 0) screen.Put(g.text.Right(), g.text.y, U'\u25B2', FormStyles::kFace);
    if (static_cast<std::size_t>(picture.firstRow + g.text.height) < rows.size()) {
        screen.Put(g.text.Right(), g.text.Bottom() - 1, U'\u25BC', FormStyles::kFace);
    }
    // OK has the focus, as the only button of the box.
    Style ok = FormStyles::kButton;
    ok.bold = true;
    screen.Fill(g.ok, ok);
    screen.Write(g.ok.x + 2, g.ok.y, std::u16string_view(u"[OK]"), ok);
}

}  // namespace AolIdle::Tui
