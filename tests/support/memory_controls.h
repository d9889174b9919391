#pragma once
// A list box and a combo box of the program's own, kept in memory.

#include <string>
#include <vector>

#include "client/program_controls.h"

namespace AolAutomation::Testing {

class MemoryList : public ProgramList {
  public:
    MemoryList() = default;
    explicit MemoryList(std::vector<std::u16string> items) : items_(std::move(items)) {}
    void AddItem(const std::u16string& text) override { items_.push_back(text); }
    std::int32_t ItemCount() override { return static_cast<std::int32_t>(items_.size()); }
    std::u16string ItemText(std::int32_t index) override {
        if (index < 0 || index >= ItemCount()) return {};
        return items_[static_cast<std::size_t>(index)];
    }
    const std::vector<std::u16string>& Items() const { return items_; }

  private:
    std::vector<std::u16string> items_;
};

class MemoryCombo final : public ProgramCombo {
  public:
    MemoryCombo() = default;
    MemoryCombo(std::vector<std::u16string> items, std::u16string text)
        : list_(std::move(items)), text_(std::move(text)) {}
    void AddItem(const std::u16string& text) override { list_.AddItem(text); }
    std::int32_t ItemCount() override { return list_.ItemCount(); }
    std::u16string ItemText(std::int32_t index) override { return list_.ItemText(index); }
    std::u16string Text() override { return text_; }
    void SetText(const std::u16string& text) override { text_ = text; }
    const std::vector<std::u16string>& Items() const { return list_.Items(); }

  private:
    MemoryList list_;
    std::u16string text_;
};

}  // namespace AolAutomation::Testing
