#include "desktop/text_box_files.h"

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"

namespace AolAutomation {

void SaveTextBox(ProgramTextBox& textBox, const std::u16string& path) {
    std::string bytes = ToAnsi(textBox.Text());
    bytes += "\r\n";
    Desk().WriteWholeFile(ToAnsi(path), bytes);
}

void LoadTextBox(ProgramTextBox& textBox, const std::u16string& path) {
    const std::optional<std::string> bytes = Desk().ReadWholeFile(ToAnsi(path));
    if (bytes) textBox.SetText(FromAnsi(*bytes));
}

}  // namespace AolAutomation
