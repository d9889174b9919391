// The list fields reader on any file: no crash, no hang, never more text or fields than the file holds;
// and items saved as the savers write them, one a line, read back as those items.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "desktop/input_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace AolAutomation;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> fields = ReadInputFields(bytes);
    std::size_t text = 0;
    for (const std::string& field : fields)
        text += field.size();
    if (fields.size() > size + 1 || text > size) std::abort();

    // Items without quotation marks or line ends, which the savers write so that they come back whole.
    FuzzedDataProvider input(data, size);
    std::vector<std::string> items;
    std::string file;
    while (input.remaining_bytes() > 0) {
        std::string item;
        for (const char c : input.ConsumeRandomLengthString(32)) {
            if (c != '"' && c != '\r' && c != '\n') item += c;
        }
        file += FieldForItem(item) + "\r\n";
        items.push_back(item);
    }
    if (ReadInputFields(file) != items) std::abort();
    return 0;
}
