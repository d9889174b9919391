#pragma once
// Standard output and standard error as the program's text sinks, each write out at once.

#include <cstdio>

#include "apps/aolctl/session.h"

namespace AolCtl {

class FileSink final : public TextSink {
  public:
    explicit FileSink(std::FILE* file) : file_(file) {}
    // After a failed write nothing more is written: output nobody reads is a reason to stop.
    bool Write(std::string_view utf8) override {
        if (failed_) return false;
        failed_ = std::fwrite(utf8.data(), 1, utf8.size(), file_) != utf8.size() || std::fflush(file_) != 0;
        return !failed_;
    }

  private:
    std::FILE* file_;
    bool failed_ = false;
};

}  // namespace AolCtl
