#pragma once
// The Linux desktop layer on a fresh temporary folder, installed as the helpers' platform, and the few
// file calls its tests lay and look with.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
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

// Two settings writers at once, each a process of its own: the one named A writes keys A0, A1, ... and
// the one named B keys B0, B1, ..., `keys` each into section "S" of the file at its path, through the Linux
// layer with settings in `settingsFolder`, as `user` (and its group of the same number) unless 0. True when
// both ended having written every key.
inline bool WriteKeysSideBySide(const std::string& settingsFolder,
                                const std::pair<std::string, std::string>& paths, int keys, uid_t user = 0) {
    std::vector<pid_t> writers;
    for (const char* writer : {"A", "B"}) {
        const std::string& path = writer[0] == 'A' ? paths.first : paths.second;
        const pid_t child = ::fork();
        if (child == 0) {
            if (user != 0 && (::setgid(user) != 0 || ::setuid(user) != 0)) ::_exit(2);
            Posix::PosixDesktopSystem layer(Posix::PosixOptions{settingsFolder, "/nonexistent"});
            bool all = true;
            for (int k = 0; k < keys; ++k)
                all = layer.WriteProfileValue("S", writer + std::to_string(k), "v", path) && all;
            ::_exit(all ? 0 : 1);
        }
        writers.push_back(child);
    }
    bool all = true;
    for (const pid_t child : writers) {
        int status = 0;
        all = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
              WEXITSTATUS(status) == 0 && all;
    }
    return all;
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
