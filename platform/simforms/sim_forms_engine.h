#pragma once
// Form1's forms engine on the simulated desktop. The window is a top-level window of the program's process
// with a child window per control ("Edit" for Text1, "Button" for the commands, "Static" for Label1), so a
// test finds a button by class and caption and presses it with BM_CLICK, sent or posted. Timer1 runs on the
// desktop's scheduler and reaches the window as posted WM_TIMER messages; message boxes are "#32770"
// windows with an "OK" button, run by a nested delivery loop. Ending the program unwinds to the outermost
// call into the engine or into one of its windows (a message sent or posted to them from outside any loop
// counts), which catches it; called from nowhere inside those, EndProgram throws ProgramEnded to its caller.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "frontend/form1_layout.h"
#include "frontend/forms_engine.h"
#include "platform/sim/sim_window_system.h"

namespace AolIdle {

class SimFormsEngine final : public FormsEngine {
  public:
    // Makes the window, hidden, with its controls as the layout gives them.
    explicit SimFormsEngine(AolAutomation::Sim::SimWindowSystem& desktop);
    ~SimFormsEngine() override;
    SimFormsEngine(const SimFormsEngine&) = delete;
    SimFormsEngine& operator=(const SimFormsEngine&) = delete;

    // The program's life. Start raises Load on `events` and then shows the window; RunFor runs the
    // program's message loop for `seconds` of the desktop's clock or until the program ends; Run does
    // both, until the end (meant for the real clock). `events` must outlive the engine's use of it.
    void Start(FormEvents& events);
    void RunFor(double seconds);
    void Run(FormEvents& events);
    bool Ended() const { return ended_; }

    // The windows, for a test to find, press and watch. All are 0 once the program has ended.
    AolAutomation::WindowHandle Form() const { return form_; }
    AolAutomation::WindowHandle ControlWindow(ControlId control) const;
    // The message box the program waits on, or 0.
    AolAutomation::WindowHandle OpenMessageBox() const;
    // Closes that box, as its OK button would.
    void CloseMessageBox();
    // The window system asks the window to close (WM_CLOSE, sent).
    void RequestClose();
    // Seconds until Timer1 next ticks; none while it is disabled.
    std::optional<double> SecondsToNextTick() const;

    // The forms seam.
    std::u16string Text(ControlId control) override;
    void SetText(ControlId control, const std::u16string& text) override;
    void SetTimer1Enabled(bool enabled) override;
    bool Timer1Enabled() override { return timerEnabled_; }
    void ShowMessageBox(std::u16string_view title, std::u16string_view text) override;
    void Minimize() override;
    AolAutomation::WindowHandle FormWindow() override { return form_; }
    [[noreturn]] void EndProgram() override;

    static constexpr std::uint32_t kTimer1Id = 1;

  private:
    template <typename Event>
    void Raise(Event&& event);
    template <typename Body>
    void Guarded(Body&& body);
    std::int32_t FormProc(AolAutomation::WindowHandle window, const AolAutomation::Sim::Message& message);
    std::int32_t ButtonProc(ControlId control, const AolAutomation::Sim::Message& message);
    void Press(ControlId control);
    void ScheduleTick();
    void WaitForBox(AolAutomation::WindowHandle box);
    void TearDown();

    AolAutomation::Sim::SimWindowSystem& desktop_;
    FormEvents* events_ = nullptr;
    AolAutomation::WindowHandle form_ = 0;
    std::array<AolAutomation::WindowHandle, kForm1Controls.size()> controls_{};
    std::vector<AolAutomation::WindowHandle> boxes_;
    AolAutomation::WindowHandle buttonDown_ = 0;
    bool ended_ = false;
    // Calls into the engine or its windows now running; the outermost one catches the end of the program.
    int frames_ = 0;

    bool timerEnabled_ = false;
    AolAutomation::Sim::SimWindowSystem::TaskId timerTask_ = 0;
    // Tells a WM_TIMER of the current run of the timer from one left over from before it was disabled.
    std::uint32_t timerGeneration_ = 0;
};

}  // namespace AolIdle
