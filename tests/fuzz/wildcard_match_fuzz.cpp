// The wildcard matcher on any name and pattern: no crash, no hang (a pattern of many stars must not take
// exponential time); "*" and "*.*" match every name, and a name without wildcards matches itself in
// either letter case.

#include <cstdint>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/posix/wildcard_match.h"
#include "text/letter_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace AolAutomation;
    FuzzedDataProvider input(data, size);
    std::u16string name;
    for (const char c : input.ConsumeRandomLengthString(300)) {
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(c));
        if (unit != u'*' && unit != u'?' && unit != 0) name += unit;
    }
    std::u16string pattern;
    while (input.remaining_bytes() >= 2)
        pattern += static_cast<char16_t>(input.ConsumeIntegral<std::uint16_t>());
    MatchesWildcard(name, pattern);
    if (!MatchesWildcard(name, u"*") || !MatchesWildcard(name, u"*.*")) std::abort();
    if (!MatchesWildcard(name, name) || !MatchesWildcard(LowerCaseText(name), name)) std::abort();
    return 0;
}
