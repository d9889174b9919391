// WriteIni and ReadIni on any settings file, with any section, key and value, on the in-memory layer: a
// value that reads back is the one written, as the format reads values; a second write of it adds no
// line; another key of the file keeps its value; and plain names are never refused.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "desktop/settings_files.h"
#include "fuzz/fuzz_names.h"
#include "support/memory_desktop_system.h"

namespace {

using namespace AolAutomation;

constexpr const char* kPath = "C:\\fuzz.ini";

// Any text: Windows-1252 characters, now and then one outside the code page.
std::u16string AnyText(FuzzedDataProvider& input) {
    std::u16string text = FromAnsi(input.ConsumeRandomLengthString(32));
    if (input.ConsumeBool())
        text.insert(input.ConsumeIntegralInRange<std::size_t>(0, text.size()), 1, u'\u4E2D');
    return text;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The value as a read gives it back: trimmed, one pair of outer quotation marks dropped, 749 bytes at most.
std::u16string AsRead(const std::u16string& value) {
    const std::string encoded = ToAnsi(value);
    std::string_view bytes = Trim(encoded);
    if (bytes.size() >= 2 && (bytes.front() == '"' || bytes.front() == '\'') && bytes.back() == bytes.front())
        bytes = bytes.substr(1, bytes.size() - 2);
    return FromAnsi(bytes.substr(0, 749));
}

bool HoldsAny(const std::u16string& text, std::u16string_view chars) {
    return text.find_first_of(chars) != std::u16string::npos;
}

// Names no format rule touches: letters, digits and the underscore.
bool Plain(const std::u16string& name) {
    if (name.empty()) return false;
    for (const char16_t c : name) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    }
    return true;
}

std::size_t LineEnds(const std::string& file) {
    return static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n'));
}

bool SameAscii(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::u16string section = AnyText(input);
    const std::u16string key = AnyText(input);
    const std::u16string value = AnyText(input);
    const std::string otherSection = Fuzz::PlainName(input);
    const std::string otherKey = Fuzz::PlainName(input);
    const std::string file = input.ConsumeRemainingBytesAsString();

    Testing::MemoryDesktopSystem layer;
    layer.AddFile(kPath, file);
    ScopedDesktopSystem installed(layer);
    const std::u16string path = FromAnsi(kPath);
    const std::u16string otherBefore = ReadIni(FromAnsi(otherSection), FromAnsi(otherKey), path);

    WriteIni(section, key, value, path);
    const std::string once = layer.Bytes(kPath).value_or("");
    const std::u16string read = ReadIni(section, key, path);
    // A value that can be written holds no line break, NUL or character outside the code page; one that
    // cannot is not written, and a read then gives what the file held before.
    const bool writable = !HoldsAny(value, std::u16string_view(u"\r\n\0\u4E2D", 4));
    // A read gives the value written or, for names that could not be read back, the default.
    if (writable && !read.empty() && read != AsRead(value)) std::abort();
    // Plain names with a value that can be written always read back.
    if (Plain(section) && Plain(key) && writable && read != AsRead(value)) std::abort();
    // A name that could not be read back writes nothing, so the file stays as it was.
    if (read.empty() && !AsRead(value).empty() && once != file) std::abort();
    // Writing the same again adds no line (the blanks around an existing key may go) and reads the same.
    WriteIni(section, key, value, path);
    if (LineEnds(layer.Bytes(kPath).value_or("")) != LineEnds(once)) std::abort();
    if (ReadIni(section, key, path) != read) std::abort();
    // Another key keeps its value, unless it is the same key.
    const bool sameKey = SameAscii(ToAnsi(section), otherSection) && SameAscii(ToAnsi(key), otherKey);
    if (!sameKey && ReadIni(FromAnsi(otherSection), FromAnsi(otherKey), path) != otherBefore) std::abort();
    return 0;
}
