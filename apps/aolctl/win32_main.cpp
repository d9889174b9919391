// aolctl against the real client on the real window system: the arguments taken as UTF-16 from the
// command line, the output as UTF-8 (UTF-16 to a console).

#include "platform/win32/windows_sdk.h"

#include <optional>
#include <string>
#include <vector>

#include "apps/aolctl/command_line.h"
#include "apps/aolctl/program.h"
#include "apps/aolctl/routine_table.h"
#include "client/backend.h"
#include "client/tracing_window_system.h"
#include "client/utf8_text.h"
#include "desktop/desktop_backend.h"
#include "platform/win32/win32_desktop_system.h"
#include "platform/win32/win32_window_system.h"

namespace {

using namespace AolAutomation;

// The argument as UTF-8; nothing when it is not valid UTF-16 (a lone surrogate).
std::optional<std::string> Utf8(const wchar_t* text) {
    const std::wstring wide(text);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const wchar_t c = wide[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] <= 0xDFFF)
            ++i;
        else if (c >= 0xD800 && c <= 0xDFFF)
            return std::nullopt;
    }
    return ToUtf8(std::u16string(wide.begin(), wide.end()));
}

// Standard output or error: a console gets the text as UTF-16, which it shows as well as its font can;
// anything else (a pipe, a file) gets the UTF-8 bytes, as aolinspect.exe writes them.
class StandardSink final : public AolCtl::TextSink {
  public:
    explicit StandardSink(DWORD which) : handle_(::GetStdHandle(which)) {}
    bool Write(std::string_view utf8) override {
        if (failed_) return false;
        DWORD mode = 0, written = 0;
        if (::GetConsoleMode(handle_, &mode) != FALSE) {
            const std::u16string text = FromUtf8(utf8);
            const std::wstring wide(text.begin(), text.end());
            failed_ = ::WriteConsoleW(handle_, wide.data(), static_cast<DWORD>(wide.size()), &written,
                                      nullptr) == FALSE ||
                      written != wide.size();
            return !failed_;
        }
        failed_ =
            ::WriteFile(handle_, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr) == FALSE ||
            written != utf8.size();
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

// The line's calls against the real window system.
int Run(const AolCtl::CommandLine& line, AolCtl::TextSink& out, AolCtl::TextSink& err) {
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
    // The trace streams to its sink; a long run keeps none of it.
    tracer.SetKept(0);
    tracer.SetSink([&err](const std::string& call) { err.Write("[trace] " + call + "\n"); });
    std::optional<ScopedWindowSystem> tracing;
    if (line.trace) tracing.emplace(tracer);

    RealHost host(windows);
    AolCtl::Session session(AolCtl::Routines(), line.session, host, out, err);
    return AolCtl::RunCalls(session, line, out, err);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    StandardSink out(STD_OUTPUT_HANDLE), err(STD_ERROR_HANDLE);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::optional<std::string> arg = Utf8(argv[i]);
        if (!arg) {
            err.Write(AolCtl::UsageError("argument " + std::to_string(i) + " is not valid UTF-16"));
            return AolCtl::kExitUsage;
        }
        args.push_back(std::move(*arg));
    }
    return AolCtl::RunProgram(args, false, out, err,
                              [&](const AolCtl::CommandLine& line) { return Run(line, out, err); });
}
