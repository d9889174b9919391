#pragma once
// A text box and a form of the program's own, kept in memory; the form can be told to refuse moves.

#include <string>
#include <vector>

#include "client/program_controls.h"

namespace AolAutomation::Testing {

class MemoryTextBox final : public ProgramTextBox {
  public:
    explicit MemoryTextBox(std::u16string text = {}) : text_(std::move(text)) {}
    std::u16string Text() override { return text_; }
    void SetText(const std::u16string& text) override {
        text_ = text;
        ++sets_;
    }
    int Sets() const { return sets_; }

  private:
    std::u16string text_;
    int sets_ = 0;
};

class MemoryForm final : public ProgramForm {
  public:
    MemoryForm(double left, double top, double width, double screenWidth)
        : left_(left), top_(top), width_(width), screenWidth_(screenWidth) {}
    double Left() override { return left_; }
    double Top() override { return top_; }
    void SetLeft(double twips) override {
        if (moves_) left_ = twips;
        ++writes_;
    }
    void SetTop(double twips) override {
        if (moves_) top_ = twips;
        ++writes_;
    }
    double Width() override { return width_; }
    double ScreenWidth() override { return screenWidth_; }

    void RefuseMoves() { moves_ = false; }
    int Writes() const { return writes_; }

  private:
    double left_, top_, width_, screenWidth_;
    bool moves_ = true;
    int writes_ = 0;
};

}  // namespace AolAutomation::Testing
