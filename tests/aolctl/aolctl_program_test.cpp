// aolctl itself, run as a program against the simulated client: every row of the shared table, its
// standard output, the client's doings (--show-client), standard error and exit status.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aolctl/aolctl_cases.h"
#include "apps/aolctl/routine.h"  // with the program's tests, which know where the program is

extern char** environ;

namespace AolAutomation::Testing {
namespace {

struct Ran {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs the program with `args`, `input` on its standard input; with `closedOutput` its standard output is
// a pipe whose reading end is closed. Gives up, ending the program, after 60 seconds.
Ran RunProgram(const std::vector<std::string>& args, const std::string& input, bool closedOutput) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
    if (closedOutput) close(out[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (const int fd : {in[0], in[1], out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    if (!closedOutput) posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words = {AOLCTL_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, AOLCTL_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    Ran ran;
    if (spawned != 0) return ran;
    // Scripts are small: the whole input fits the pipe, so writing it first cannot block.
    if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) ADD_FAILURE();
    close(in[1]);
    std::vector<pollfd> open = {{err[0], POLLIN, 0}};
    if (!closedOutput) open.push_back({out[0], POLLIN, 0});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!open.empty() && std::chrono::steady_clock::now() < deadline) {
        if (poll(open.data(), open.size(), 1000) <= 0) continue;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].revents == 0) continue;
            char chunk[4096];
            const ssize_t n = read(open[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                (open[i].fd == err[0] ? ran.err : ran.out).append(chunk, static_cast<std::size_t>(n));
            } else {
                close(open[i].fd);
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    if (!open.empty()) {
        ADD_FAILURE() << "the program did not end within 60 seconds";
        kill(pid, SIGKILL);
        for (const pollfd& p : open)
            close(p.fd);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ran;
}

class AolctlProgramTest : public ::testing::TestWithParam<AolctlCase> {};

TEST_P(AolctlProgramTest, PrintsWhatTheRowSays) {
    const AolctlCase& row = GetParam();
    std::vector<std::string> args = row.state;
    // In JSON the client's lines would be part of each object; the rows give those without them.
    const bool json = std::find(row.args.begin(), row.args.end(), "--json") != row.args.end();
    if (!json) args.push_back("--show-client");
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("aolctl_" + std::to_string(getpid()) + "_script.txt");
    for (const std::string& arg : row.args)
        args.push_back(arg == kScriptFile ? script.string() : arg);
    std::ofstream(script, std::ios::binary) << row.script;

    const Ran ran = RunProgram(args, row.stdinScript ? row.script : "", row.closedOutput);
    std::filesystem::remove(script);

    std::string out;
    std::vector<std::string> client;
    std::istringstream lines(ran.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[client] ", 0) == 0)
            client.push_back(line.substr(9));
        else
            out += line + "\n";
    }
    EXPECT_EQ(out, row.out);
    EXPECT_EQ(client, row.client);
    EXPECT_EQ(ran.err, row.err);
    EXPECT_EQ(ran.status, row.status);
}

INSTANTIATE_TEST_SUITE_P(Rows, AolctlProgramTest, ::testing::ValuesIn(AolctlCases()),
                         [](const ::testing::TestParamInfo<AolctlCase>& row) { return row.param.name; });

}  // namespace
}  // namespace AolAutomation::Testing
