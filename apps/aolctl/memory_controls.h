#pragma once
// The program's own controls that routines take, kept in memory for one call: a list box, a combo box, a
// text box and a form.

#include <string>
#include <vector>

#include "client/program_controls.h"

namespace AolCtl {

class MemoryList : public AolAutomation::ProgramCombo {
  public:
    MemoryList() = default;
    explicit MemoryList(std::vector<std::u16string> items) : items_(std::move(items)) {}
    void AddItem(const std::u16string& text) override { items_.push_back(text); }
    std::int32_t ItemCount() override { return static_cast<std::int32_t>(items_.size()); }
    std::u16string ItemText(std::int32_t index) override;
    std::u16string Text() override { return shown_; }
    void SetText(const std::u16string& text) override { shown_ = text; }
    const std::vector<std::u16string>& Items() const { return items_; }

  private:
    std::vector<std::u16string> items_;
    std::u16string shown_;
};

class MemoryTextBox final : public AolAutomation::ProgramTextBox {
  public:
    explicit MemoryTextBox(std::u16string text = {}) : text_(std::move(text)) {}
    std::u16string Text() override { return text_; }
    void SetText(const std::u16string& text) override { text_ = text; }

  private:
    std::u16string text_;
};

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
