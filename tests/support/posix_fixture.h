#pragma once
// The Linux desktop layer on a fresh temporary folder, installed as the helpers' platform, and the few
// file calls its tests lay and look with.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/ansi_text.h"
#include "desktop/desktop_backend.h"
#include "platform/posix/posix_desktop_system.h"
#include "support/temp_folder.h"

namespace AolAutomation::Testing {

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void Lay(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names in a folder, dot names too.
inline std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct PosixFixture {
    TempFolder temp;
    Posix::PosixDesktopSystem layer;
    ScopedDesktopSystem installed{layer};
    explicit PosixFixture(std::string searchPath = "/nonexistent")
        : layer(Posix::PosixOptions{temp.Path() + "/settings", std::move(searchPath)}) {}
    std::string Path(const std::string& name) const { return temp.Path() + "/" + name; }
    std::u16string Wide(const std::string& name) const { return FromAnsi(Path(name)); }
};

}  // namespace AolAutomation::Testing
