// The snapshot loader on any file: no crash, no hang, an error's place within the text; and a snapshot it
// reads, written again, reads back as the same snapshot.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "fakeclient/model/json_reader.h"
#include "fakeclient/model/snapshot_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace AolAutomation::FakeClient;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto json = ReadJson(text);
    if (const JsonError* error = std::get_if<JsonError>(&json)) {
        if (error->at.offset > size || error->at.line == 0 || error->at.column == 0 || error->message.empty())
            std::abort();
    }
    const auto read = ReadSnapshotJson(text);
    if (const std::string* error = std::get_if<std::string>(&read)) {
        if (error->rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    const ClientSnapshot& snapshot = std::get<ClientSnapshot>(read);
    const auto again = ReadSnapshotJson(SnapshotJson(snapshot));
    if (!std::holds_alternative<ClientSnapshot>(again) || !(std::get<ClientSnapshot>(again) == snapshot))
        std::abort();
    return 0;
}
