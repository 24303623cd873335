/*
 * Checks scripted runs from the outside: the exit status, the message on standard error and the
 * size of the screenshots. A library with default settings is in place before each test, so
 * start-up succeeds and the script decides how the run ends.
 */
#include "tests/scenario/run_chromat.h"

namespace {

// Scripted runs of the program in a healthy Lodestar directory.
class ScriptRun : public ChromatRun {
protected:
    void SetUp() override {
        ChromatRun::SetUp();
        MakeLodestar();
    }
};

TEST_F(ScriptRun, ARejectedScriptExitsFiveNamingTheLine) {
    const RunResult run = RunScript("expect-mode 18\n# fine so far\nfly 1 2\nexit\n");
    EXPECT_EQ(run.status, 5);
    EXPECT_NE(run.err.find("script line 3: unknown command \"fly\""), std::string::npos) << run.err;

    // A script that does not exist ends with the same status as a rejected one.
    const RunResult missing = RunChromat("no-such.script");
    EXPECT_EQ(missing.status, 5);
    EXPECT_NE(missing.err.find("no-such.script"), std::string::npos) << missing.err;
}

TEST_F(ScriptRun, ShotsHaveTheSizeOfTheModeShown) {
    RunResult run = RunScript("expect-mode 18\nshot start.png\nexit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PngSize("start.png"), std::make_pair(640, 480));
    // Replaces the library from SetUp, whose default settings start in mode 18.
    MakeLodestarInMode(27);
    run = RunScript("expect-mode 27\nshot big.png\nexit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PngSize("big.png"), std::make_pair(1024, 768));
    // The error screen is the text screen, drawn 8 x 16 per cell.
    run = RunScript("fault mode18\nshot text.png\nkey a\n");
    ASSERT_EQ(run.status, 1) << run.err;
    // 80 columns of 8 pixels and 25 rows of 16 give 640 x 400.
    EXPECT_EQ(PngSize("text.png"), std::make_pair(640, 400));
}

TEST_F(ScriptRun, ExitStatusSaysHowTheRunEnded) {
    struct Case {
        const char* script;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {"pass 10\n", 3, "script ended while the program was still running"},
        {"close\npass 100\n", 0, ""},
        {"click 100 100\n\nexpect-mode 3\n", 4, "script line 3: expected mode 3, found mode 18"},
        {"fault no-mouse\nclick 5 5\nexpect-mode 18\nexit\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult run = RunScript(c.script);
        EXPECT_EQ(run.status, c.status);
        // An empty expected text is found in any output, so those cases check the status alone.
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

}  // namespace
