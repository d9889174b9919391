#pragma once
// Standard output written a line at a time, each line out at once, and a write that fails remembered:
// output nobody can read (a full disk, a closed pipe) is a reason to end, not to carry on silently.

#include <string_view>

namespace AolIdle {

class StandardOutput {
  public:
    // Writes all of `text` now; after a failure it writes nothing more.
    void Write(std::string_view text);
    bool Failed() const { return error_ != 0; }
    // Says on standard error why output failed; returns the exit code for it.
    int Report() const;

  private:
    int error_ = 0;
};

}  // namespace AolIdle
