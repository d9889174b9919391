#include "apps/aolidle/standard_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace AolIdle {

void StandardOutput::Write(std::string_view text) {
    while (error_ == 0 && !text.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

int StandardOutput::Report() const {
    const std::string message =
        "aolidle: cannot write to standard output: " + std::string(std::strerror(error_)) + "\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, message.data(), message.size());
    return 1;
}

}  // namespace AolIdle
