// The double's own room window on Windows: its transcript laid out with the chat markup rendered as the
// terminal's room pane renders it (colours, bold, underline, rows at line breaks, wrapped at the width, the
// newest line at the bottom), and painted in those colours into a real device context.

#include <gtest/gtest.h>

#include "platform/win32/windows_sdk.h"

#include <string>
#include <vector>

#include "fakeclient/win32/transcript_layout.h"
#include "fakeclient/win32/transcript_paint.h"

namespace AolAutomation::FakeClient {
namespace {

// The idle header as the announcer posts it, in Windows-1252.
const std::string kHeader =
    "<font face=arial><font color=#FF0000>\x8B<b>\x9B</b> <font color=#000000>mossy<u>drumz</u> "
    "idle\xB9\xB7\xBA <font color=#FF0000>\x8B\x9B";

// Ten pixels a character, twelve in bold.
int Measure(std::u16string_view text, const MarkupStyle& style) {
    // Fixed widths make the expected x values plain sums, free of any installed font: "Idler: " is
    // 7 characters, so the header starts at 70; its first sign moves to 80, the bold one to 92.
    return static_cast<int>(text.size()) * (style.bold ? 12 : 10);
}

// A colour given here is set even when it is 0x000000, which differs from the empty style `{}`:
// black asked for by the markup is told apart from no colour at all.
MarkupStyle In(std::uint32_t rgb, bool bold = false, bool underline = false) {
    MarkupStyle style;
    style.colour = rgb;
    style.bold = bold;
    style.underline = underline;
    return style;
}
MarkupStyle Bold() {
    MarkupStyle style;
    style.bold = true;
    return style;
}

std::string Describe(const std::vector<PlacedRun>& runs) {
    std::string text;
    for (const PlacedRun& run : runs) {
        text += "(" + std::to_string(run.row) + "," + std::to_string(run.x) + " \"";
        for (char16_t c : run.text)
            text += c < 0x80 ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(c);
        text += "\"" + (run.style.colour ? " #" + std::to_string(*run.style.colour) : std::string()) +
                (run.style.bold ? " b" : "") + (run.style.underline ? " u" : "") + ") ";
    }
    return text;
}

TEST(TranscriptLayout, MarkupIsRenderedRowsBreakAndWrapUnderTheTextAndTheNewestLinesFill) {
    struct Case {
        const char* what;
        std::vector<RoomLine> lines;
        int width, rows;
        // Each expected run is given as x, then row, then text and style, while Describe prints
        // the row before the x.
        std::vector<PlacedRun> expected;
    };
    // The wrapping row, traced: "Ann: " takes 50 of the 100 pixels, leaving room for five
    // characters. The text starts at 50, but a third of the width is 33, so later rows start
    // there, and their 67 pixels hold six characters. In the line break row the width is 1000, so
    // the indent stays at the full 70. In the row with three rows to fill, four are laid out,
    // "one" drops off the top, and the rest are numbered again from 0.
    const Case cases[] = {
        {"the idle header: the speaker, then the markup's colours, bold and underline, no tags",
         {{"Idler", kHeader}},
         1000,
         10,
         {{0, 0, u"Idler: ", {}},
          {70, 0, u"\u2039", In(0xFF0000)},
          {80, 0, u"\u203A", In(0xFF0000, true)},
          {92, 0, u" ", In(0xFF0000)},
          {102, 0, u"mossy", In(0x000000)},
          {152, 0, u"drumz", In(0x000000, false, true)},
          {202, 0, u" idle\u00B9\u00B7\u00BA ", In(0x000000)},
          {292, 0, u"\u2039\u203A", In(0xFF0000)}}},
        {"a line break starts a row under the start of the text",
         {{"Idler", "<b>a</b>\r\nbc"}},
         1000,
         10,
         {{0, 0, u"Idler: ", {}}, {70, 0, u"a", Bold()}, {70, 1, u"bc", {}}}},
        {"a long line wraps at the width, its rows indented by at most a third of it",
         {{"Ann", "abcdefghijklmnop"}},
         100,
         10,
         {{0, 0, u"Ann: ", {}}, {50, 0, u"abcde", {}}, {33, 1, u"fghijk", {}}, {33, 2, u"lmnop", {}}}},
        {"only the newest rows that fit, the newest at the bottom; a line with no speaker starts at the left",
         {{"Ann", "one"}, {"", "two"}, {"Bob", "three\r\nfour"}},
         1000,
         3,
         {{0, 0, u"two", {}}, {0, 1, u"Bob: ", {}}, {50, 1, u"three", {}}, {50, 2, u"four", {}}}},
        {"a window narrower than a character still shows every character, one a row",
         {{"", "ab"}},
         5,
         10,
         {{0, 0, u"a", {}}, {0, 1, u"b", {}}}},
        {"no rows, nothing", {{"Ann", "hi"}}, 1000, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(LayOutTranscript(c.lines, c.width, c.rows, Measure)), Describe(c.expected))
            << c.what;
}

// A white bitmap the size of a room's transcript, painted into through a memory device context.
class Canvas {
  public:
    // Nothing here fills the bitmap, so the white that the tests count has to come from
    // PaintTranscript itself. The objects first selected in the context are kept, because the
    // destructor must put them back.
    Canvas(int width, int height) : width_(width), height_(height) {
        dc_ = ::CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top row first
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel the rows need no padding, so Count can walk the pixels as one flat
        // array of width times height.
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ =
            ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = ::SelectObject(dc_, bitmap_);
        oldFont_ = ::SelectObject(dc_, ::GetStockObject(DEFAULT_GUI_FONT));
    }
    // The order matters: GDI does not delete a bitmap properly while it is selected into a device
    // context, so the old objects go back first. The font is a stock object and needs no deletion.
    ~Canvas() {
        ::SelectObject(dc_, oldFont_);
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    // A copy would hold the same handles and release them a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    // Count reads through `bits_` without checking it, so this has to hold before any pixels are
    // counted.
    bool Ready() const { return dc_ != nullptr && bitmap_ != nullptr && bits_ != nullptr; }
    // How many pixels `is` holds for.
    template <typename Test>
    int Count(Test is) const {
        ::GdiFlush();
        // GDI may batch drawing calls, so the flush above has to come before the bitmap's memory
        // is read directly.
        int n = 0;
        for (int i = 0; i < width_ * height_; ++i) {
            // A pixel is 0x00RRGGBB as a number: 0x00FF0000 gives r 255, g 0, b 0. The top byte is
            // ignored.
            const std::uint32_t p = bits_[i];
            if (is(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                   static_cast<int>(p & 0xFF)))
                ++n;
        }
        return n;
    }

  private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    // Points into memory that belongs to `bitmap_` and goes with it, so it is never freed on its
    // own.
    std::uint32_t* bits_ = nullptr;
    HGDIOBJ old_ = nullptr, oldFont_ = nullptr;
};

// The margins let in slightly blended edge pixels of smoothed text, but not a half blend with
// white such as (255, 128, 128). Reddish, Bluish and Dark cannot overlap, so a pixel counts for
// one of them at most.
bool Reddish(int r, int g, int b) {
    return r >= 160 && g <= 100 && b <= 100;
}
bool Bluish(int r, int g, int b) {
    return b >= 160 && r <= 100 && g <= 100;
}
bool Dark(int r, int g, int b) {
    return r <= 100 && g <= 100 && b <= 100;
}
bool White(int r, int g, int b) {
    return r == 255 && g == 255 && b == 255;
}

TEST(TranscriptPaint, TheMarkupsColoursArePaintedOnWhitePaperAndNoTagIsPaintedAsText) {
    {
        Canvas canvas(460, 40);
        ASSERT_TRUE(canvas.Ready());
        PaintTranscript(canvas.Dc(), 460, 40, {{"Idler", kHeader}});
        EXPECT_GT(canvas.Count(Reddish), 10) << "the header's decorations are red";
        EXPECT_GT(canvas.Count(Dark), 10) << "the speaker and the product mark are black";
        EXPECT_EQ(canvas.Count(Bluish), 0);
        EXPECT_GT(canvas.Count(White), 460 * 40 / 2) << "on white paper";
    }
    {
        Canvas canvas(460, 40);
        PaintTranscript(canvas.Dc(), 460, 40, {{"", "<font color=#0000FF>blue <font back=#FF0000>on red"}});
        EXPECT_GT(canvas.Count(Bluish), 10) << "a colour of the markup";
        // The bound is higher than for text alone because a background fills the area behind the
        // characters, not just their strokes.
        EXPECT_GT(canvas.Count(Reddish), 50) << "a background of the markup";
    }
    {
        // Raw markup painted as text would be black on white only.
        Canvas canvas(460, 40);
        PaintTranscript(canvas.Dc(), 460, 40, {{"Ann", "<font color=#FF0000>"}});
        EXPECT_EQ(canvas.Count(Reddish), 0) << "a tag alone paints no text";
        // The dark pixels of "Ann: " alone are the measure for the next canvas, which keeps the
        // check independent of the font's size.
        const int speakerOnly = canvas.Count(Dark);
        EXPECT_GT(speakerOnly, 0);
        Canvas raw(460, 40);
        // The escaped brackets come out as characters, so 20 more are painted after the 5 of the
        // speaker, well over twice the dark pixels.
        PaintTranscript(raw.Dc(), 460, 40, {{"Ann", "&lt;font color=#FF0000&gt;"}});
        EXPECT_GT(raw.Count(Dark), speakerOnly * 2) << "text that is no tag is painted";
    }
}

}  // namespace
}  // namespace AolAutomation::FakeClient
