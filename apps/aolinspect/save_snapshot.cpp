#include "apps/aolinspect/save_snapshot.h"

#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/capture.h"
#include "apps/aolinspect/report.h"
#include "apps/aolinspect/window_tree.h"
#include "fakeclient/model/snapshot_json.h"

namespace AolInspect {

namespace {

std::optional<std::string> WriteSnapshot(const std::string& path,
                                         const AolAutomation::FakeClient::ClientSnapshot& snapshot) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write the snapshot " + path;
    AolAutomation::FakeClient::WriteSnapshotJson(snapshot, out);
    out.close();
    if (!out) return "could not write all of the snapshot " + path;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveSnapshot(const std::string& path, const ProcessNames& processNames) {
    return WriteSnapshot(path, CaptureClient(processNames));
}

int SaveInspectAndReport(const CommandLine& line, const ProcessNames& processNames) {
    if (!line.save) return WriteReport(line, Inspect(line.inspect, processNames));
    // One walk for both: the tree shown is the tree saved, so a window that goes away meanwhile is left
    // out of both.
    ClientCapture capture = CaptureClientTree(processNames);
    const auto error = WriteSnapshot(*line.save, capture.snapshot);
    if (error) std::fprintf(stderr, "aolinspect: %s\n", error->c_str());
    // The snapshot's texts move into the tree, and what is left of it goes before the report is made.
    const std::vector<TreeWindow> tree = TreeOfSnapshot(std::move(capture.snapshot));
    int status = WriteReport(line, InspectTree(line.inspect, tree));
    if (capture.budget.cut) {
        std::fprintf(
            stderr,
            "aolinspect: the client's texts come to more than %zu bytes; those past them are saved and "
            "shown empty\n",
            kMostTextBytes);
    }
    if (capture.changed) {
        std::fprintf(stderr,
                     "aolinspect: the client changed during the capture: the windows that went away are left "
                     "out of the snapshot and of the tree shown%s\n",
                     line.acceptChanges ? "" : " (--accept-changes takes such a capture)");
        if (!line.acceptChanges) status = 1;
    }
    return error ? 1 : status;
}

}  // namespace AolInspect
