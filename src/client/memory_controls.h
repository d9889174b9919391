#pragma once
// Program controls kept in memory: a list box, a combo box and a text box that are no window at all, for a
// program (or a test) that hands the library's routines a list or a text of its own.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/program_controls.h"

namespace AolAutomation {

// A list box in memory: its items in order.
class MemoryList : public ProgramList {
  public:
    MemoryList() = default;
    // A list holding `items`, in order.
    explicit MemoryList(std::vector<std::u16string> items) : items_(std::move(items)) {}
    // Adds `text` as the last item.
    void AddItem(const std::u16string& text) override { items_.push_back(text); }
    // How many items the list holds.
    std::int32_t ItemCount() override { return static_cast<std::int32_t>(items_.size()); }
    // The item at `index` (from 0); the empty text when there is none.
    std::u16string ItemText(std::int32_t index) override {
        if (index < 0 || index >= ItemCount()) return {};
        return items_[static_cast<std::size_t>(index)];
    }
    // Every item, in order.
    const std::vector<std::u16string>& Items() const { return items_; }

  private:
    std::vector<std::u16string> items_;
};

// A combo box in memory: its items and the text shown in its box.
class MemoryCombo final : public ProgramCombo {
  public:
    MemoryCombo() = default;
    // A combo box holding `items` and showing `text`.
    MemoryCombo(std::vector<std::u16string> items, std::u16string text)
        : list_(std::move(items)), text_(std::move(text)) {}
    // Adds `text` as the last item.
    void AddItem(const std::u16string& text) override { list_.AddItem(text); }
    // How many items the box holds.
    std::int32_t ItemCount() override { return list_.ItemCount(); }
    // The item at `index` (from 0); the empty text when there is none.
    std::u16string ItemText(std::int32_t index) override { return list_.ItemText(index); }
    // The text shown in the box.
    std::u16string Text() override { return text_; }
    // Shows `text` in the box; the items stay as they are.
    void SetText(const std::u16string& text) override { text_ = text; }
    // Every item, in order.
    const std::vector<std::u16string>& Items() const { return list_.Items(); }

  private:
    MemoryList list_;
    std::u16string text_;
};

// A text box in memory: its whole text.
class MemoryTextBox final : public ProgramTextBox {
  public:
    // A box holding `text`.
    explicit MemoryTextBox(std::u16string text = {}) : text_(std::move(text)) {}
    // The whole text.
    std::u16string Text() override { return text_; }
    // Replaces the whole text with `text`.
    void SetText(const std::u16string& text) override { text_ = text; }

  private:
    std::u16string text_;
};

}  // namespace AolAutomation
