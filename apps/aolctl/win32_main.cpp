// aolctl against the real client on the real window system: the arguments taken as UTF-16 from the
// command line, the output in the console's own encoding.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "apps/aolctl/command_line.h"
#include "apps/aolctl/reference.h"
#include "apps/aolctl/routine_table.h"
#include "apps/program_version.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "client/utf8_text.h"
#include "desktop/desktop_backend.h"
#include "platform/win32/win32_desktop_system.h"
#include "platform/win32/win32_window_system.h"

namespace {

using namespace AolAutomation;

std::string Utf8(const wchar_t* text) {
    const std::wstring wide(text);
    return ToUtf8(std::u16string(wide.begin(), wide.end()));
}

// Standard output or error: a console gets the text as UTF-16, anything else (a pipe, a file) in the
// console's code page, or the system's when there is no console.
class StandardSink final : public AolCtl::TextSink {
  public:
    explicit StandardSink(DWORD which) : handle_(::GetStdHandle(which)) {}
    bool Write(std::string_view utf8) override {
        if (failed_) return false;
        const std::u16string text = FromUtf8(utf8);
        const std::wstring wide(text.begin(), text.end());
        DWORD mode = 0, written = 0;
        if (::GetConsoleMode(handle_, &mode) != FALSE) {
            failed_ = ::WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()), &written,
                                      nullptr) == FALSE ||
                      written != wide.size();
            return !failed_;
        }
        UINT codePage = ::GetConsoleOutputCP();
        if (codePage == 0) codePage = ::GetACP();
        std::string bytes;
        if (!wide.empty()) {
            const int size = ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                                   nullptr, 0, nullptr, nullptr);
            bytes.resize(static_cast<std::size_t>(size > 0 ? size : 0));
            ::WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), size,
                                  nullptr, nullptr);
        }
        failed_ = ::WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ==
                      FALSE ||
                  written != bytes.size();
        return !failed_;
    }

  private:
    HANDLE handle_;
    bool failed_ = false;
};

class RealHost final : public AolCtl::CallHost {
  public:
    explicit RealHost(WindowSystem& windows) : windows_(windows) {}
    double SteadySeconds() override { return windows_.SteadySeconds(); }
    // Sleeps until a message comes, delivers it, until the time is up.
    void Wait(double seconds) override {
        const double end = windows_.SteadySeconds() + seconds;
        for (double left = seconds; left > 0; left = end - windows_.SteadySeconds()) {
            windows_.WaitForMessage(left);
            windows_.DeliverPendingMessages();
        }
    }

  private:
    WindowSystem& windows_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    StandardSink out(STD_OUTPUT_HANDLE), err(STD_ERROR_HANDLE);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf8(argv[i]));
    if (!args.empty() && AolPrograms::IsVersionOption(args[0]))
        return out.Write(AolPrograms::VersionLine("aolctl")) ? AolCtl::kExitRan : AolCtl::kExitEmpty;
    const AolCtl::CommandLine line = AolCtl::ParseCommandLine(args, false);
    if (!line.error.empty()) {
        err.Write("aolctl: " + line.error + "\n" + AolCtl::UsageText(false));
        return AolCtl::kExitUsage;
    }
    std::optional<std::string> text;
    if (line.mode == AolCtl::CommandLine::Mode::Help) text = AolCtl::UsageText(false);
    if (line.mode == AolCtl::CommandLine::Mode::List) text = AolCtl::ListText(AolCtl::Routines());
    if (line.mode == AolCtl::CommandLine::Mode::Markdown) text = AolCtl::MarkdownText(AolCtl::Routines());
    if (text) {
        if (out.Write(*text)) return AolCtl::kExitRan;
        err.Write("aolctl: could not write the output\n");
        return AolCtl::kExitEmpty;
    }

    Win32::Win32WindowSystem windows;
    if (!windows.Complete()) {
        err.Write("aolctl: the window system's functions were not all found\n");
        return 1;
    }
    ScopedWindowSystem guard(windows);
    Win32::Win32DesktopSystem files;
    ScopedDesktopSystem filesGuard(files);
    TracingWindowSystem tracer(windows);
    tracer.SetRecordClockAndDelivery(false);
    tracer.SetSink([&err](const std::string& call) { err.Write("[trace] " + call + "\n"); });
    std::optional<ScopedWindowSystem> tracing;
    if (line.trace) tracing.emplace(tracer);

    RealHost host(windows);
    AolCtl::Session session(AolCtl::Routines(), line.session, host, out, err);
    if (line.mode != AolCtl::CommandLine::Mode::Script) return session.RunCommand(line.words);
    if (line.script == "-") return session.RunScript(std::cin);
    const std::u8string name(line.script.begin(), line.script.end());
    std::ifstream script(std::filesystem::path(name), std::ios::binary);
    if (!script) {
        err.Write("aolctl: cannot read the script " + line.script + "\n");
        return AolCtl::kExitUsage;
    }
    return session.RunScript(script);
}
