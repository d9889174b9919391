#pragma once
// List boxes and combo boxes of the program's own windows, as a forms engine gives them to the library.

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

}  // namespace AolAutomation
