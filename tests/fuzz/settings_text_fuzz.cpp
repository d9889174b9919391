// The settings text reader and writer on any file: no crash, no hang; a key written reads back as
// written, and another key of the file keeps the value it had.

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_names.h"
#include "platform/posix/profile_text.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace AolAutomation;
    FuzzedDataProvider input(data, size);
    const std::string section = Fuzz::PlainName(input);
    const std::string key = Fuzz::PlainName(input);
    const std::string value = Fuzz::PlainValue(input);
    const std::string otherSection = Fuzz::PlainName(input);
    const std::string otherKey = Fuzz::PlainName(input);
    const std::string file = input.ConsumeRemainingBytesAsString();

    const std::optional<std::string> otherBefore = Profile::ReadValue(file, otherSection, otherKey);
    const std::string written = Profile::WriteValue(file, section, key, value);
    if (Profile::ReadValue(written, section, key) != value) std::abort();
    const bool sameKey = SameName(section, otherSection) && SameName(key, otherKey);
    if (!sameKey && Profile::ReadValue(written, otherSection, otherKey) != otherBefore) std::abort();
    return 0;
}
