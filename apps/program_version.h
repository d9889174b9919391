#pragma once
// --version and -V, the same in every program: asked as the first argument, they print the program's name
// and the project's version on standard output, and the program ends with status 0.

#include <string>
#include <string_view>

#include "version.h"

namespace AolPrograms {

inline bool IsVersionOption(std::string_view argument) {
    return argument == "--version" || argument == "-V";
}

// "aolctl 1.0.0\n"
inline std::string VersionLine(std::string_view program) {
    return std::string(program) + " " + AOLAUTOMATION_VERSION_STRING + "\n";
}

}  // namespace AolPrograms
