#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct RunResult {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    bool timedOut = false;
    std::string out;
    std::string err;
};

enum class ChildEnd { Exited, TimedOut, Lost };

// Waits for the child; one still running after timeout is killed, so a hang fails its test
// instead of stopping the suite.
inline ChildEnd WaitForChild(pid_t pid, int& wstatus, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
        if (done == pid) return ChildEnd::Exited;
        if (done < 0 && errno != EINTR) return ChildEnd::Lost;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &wstatus, 0);
            return ChildEnd::TimedOut;
        }
        ::usleep(2000);
    }
}

// Runs a program of the project with its current directory in dir, where it leaves stdout.txt
// and stderr.txt, and gives back how it ended and what it printed. Its standard input is the
// test's own, or the file named by input (a terminal's device, /dev/null). Its standard output
// goes to output instead when that is given (/dev/full), and out is then empty.
inline RunResult RunProgram(const std::filesystem::path& dir, const char* exe,
                            const std::vector<std::string>& args,
                            std::chrono::seconds timeout = std::chrono::seconds(120),
                            const char* input = nullptr, const char* output = nullptr) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (input) {
            const int in = ::open(input, O_RDWR | O_NOCTTY);
            if (in < 0 || ::dup2(in, STDIN_FILENO) < 0) ::_exit(126);
        }
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        const int out =
            ::open(output != nullptr ? output : "stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) ::_exit(126);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(exe)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(exe, argv.data());
        ::_exit(127);
    }
    RunResult run;
    int wstatus = 0;
    if (pid < 0) return run;
    const ChildEnd end = WaitForChild(pid, wstatus, timeout);
    run.timedOut = end == ChildEnd::TimedOut;
    if (end != ChildEnd::Exited || !WIFEXITED(wstatus)) return run;
    run.status = WEXITSTATUS(wstatus);
    auto text = [&](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    if (output == nullptr) run.out = text("stdout.txt");
    run.err = text("stderr.txt");
    return run;
}
