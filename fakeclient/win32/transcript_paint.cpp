/*
 * Paints the transcript in two passes over one device context: the layout asks for text widths
 * through a callback that selects the real fonts, then the placed runs are drawn with the same
 * fonts. Both passes share the Fonts cache, so a run is drawn in the font it was measured in. The
 * context's state is saved before the first font is selected and restored at the end.
 */
#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/transcript_paint.h"

#include <algorithm>
#include <array>

#include "client/unique_handle.h"
#include "fakeclient/win32/transcript_layout.h"

namespace AolAutomation::FakeClient {

namespace {

// The margin round the text, in pixels.
constexpr int kMargin = 2;
// Wider than the margin on the other sides; the text area loses both, so a width of 200 leaves 194
// for the layout.
constexpr int kLeftMargin = 4;

struct FontTraits {
    using Value = HFONT;
    static Value Invalid() noexcept { return nullptr; }
    void Close(Value font) const noexcept { ::DeleteObject(font); }
};
using UniqueFont = UniqueHandle<FontTraits>;

// Turns 0xRRGGBB into a COLORREF, which keeps red in the lowest byte: 0xFF8000 becomes 0x0080FF.
COLORREF Colour(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The context's font in each of the eight mixes of bold, italic and underline, made when first asked for.
class Fonts {
  public:
    explicit Fonts(HDC dc) : dc_(dc) {
        const HGDIOBJ current = ::GetCurrentObject(dc, OBJ_FONT);
        // Falls back to the stock GUI font, then to a zeroed LOGFONTW, which leaves the choice to
        // the font mapper.
        if (current == nullptr || ::GetObjectW(current, sizeof base_, &base_) == 0) {
            const HGDIOBJ gui = ::GetStockObject(DEFAULT_GUI_FONT);
            if (gui == nullptr || ::GetObjectW(gui, sizeof base_, &base_) == 0) base_ = LOGFONTW{};
        }
    }
    // Selects the font for `style` into the context.
    void Select(const MarkupStyle& style) {
        // One bit for each attribute, so bold and underlined is 1 + 4 = 5.
        const std::size_t index = (style.bold ? 1 : 0) | (style.italic ? 2 : 0) | (style.underline ? 4 : 0);
        if (!fonts_[index]) {
            LOGFONTW font = base_;
            font.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
            font.lfItalic = style.italic ? TRUE : FALSE;
            font.lfUnderline = style.underline ? TRUE : FALSE;
            fonts_[index].reset(::CreateFontIndirectW(&font));
        }
        // When the font could not be made, the one already selected stays in use.
        if (fonts_[index]) ::SelectObject(dc_, fonts_[index].get());
    }

  private:
    HDC dc_;
    LOGFONTW base_{};
    std::array<UniqueFont, 8> fonts_;
};

int TextWidth(HDC dc, std::u16string_view text) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()),
                            &size);
    return size.cx;
}

}  // namespace

void PaintTranscript(void* deviceContext, int width, int height, const std::vector<RoomLine>& lines) {
    const HDC dc = static_cast<HDC>(deviceContext);
    const RECT area{0, 0, width, height};
    ::FillRect(dc, &area, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    const int saved = ::SaveDC(dc);
    {
        Fonts fonts(dc);
        fonts.Select(MarkupStyle{});
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc, &metrics);
        // The fallback also keeps the division below from dividing by zero.
        const int rowHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 16;
        // Whole rows only: a height of 100 with rows of 16 gives (100 - 4) / 16 = 6.
        const int rows = std::max(0, (height - 2 * kMargin) / rowHeight);
        // Leaves the font it measured with selected, which is why the drawing loop selects again
        // for each run.
        const auto measure = [&](std::u16string_view text, const MarkupStyle& style) {
            fonts.Select(style);
            return TextWidth(dc, text);
        };
        for (const PlacedRun& run : LayOutTranscript(lines, width - kLeftMargin - kMargin, rows, measure)) {
            fonts.Select(run.style);
            ::SetTextColor(dc, Colour(run.style.colour.value_or(0x000000)));
            if (run.style.background) {
                ::SetBkMode(dc, OPAQUE);
                ::SetBkColor(dc, Colour(*run.style.background));
            } else {
                ::SetBkMode(dc, TRANSPARENT);
            }
            ::TextOutW(dc, kLeftMargin + run.x, kMargin + run.row * rowHeight,
                       reinterpret_cast<const wchar_t*>(run.text.data()), static_cast<int>(run.text.size()));
        }
        // The fonts go back to the context's own before they are deleted.
        ::RestoreDC(dc, saved);
    }
}

}  // namespace AolAutomation::FakeClient
