/*
 * Runs this same executable as a child and collects a fixed-size binary reply over a pipe. A reply
 * cut short becomes an exception that tells death by a signal from an ordinary end.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace tovik::bench {

void runChild(const std::vector<std::string>& options, void* reply, std::size_t size, const std::string& what) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("no pipe for " + what);
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("no process for " + what);
    }
    if (child == 0) {
        close(pipeEnds[0]);
        std::vector<std::string> words{"tovik_bench"};
        words.insert(words.end(), options.begin(), options.end());
        // The write end stays open across execv, so its number, passed as the last argument, is
        // all the child needs to answer.
        words.push_back(std::to_string(pipeEnds[1]));
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv fails; _exit avoids running the parent's exit handlers in the
        // copy.
        _exit(127);
    }
    // While the parent held a write end, read would never report the end of the pipe, and a child
    // that died early would leave it waiting forever.
    close(pipeEnds[1]);
    std::size_t got = 0;
    // One read may return only part of the reply, so the pieces are appended until size bytes are
    // in.
    while (got < size) {
        const ssize_t n = read(pipeEnds[0], static_cast<char*>(reply) + got, size - got);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got != size) {
        throw std::runtime_error(WIFSIGNALED(status) ? what + " died of signal " + std::to_string(WTERMSIG(status))
                                                     : what + " ended without a result");
    }
}

} // namespace tovik::bench
