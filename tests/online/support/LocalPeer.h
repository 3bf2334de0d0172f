/*
 * Starts the local services program as a child process and stops it when the object goes. The
 * constructor waits for the child's first output line, which is its base address, and then reads
 * the settings file from the data folder. After that, tests use `base` and `setting` to reach the
 * peer, and `file` or `requests` to see what it has written.
 */
#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tovik::testing {

/// The local services peer, run as a program of its own for one test, keeping its data in `dir`.
class LocalPeer {
public:
    /// `mode`, `stallMs` and `modePath` as the peer's options; `more` are further options, given as they stand.
    explicit LocalPeer(const std::filesystem::path& dir, const std::string& mode = "normal", int stallMs = 35000,
                       const std::string& modePath = "/", const std::vector<std::string>& more = {})
        : dir_(dir) {
        // Clears what an earlier run left, so that old settings or logs are not taken for this
        // peer's.
        std::filesystem::remove_all(dir_);
        int out[2];
        if (::pipe(out) != 0) {
            throw std::runtime_error("no pipe for the local services");
        }
        const std::string stall = std::to_string(stallMs);
        // The pipe has to exist before the fork, so that both processes hold its ends. The child
        // makes the write end its standard output and becomes the peer; the parent reads from the
        // other.
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<const char*> args{TOVIK_LOCAL_SERVICES, "--data",     dir_.c_str(),  "--mode",
                                          mode.c_str(),         "--stall-ms", stall.c_str(), "--mode-path",
                                          modePath.c_str()};
            for (const std::string& option : more) {
                args.push_back(option.c_str());
            }
            // `execv` finds the end of the arguments by this null pointer. The others point into
            // strings that stay alive until the call.
            args.push_back(nullptr);
            ::execv(TOVIK_LOCAL_SERVICES, const_cast<char* const*>(args.data()));
            ::_exit(127);
        }
        ::close(out[1]);
        pipe_ = ::fdopen(out[0], "r");
        char line[256] = {};
        // Blocks until the peer prints a line. The parent has closed its own write end by now, so
        // a child that exits without printing ends the read and leads to the exception instead of
        // a hang.
        if (pid_ < 0 || pipe_ == nullptr || std::fgets(line, sizeof line, pipe_) == nullptr) {
            throw std::runtime_error("the local services did not start");
        }
        base_ = line;
        // Strips the line end, whether "\n" or "\r\n", so that paths can be appended to the
        // address.
        while (!base_.empty() && (base_.back() == '\n' || base_.back() == '\r')) {
            base_.pop_back();
        }
        std::ifstream file(dir_ / "settings");
        for (std::string entry; std::getline(file, entry);) {
            // Splits at the first '=', so "a=b=c" gives the key "a" and the value "b=c". A line
            // without one becomes both key and value, because `npos + 1` wraps to 0.
            const auto equals = entry.find('=');
            settings_[entry.substr(0, equals)] = entry.substr(equals + 1);
        }
    }
    ~LocalPeer() {
        // Waiting after the signal reaps the child and makes sure it has gone before its folder is
        // used again. The pipe is closed last, so a peer that still prints while stopping has a
        // reader.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (pipe_ != nullptr) {
            std::fclose(pipe_);
        }
    }
    // A copy would stop the same process and close the same pipe a second time.
    LocalPeer(const LocalPeer&) = delete;
    LocalPeer& operator=(const LocalPeer&) = delete;

    [[nodiscard]] const std::string& base() const { return base_; }
    [[nodiscard]] const std::filesystem::path& directory() const { return dir_; }
    // An unknown key gives an empty string, the same as a key with an empty value.
    [[nodiscard]] std::string setting(const std::string& key) const {
        const auto found = settings_.find(key);
        return found == settings_.end() ? std::string() : found->second;
    }
    /// A file that the peer wrote into its folder, such as "requests.log".
    [[nodiscard]] std::string file(const std::string& name) const {
        // Opened anew on each call, so it shows what has reached the file so far; a file that does
        // not exist reads as empty.
        std::ifstream log(dir_ / name);
        return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    }
    [[nodiscard]] std::string requests() const {
        std::ifstream log(dir_ / "requests.log");
        return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    }

private:
    pid_t pid_ = -1;
    std::filesystem::path dir_;
    FILE* pipe_ = nullptr;
    std::string base_;
    std::map<std::string, std::string> settings_;
};

} // namespace tovik::testing
