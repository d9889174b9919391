#pragma once
// The program's own controls on the simulated desktop, as the forms engine gives them to the desktop
// helpers: a text box ("Edit"), a list box ("ListBox") and a combo box ("ComboBox") made as child windows
// of a form, which answer the list messages from their items; and any top-level window of the program as a
// form with edges in twips (15 to the desktop's pixel). A form keeps its edges in twips, fractions and all,
// as a forms engine does, and moves its window to the nearest pixel.

#include <string>
#include <vector>

#include "client/program_controls.h"
#include "platform/sim/sim_window_system.h"

namespace AolAutomation::Sim {

// Twips to one pixel of the simulated desktop.
inline constexpr double kTwipsPerPixel = 15;

// A text box of the program: an "Edit" child window whose text is the box's text.
class SimProgramTextBox final : public ProgramTextBox {
  public:
    // Makes the "Edit" window, empty, as a child of `parent` on `desktop`, which must outlive the box.
    SimProgramTextBox(SimWindowSystem& desktop, WindowHandle parent);
    // Destroys the box's window.
    ~SimProgramTextBox() override;
    SimProgramTextBox(const SimProgramTextBox&) = delete;
    SimProgramTextBox& operator=(const SimProgramTextBox&) = delete;
    // The box's window.
    WindowHandle Window() const { return window_; }
    // The window's text, read as Windows-1252.
    std::u16string Text() override;
    // Sets the window's text to `text` in Windows-1252.
    void SetText(const std::u16string& text) override;

  private:
    SimWindowSystem& desktop_;
    WindowHandle window_;
};

// A list box or combo box of the program: a "ListBox" or "ComboBox" child window that answers the list
// messages from the items the control keeps, in Windows-1252.
class SimProgramList final : public ProgramCombo {
  public:
    // Makes the window, empty, as a child of `parent` on `desktop`, which must outlive the list. `combo`: a
    // combo box, which answers the CB_ list messages; otherwise a list box (LB_).
    SimProgramList(SimWindowSystem& desktop, WindowHandle parent, bool combo = false);
    // Destroys the list's window.
    ~SimProgramList() override;
    SimProgramList(const SimProgramList&) = delete;
    SimProgramList& operator=(const SimProgramList&) = delete;
    // The list's window.
    WindowHandle Window() const { return window_; }
    // Adds `text` as the last item.
    void AddItem(const std::u16string& text) override;
    // How many items the list holds; 0 when none.
    std::int32_t ItemCount() override;
    // The item at `index` (from 0); the empty text when there is none.
    std::u16string ItemText(std::int32_t index) override;
    // The window's own text: for a combo box, the text shown in its box.
    std::u16string Text() override;
    // Sets the window's own text; the items stay as they are.
    void SetText(const std::u16string& text) override;

  private:
    std::int32_t Answer(const Message& message);
    SimWindowSystem& desktop_;
    WindowHandle window_;
    bool combo_;
    std::vector<std::string> items_;
};

// A top-level window of the program as a form with edges in twips.
class SimProgramForm final : public ProgramForm {
  public:
    // Takes `window` on `desktop`, which must outlive the form, with its edges where the window stands now.
    SimProgramForm(SimWindowSystem& desktop, WindowHandle window);
    // The left edge in twips as last set, fraction and all; at first, the window's left edge.
    double Left() override { return left_; }
    // The top edge in twips as last set, fraction and all; at first, the window's top edge.
    double Top() override { return top_; }
    // Keeps `twips` as the left edge and moves the window to the nearest pixel, its size and z-order kept.
    void SetLeft(double twips) override;
    // Keeps `twips` as the top edge and moves the window to the nearest pixel, its size and z-order kept.
    void SetTop(double twips) override;
    // The window's width, in twips.
    double Width() override;
    // The desktop's screen width (SM_CXSCREEN), in twips.
    double ScreenWidth() override;

  private:
    void Move();
    SimWindowSystem& desktop_;
    WindowHandle window_;
    double left_;
    double top_;
};

}  // namespace AolAutomation::Sim
