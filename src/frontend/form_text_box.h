#pragma once
// A text box of Form1, on whatever engine shows it, as the desktop helpers take one: so any engine's Text1
// can be saved to a file and loaded back.

#include "client/program_controls.h"
#include "frontend/forms_engine.h"

namespace AolIdle {

class FormTextBox final : public AolAutomation::ProgramTextBox {
  public:
    FormTextBox(FormsEngine& engine, ControlId control) : engine_(engine), control_(control) {}
    std::u16string Text() override { return engine_.Text(control_); }
    void SetText(const std::u16string& text) override { engine_.SetText(control_, text); }

  private:
    FormsEngine& engine_;
    ControlId control_;
};

}  // namespace AolIdle
