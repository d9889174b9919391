#include "desktop/list_files.h"

#include "client/ansi_text.h"
#include "client/backend.h"
#include "desktop/desktop_backend.h"
#include "desktop/input_fields.h"

namespace AolAutomation {

namespace {

void AppendLine(std::string& bytes, const std::u16string& item) {
    bytes += FieldForItem(ToAnsi(item));
    bytes += "\r\n";
}

void SaveItems(const std::u16string& path, ProgramList& list) {
    std::string bytes;
    const std::int32_t count = list.ItemCount();
    for (std::int32_t index = 0; index < count; ++index)
        AppendLine(bytes, list.ItemText(index));
    Desk().WriteWholeFile(ToAnsi(path), bytes);
}

// The file's fields, read in one go so a file that changes meanwhile cannot tear a load; none when the
// file cannot be read.
std::vector<std::string> FieldsOf(const std::u16string& path) {
    const std::optional<std::string> bytes = Desk().ReadWholeFile(ToAnsi(path));
    if (!bytes) return {};
    return ReadInputFields(*bytes);
}

void LoadItems(const std::u16string& path, ProgramList& list) {
    for (const std::string& field : FieldsOf(path)) {
        Win().DeliverPendingMessages();
        list.AddItem(FromAnsi(field));
    }
}

}  // namespace

void SaveListBox(const std::u16string& path, ProgramList& list) {
    SaveItems(path, list);
}

void SaveComboBox(const std::u16string& path, ProgramCombo& combo) {
    SaveItems(path, combo);
}

void LoadListBox(const std::u16string& path, ProgramList& list) {
    LoadItems(path, list);
}

void LoadComboBox(const std::u16string& path, ProgramCombo& combo) {
    LoadItems(path, combo);
}

void SaveListPair(const std::u16string& path, ProgramList& first, ProgramList& second) {
    std::string bytes;
    const std::int32_t count = first.ItemCount();
    const std::int32_t secondCount = second.ItemCount();
    for (std::int32_t index = 0; index < count; ++index) {
        std::u16string pair = first.ItemText(index);
        pair += u'*';
        if (index < secondCount) pair += second.ItemText(index);
        AppendLine(bytes, pair);
    }
    Desk().WriteWholeFile(ToAnsi(path), bytes);
}

void LoadListPair(const std::u16string& path, ProgramList& first, ProgramList& second) {
    for (const std::string& field : FieldsOf(path)) {
        const std::size_t star = field.find('*');
        const std::string before = star == std::string::npos ? field : field.substr(0, star);
        const std::string after = star == std::string::npos ? std::string() : field.substr(star + 1);
        Win().DeliverPendingMessages();
        first.AddItem(FromAnsi(before));
        second.AddItem(FromAnsi(after));
    }
}

}  // namespace AolAutomation
