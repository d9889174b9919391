#pragma once
// The program's own controls as a forms engine gives them to the library: list boxes and combo boxes, text
// boxes, and forms with their edges.

#include <cstdint>
#include <string>

namespace AolAutomation {

// A list box: entries in order, each a text.
class ProgramList {
  public:
    virtual ~ProgramList() = default;
    // Adds `text` as a new entry after the ones the list holds.
    virtual void AddItem(const std::u16string& text) = 0;
    // How many entries the list holds; 0 when it holds none.
    virtual std::int32_t ItemCount() = 0;
    // The entry at `index` (from 0); the empty text when there is none.
    virtual std::u16string ItemText(std::int32_t index) = 0;
};

// A combo box: a list and the text shown in its box.
class ProgramCombo : public ProgramList {
  public:
    // The text shown in the box, which need not be one of the entries; empty when the box shows none.
    virtual std::u16string Text() = 0;
    // Shows `text` in the box; the entries stay as they are.
    virtual void SetText(const std::u16string& text) = 0;
};

// A text box: its whole text.
class ProgramTextBox {
  public:
    virtual ~ProgramTextBox() = default;
    // The whole text, line breaks and all; empty when the box holds none.
    virtual std::u16string Text() = 0;
    // Replaces the whole text with `text`.
    virtual void SetText(const std::u16string& text) = 0;
};

// A form of the program: its left and top edges (read and written), its width and the screen's width, all
// in twips (1440 to the inch), from the screen's top left corner, growing right and down. An edge may hold
// a fraction of a twip.
class ProgramForm {
  public:
    virtual ~ProgramForm() = default;
    // The left edge as last set, fraction and all; before any set, where the form stood when the engine
    // took it.
    virtual double Left() = 0;
    // The top edge as last set, fraction and all; before any set, where the form stood when the engine
    // took it.
    virtual double Top() = 0;
    // Moves the form so that its left edge is at `twips`, its size unchanged; the window goes to the nearest
    // pixel.
    virtual void SetLeft(double twips) = 0;
    // Moves the form so that its top edge is at `twips`, its size unchanged; the window goes to the nearest
    // pixel.
    virtual void SetTop(double twips) = 0;
    // The form's outer width, frame included.
    virtual double Width() = 0;
    // The width of the screen.
    virtual double ScreenWidth() = 0;
};

}  // namespace AolAutomation
