/*
 * Reads a snapshot file, builds its windows and runs the message loop until the frame closes. Each
 * check comes before the next step relies on its result: a readable file, a frame in it, a frame
 * made, and no window left out. Exit code 2 means the snapshot cannot be played, 1 that the frame
 * could not be made.
 */
#include "platform/win32/windows_sdk.h"

#include "fakeclient/win32/snapshot_standalone.h"

#include <cstdio>
#include <variant>

#include "fakeclient/model/snapshot_client.h"
#include "fakeclient/model/snapshot_json.h"
#include "fakeclient/win32/win32_client_host.h"

namespace AolAutomation::FakeClient {

int RunSnapshotClient(const std::string& path) {
    auto read = ReadSnapshotFile(path);
    if (const std::string* error = std::get_if<std::string>(&read)) {
        std::fprintf(stderr, "fakeclient: %s\n", error->c_str());
        return 2;
    }
    // Refers into read, which must therefore outlive the client built from it.
    const ClientSnapshot& snapshot = std::get<ClientSnapshot>(read);
    if (!snapshot.frame) {
        std::fprintf(stderr, "fakeclient: %s holds no client frame to play\n", path.c_str());
        return 2;
    }
    // Declared before the client, so the host is destroyed after it.
    Win32ClientHost host;
    SnapshotClient client(host, snapshot);
    if (client.Frame() == 0) {
        std::fprintf(stderr, "fakeclient: the client's windows could not be made\n");
        return 1;
    }
    if (client.Unplayed() > 0) {
        // Played short it would show another client than the one captured.
        std::fprintf(stderr, "fakeclient: %s: %zu of its windows could not be made as captured; not played\n",
                     path.c_str(), client.Unplayed());
        return 2;
    }
    std::printf("fakeclient: playing the snapshot %s; it reacts to nothing; close the window to end\n",
                path.c_str());
    // The loop below blocks until the end, so a piped reader would otherwise not see this line
    // until then.
    std::fflush(stdout);

    // Closing the frame ends the program.
    RunUntilFrameCloses(host, client.Frame());
    return 0;
}

}  // namespace AolAutomation::FakeClient
