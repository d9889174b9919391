#pragma once
// Letter case of the ASCII letters only, for names the programs compare or print (routine and class
// names, option words): every other byte is kept as it is.

#include <string>
#include <string_view>

namespace AolPrograms {

inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

inline std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

}  // namespace AolPrograms
