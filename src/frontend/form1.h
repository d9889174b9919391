#pragma once
// The idle window's events. Form1 keeps no state of its own: the counter is Label1's caption, idle is
// whether Timer1 runs, the reason is Text1's text, all held by the forms engine.

#include <string>
#include <string_view>

#include "frontend/forms_engine.h"
#include "frontend/settings.h"

namespace AolIdle {

class Form1 final : public FormEvents {
  public:
    Form1(FormsEngine& engine, const Settings& settings) : engine_(engine), settings_(settings) {}

    void Load() override;
    void CloseRequest() override;
    void Click(ControlId control) override;
    void Timer1Tick() override;

    void Command1Click();  // Start
    void Command2Click();  // Stop
    void Command3Click();  // Greets
    void Command4Click();  // Read
    void Command5Click();  // Exit
    void Command6Click();  // Minimize

  private:
    void StepCounter();

    FormsEngine& engine_;
    const Settings& settings_;
};

// The counter after one more announcement: the decimal number at the start of `counter` (0 when there is
// none) plus one, written as plain digits.
std::u16string NextCount(std::u16string_view counter);

}  // namespace AolIdle
