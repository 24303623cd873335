#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string err;
};

// Runs the real program on a script in a fresh directory of its own, which is also where its
// screenshots land.
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "chromat_run_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    RunResult RunScript(const std::string& script) {
        std::ofstream(dir_ / "run.script") << script;
        return RunChromat("run.script");
    }

    RunResult RunChromat(const std::string& scriptName) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(dir_.c_str()) != 0) ::_exit(126);
            const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int null = ::open("/dev/null", O_WRONLY);
            if (err < 0 || null < 0) ::_exit(126);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            ::execl(CHROMAT_EXE, "chromat", "--script", scriptName.c_str(), nullptr);
            ::_exit(127);
        }
        RunResult run;
        int wstatus = 0;
        if (pid < 0 || ::waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus)) return run;
        run.status = WEXITSTATUS(wstatus);
        std::ifstream in(dir_ / "stderr.txt");
        std::stringstream text;
        text << in.rdbuf();
        run.err = text.str();
        return run;
    }

    // Width and height from the IHDR chunk, which a PNG must start with.
    std::pair<int, int> PngSize(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        if (!in || std::string(reinterpret_cast<char*>(head) + 12, 4) != "IHDR") return {0, 0};
        auto word = [&](int at) {
            return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
        };
        return {word(16), word(20)};
    }

    fs::path dir_;
};

TEST_F(ScriptRun, ARejectedScriptExitsFiveNamingTheLine) {
    const RunResult run = RunScript("expect-mode 18\n# fine so far\nfly 1 2\nexit\n");
    EXPECT_EQ(run.status, 5);
    EXPECT_NE(run.err.find("script line 3: unknown command \"fly\""), std::string::npos) << run.err;

    const RunResult missing = RunChromat("no-such.script");
    EXPECT_EQ(missing.status, 5);
    EXPECT_NE(missing.err.find("no-such.script"), std::string::npos) << missing.err;
}

TEST_F(ScriptRun, ShotsHaveTheSizeOfTheModeShown) {
    const RunResult run =
        RunScript("expect-mode 18\nshot start.png\nkey F3\nexpect-mode 27\nshot big.png\nexit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PngSize("start.png"), std::make_pair(640, 480));
    EXPECT_EQ(PngSize("big.png"), std::make_pair(1024, 768));
}

TEST_F(ScriptRun, ExitStatusSaysHowTheRunEnded) {
    struct Case {
        const char* script;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"pass 10\n", 3, "script ended while the program was still running"},
        {"key Esc\npass 100\n", 0, ""},
        {"click 100 100\n\nexpect-mode 3\n", 4, "script line 3: expected mode 3, found mode 18"},
        // SVGA cannot start, so F3 leaves the program in mode 18.
        {"key F3\nexpect-mode 18\nexit\nfault svga\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult run = RunScript(c.script);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

}  // namespace
