/*
 * Starts a child process with both of its output streams on one pipe, drains that pipe until end
 * of file or the deadline, then reaps the child and turns its wait status into a result. Reading
 * comes before waiting because a child that fills the pipe blocks until someone reads it.
 * runProcess reports failure through the status, and runChecked turns a nonzero one into an
 * exception.
 */
#include "Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tovik::pack {
namespace {

/// Keeps the end of a program's output: what a failure says is near the end.
constexpr std::size_t keptOutput = 64 * 1024;

} // namespace

ProcessResult runProcess(const std::vector<std::string>& arguments, std::chrono::seconds limit) {
    ProcessResult result;
    if (arguments.empty()) {
        return result;
    }
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies that dup2 makes
    // on 1 and 2 lack the flag and survive.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.output = "no pipe";
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    std::vector<char*> argv;
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The spawn call returns its error number, so the message below uses that and not errno.
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write end must be closed too, or read would never report end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        result.output = fmt::format("{} could not start: {}", arguments[0], std::strerror(spawned));
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool timedOut = false;
    char buffer[8192];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd fd{pipeEnds[0], POLLIN, 0};
        // Waits at most a second at a time, which also keeps the count within int; the loop then
        // checks the deadline again.
        const int ready = ::poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            continue;
        }
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        result.output.append(buffer, static_cast<std::size_t>(got));
        // Cutting only past twice the kept size spares moving the text on every read: at 131073
        // bytes the oldest 65537 go and 65536 stay.
        if (result.output.size() > 2 * keptOutput) {
            result.output.erase(0, result.output.size() - keptOutput);
        }
    }
    ::close(pipeEnds[0]);
    if (timedOut) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut) {
        result.output += fmt::format("\n{} ran past {} s and was stopped", arguments[0], limit.count());
        result.status = -1;
    } else {
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}

std::string runChecked(const std::vector<std::string>& arguments, std::chrono::seconds limit) {
    ProcessResult result = runProcess(arguments, limit);
    if (result.status != 0) {
        std::string tail = result.output;
        if (tail.size() > 600) {
            tail = "..." + tail.substr(tail.size() - 600);
        }
        while (!tail.empty() && (tail.back() == '\n' || tail.back() == ' ')) {
            tail.pop_back();
        }
        throw std::runtime_error(
            fmt::format("{} failed (status {}): {}", arguments.empty() ? "" : arguments[0], result.status, tail));
    }
    // A member of a local is not moved implicitly, so without this the text would be copied.
    return std::move(result.output);
}

} // namespace tovik::pack
