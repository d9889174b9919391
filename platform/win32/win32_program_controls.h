#pragma once
// The program's own controls on real windows, as the native forms engine gives them to the desktop
// helpers: a text box ("EDIT"), a list box ("LISTBOX") or a combo box ("COMBOBOX") of the program's
// process, reached by its handle; and any top-level window of the program as a form with edges in twips at
// the screen's dots per inch. A form keeps its edges in twips, fractions and all, as a forms engine does,
// and moves its window to the nearest pixel without changing its place among the windows. Each reaches
// user32 by name at run time; a function that is missing reads as nothing and does nothing.

#include <memory>

#include "client/program_controls.h"
#include "client/window_handle.h"

namespace AolAutomation::Win32 {

// The user32 functions the controls call, found by name.
struct ControlCalls;

class Win32ProgramTextBox final : public ProgramTextBox {
  public:
    explicit Win32ProgramTextBox(WindowHandle window);
    ~Win32ProgramTextBox() override;
    std::u16string Text() override;
    void SetText(const std::u16string& text) override;

  private:
    WindowHandle window_;
    std::unique_ptr<const ControlCalls> calls_;
};

class Win32ProgramList final : public ProgramCombo {
  public:
    // `combo`: a combo box, spoken to with the CB_ messages; otherwise a list box (LB_).
    explicit Win32ProgramList(WindowHandle window, bool combo = false);
    ~Win32ProgramList() override;
    void AddItem(const std::u16string& text) override;
    std::int32_t ItemCount() override;
    std::u16string ItemText(std::int32_t index) override;
    std::u16string Text() override;
    void SetText(const std::u16string& text) override;

  private:
    WindowHandle window_;
    bool combo_;
    std::unique_ptr<const ControlCalls> calls_;
};

class Win32ProgramForm final : public ProgramForm {
  public:
    explicit Win32ProgramForm(WindowHandle window);
    ~Win32ProgramForm() override;
    double Left() override { return left_; }
    double Top() override { return top_; }
    void SetLeft(double twips) override;
    void SetTop(double twips) override;
    double Width() override;
    double ScreenWidth() override;

  private:
    void Move();
    WindowHandle window_;
    std::unique_ptr<const ControlCalls> calls_;
    double twipsPerPixel_;
    double left_ = 0;
    double top_ = 0;
};

}  // namespace AolAutomation::Win32
