#include "apps/aolinspect/save_snapshot.h"

#include <cstdio>
#include <fstream>

#include "apps/aolinspect/arguments.h"
#include "apps/aolinspect/capture.h"
#include "apps/aolinspect/report.h"
#include "fakeclient/model/snapshot_json.h"

namespace AolInspect {

std::optional<std::string> SaveSnapshot(const std::string& path, const ProcessNames& processNames) {
    const std::string json = AolAutomation::FakeClient::SnapshotJson(CaptureClient(processNames));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write the snapshot " + path;
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
    out.close();
    if (!out) return "could not write all of the snapshot " + path;
    return std::nullopt;
}

int SaveInspectAndReport(const CommandLine& line, const ProcessNames& processNames) {
    bool saved = true;
    if (line.save) {
        if (const auto error = SaveSnapshot(*line.save, processNames)) {
            std::fprintf(stderr, "aolinspect: %s\n", error->c_str());
            saved = false;
        }
    }
    const int status = WriteReport(line, Inspect(line.inspect, processNames));
    return saved ? status : 1;
}

}  // namespace AolInspect
