#pragma once
// The form the slides take, kept in memory for one call; the list boxes, combo boxes and text boxes are the
// library's own in-memory controls (client/memory_controls.h).

#include <string>
#include <vector>

#include "client/memory_controls.h"
#include "client/program_controls.h"

namespace AolCtl {

// The width of the form and of the screen the slides measure against: Form1's width, and a screen of
// 1024 pixels at 15 twips each.
inline constexpr double kFormWidthTwips = 3840;
inline constexpr double kScreenWidthTwips = 15360;

class MemoryForm final : public AolAutomation::ProgramForm {
  public:
    MemoryForm(double left, double top) : left_(left), top_(top) {}
    double Left() override { return left_; }
    double Top() override { return top_; }
    void SetLeft(double twips) override { left_ = twips; }
    void SetTop(double twips) override { top_ = twips; }
    double Width() override { return kFormWidthTwips; }
    double ScreenWidth() override { return kScreenWidthTwips; }

  private:
    double left_;
    double top_;
};

}  // namespace AolCtl
