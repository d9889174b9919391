#pragma once
// fakeclient.exe --snapshot FILE: a client captured by aolinspect --save, played on real windows as a
// static client (fakeclient/model/snapshot_client.h): its windows, lists, texts, menu bar and member
// records as captured; it reacts to nothing else.

#include <string>

namespace AolAutomation::FakeClient {

// Plays the snapshot until its frame is closed; returns the process's exit code: 0, or 2 after saying on
// standard error why the file cannot be played.
int RunSnapshotClient(const std::string& path);

}  // namespace AolAutomation::FakeClient
