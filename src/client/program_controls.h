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
    virtual std::int32_t ItemCount() = 0;
    // The entry at `index` (from 0); the empty text when there is none.
    virtual std::u16string ItemText(std::int32_t index) = 0;
};

// A combo box: a list and the text shown in its box.
class ProgramCombo : public ProgramList {
  public:
    virtual std::u16string Text() = 0;
    virtual void SetText(const std::u16string& text) = 0;
};

// A text box: its whole text.
class ProgramTextBox {
  public:
    virtual ~ProgramTextBox() = default;
    virtual std::u16string Text() = 0;
    virtual void SetText(const std::u16string& text) = 0;
};

// A form of the program: its left and top edges (read and written), its width and the screen's width, all
// in twips (1440 to the inch), from the screen's top left corner, growing right and down. An edge may hold
// a fraction of a twip.
class ProgramForm {
  public:
    virtual ~ProgramForm() = default;
    virtual double Left() = 0;
    virtual double Top() = 0;
    virtual void SetLeft(double twips) = 0;
    virtual void SetTop(double twips) = 0;
    virtual double Width() = 0;
    virtual double ScreenWidth() = 0;
};

}  // namespace AolAutomation
