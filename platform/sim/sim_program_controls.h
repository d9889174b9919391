#pragma once
// The program's own controls on the simulated desktop, as the forms engine gives them to the desktop
// helpers: a text box ("Edit"), a list box ("ListBox") and a combo box ("ComboBox") made as child windows
// of a form, which answer the list messages from their items; and any top-level window of the program as a
// form with edges in twips (15 to the desktop's pixel). A form keeps its edges in twips, fractions and all,
// as a forms engine does, and moves its window to the nearest pixel.

#include <string>
#include <vector>

#include "client/program_controls.h"
#include "platform/sim/sim_desktop.h"

namespace AolAutomation::Sim {

inline constexpr double kTwipsPerPixel = 15;

class SimProgramTextBox final : public ProgramTextBox {
  public:
    SimProgramTextBox(SimDesktop& desktop, WindowHandle parent);
    ~SimProgramTextBox() override;
    SimProgramTextBox(const SimProgramTextBox&) = delete;
    SimProgramTextBox& operator=(const SimProgramTextBox&) = delete;
    WindowHandle Window() const { return window_; }
    std::u16string Text() override;
    void SetText(const std::u16string& text) override;

  private:
    SimDesktop& desktop_;
    WindowHandle window_;
};

class SimProgramList final : public ProgramCombo {
  public:
    // `combo`: a combo box, which answers the CB_ list messages; otherwise a list box (LB_).
    SimProgramList(SimDesktop& desktop, WindowHandle parent, bool combo = false);
    ~SimProgramList() override;
    SimProgramList(const SimProgramList&) = delete;
    SimProgramList& operator=(const SimProgramList&) = delete;
    WindowHandle Window() const { return window_; }
    void AddItem(const std::u16string& text) override;
    std::int32_t ItemCount() override;
    std::u16string ItemText(std::int32_t index) override;
    std::u16string Text() override;
    void SetText(const std::u16string& text) override;

  private:
    std::int32_t Answer(const Message& message);
    SimDesktop& desktop_;
    WindowHandle window_;
    bool combo_;
    std::vector<std::string> items_;
};

class SimProgramForm final : public ProgramForm {
  public:
    SimProgramForm(SimDesktop& desktop, WindowHandle window);
    double Left() override { return left_; }
    double Top() override { return top_; }
    void SetLeft(double twips) override;
    void SetTop(double twips) override;
    double Width() override;
    double ScreenWidth() override;

  private:
    void Move();
    SimDesktop& desktop_;
    WindowHandle window_;
    double left_;
    double top_;
};

}  // namespace AolAutomation::Sim
