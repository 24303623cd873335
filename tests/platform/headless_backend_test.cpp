/*
 * Checks the backend that plays a script of input in place of a user. Install parses the script
 * and makes the backend current; after that each poll for a key is one pass, and the script moves
 * on with the passes. The tests therefore count polls and compare the keys, pointer, clock and
 * shift state seen on each. Failed checks and a script that runs out end the whole process, so
 * those cases run in a child process.
 */
#include "platform/headless_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/close_request.h"
#include "tests/support/kit_test.h"
#include "tests/support/temp_dir.h"

namespace {

using ::testing::ExitedWithCode;

// The status a death-test child leaves with when the run is still going after its polls.
constexpr int kStillRunning = 42;

// Collects what the tests need to act as a program's loop. The backend is global, so a later
// Install replaces the script of an earlier one.
class Headless : public KitTest {
protected:
    static void Install(const std::string& text) {
        std::string error;
        std::optional<platform::Script> script = platform::ParseScript(text, error);
        // On a bad script this leaves Install but not the test that called it; the failure is
        // recorded together with the parser's message.
        ASSERT_TRUE(script) << error;
        platform::InstallBackend(std::make_unique<platform::HeadlessBackend>(std::move(*script)));
    }

    // One pass of a program's loop: the key read, as the kit does it at the top of a pass.
    static uint8_t Poll() {
        uint8_t character = 0, scan = 0;
        kit::ReadKeyNoWait(character, scan);
        // Keys without a character, such as the arrows, are reported by their scan code. A pass
        // without a key gives 0.
        return character != 0 ? character : scan;
    }
    static void Polls(int n) {
        for (int i = 0; i < n; ++i) Poll();
    }

    struct Pointer {
        int x, y, buttons;
        bool operator==(const Pointer&) const = default;
    };
    // The poll comes first because it is what moves the script on; the state read after it is the
    // one of that pass.
    static Pointer PollPointer() {
        Poll();
        Pointer p{};
        kit::GetMouseState(p.x, p.y, p.buttons);
        return p;
    }

    std::filesystem::path TempFile(const std::string& name) const { return temp_.File(name); }

private:
    TempDir temp_;
};

// An input command settles for three passes unless told otherwise, so 'a' is followed by three
// zeros. After "settle 1" one zero follows 'b' and one follows Esc, and the settle line itself
// takes no pass.
TEST_F(Headless, EachInputCommandTakesOnePollThenItsSettlePasses) {
    Install("key a\nsettle 1\nkey b\nkey Esc\n");
    std::vector<int> keys;
    for (int i = 0; i < 8; ++i) keys.push_back(Poll());
    EXPECT_EQ(keys, (std::vector<int>{'a', 0, 0, 0, 'b', 0, 27, 0}));
}

// A pass reads the shift-state word before its key, so a key's modifiers go down at the end of
// the pass before it and come up once it is read, as when a user holds them.
TEST_F(Headless, ModifiersAreDownFromThePassBeforeTheirKeyUntilItIsRead) {
    Install("settle 1\nkey Shift+Tab\nkey Ctrl+Alt+Left\nkey x\nkey Shift+A\n");
    std::vector<int> states, keys;
    for (int i = 0; i < 8; ++i) {
        // The state has to be read before the poll, as a program does; read after it, the
        // modifiers would already be up. The first entry shows Shift down before the first poll.
        states.push_back(kit::GetShiftState());
        keys.push_back(Poll());
    }
    using platform::kShiftAlt, platform::kShiftCtrl, platform::kShiftLeft;
    EXPECT_EQ(keys, (std::vector<int>{0x0F, 0, 0x9B, 0, 'x', 0, 'A', 0}));
    EXPECT_EQ(states,
              (std::vector<int>{kShiftLeft, 0, kShiftCtrl | kShiftAlt, 0, 0, 0, kShiftLeft, 0}));
}

TEST_F(Headless, TheClockMovesOnlyWithWaitOneTickEveryTwoPasses) {
    Install("key a\nwait 2\nkey b");
    std::vector<int32_t> ticks;
    uint8_t key = 0;
    for (int i = 0; i < 9; ++i) {
        key = Poll();
        ticks.push_back(kit::GetClockTicks());
    }
    // The key and its settling take four passes at 1000. "wait 2" then takes two passes at 1001
    // and two at 1002, and b is read on the ninth with no settling in between.
    EXPECT_EQ(ticks, (std::vector<int32_t>{1000, 1000, 1000, 1000, 1001, 1001, 1002, 1002, 1002}));
    EXPECT_EQ(key, 'b');
}

TEST_F(Headless, DoubleClickChangesTheButtonEveryOtherPassInOneTick) {
    EnterMode(18);
    ASSERT_EQ(kit::InitMouse(), 2);
    Install("dblclick 30 40");
    std::vector<int> buttons;
    for (int i = 0; i < 11; ++i) buttons.push_back(PollPointer().buttons);
    // The move and its three settle passes come first. The button then goes down at indices 4 and
    // 8 and up at 6 and 10, all within one clock tick, so that a program timing the clicks sees
    // them as close together.
    EXPECT_EQ(buttons, (std::vector<int>{0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(kit::GetClockTicks(), platform::HeadlessBackend::kStartTicks);
    int count = 0, x = 0, y = 0;
    // Asking with 1 and with -1 both gives 2, matching the two times the button went down and the
    // two times it came up.
    kit::GetMouseButtonCount(1, count, x, y);
    EXPECT_EQ(count, 2);
    kit::GetMouseButtonCount(-1, count, x, y);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
}

TEST_F(Headless, DragMovesAtMostEightPixelsAPassWithTheButtonDown) {
    EnterMode(18);
    ASSERT_EQ(kit::InitMouse(), 2);
    Install("drag 10 10 40 20");
    std::vector<Pointer> seen;
    for (int i = 0; i < 16; ++i) seen.push_back(PollPointer());
    // The longer distance is 30, so steps of at most 8 make four passes of 7.5 across and 2.5
    // down, with fractions dropped: 17, 25, 32, 40 and 12, 15, 17, 20. The button goes down four
    // passes before the first step and comes up after three settle passes at the end.
    const std::vector<Pointer> expected{
        {10, 10, 0}, {10, 10, 0}, {10, 10, 0}, {10, 10, 0}, {10, 10, 1}, {10, 10, 1},
        {10, 10, 1}, {10, 10, 1}, {17, 12, 1}, {25, 15, 1}, {32, 17, 1}, {40, 20, 1},
        {40, 20, 1}, {40, 20, 1}, {40, 20, 1}, {40, 20, 0},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(Headless, MovesClampToTheScreenOfTheCurrentMode) {
    Install("move 9999 -5\nmove 2000 2000");
    // The mode is entered after the script is installed, so the limits must be taken when a move
    // runs and not when it is parsed.
    EnterMode(18);
    EXPECT_EQ(PollPointer(), (Pointer{639, 0, 0}));
    EnterMode(27);
    // These are the settle passes of the first move; the second runs on the next poll, when the
    // screen is 1024 by 768.
    Polls(3);
    EXPECT_EQ(PollPointer(), (Pointer{1023, 767, 0}));
}

TEST_F(Headless, TheScriptGoesOnWhileTheProgramWaitsForAKey) {
    EnterMode(18);
    ASSERT_EQ(kit::InitMouse(), 2);
    Install("move 5 5\nexpect-mode 18\nkey x\nmove 7 7");
    // The wait makes passes of its own: the move, its settling and the mode check go by until x
    // arrives. It also takes x, so the keyboard is empty afterwards.
    kit::WaitKey();
    EXPECT_TRUE(platform::TheKeyboard().Empty());
    EXPECT_EQ(PollPointer(), (Pointer{5, 5, 0}));
    Polls(2);
    EXPECT_EQ(PollPointer(), (Pointer{7, 7, 0}));
}

TEST_F(Headless, CloseIsARequestOnItsPassAndEndsAWaitForAKey) {
    Install("settle 1\nclose\nkey a\nclose\nkey b");
    Poll();
    // Taking the request clears it, which is why the same call gives false after 'a' has been
    // read.
    EXPECT_TRUE(platform::TakeCloseRequest());
    EXPECT_EQ(Poll(), 0);
    EXPECT_EQ(Poll(), 'a');
    EXPECT_FALSE(platform::TakeCloseRequest());
    kit::WaitKey();  // ended by the second close, before the key b
    EXPECT_TRUE(platform::TakeCloseRequest());
    EXPECT_EQ(Poll(), 0);
    EXPECT_EQ(Poll(), 'b');
}

TEST_F(Headless, ChecksThatHoldTakeNoPassOfTheirOwn) {
    EnterMode(18);
    kit::SetColour(12);
    kit::PlotPoint(3, 4);
    Install("expect-pixel 3 4 12\nexpect-rgb 3 4 FF5555\nexpect-mode 18\nkey a");
    // The checks and the key share the first pass; a check that used one would give 0 here.
    EXPECT_EQ(Poll(), 'a');
}

TEST_F(Headless, TextChecksAndFilesReadTheTextScreenAsUtf8) {
    kit::SetTextCursor(2, 0);
    kit::WriteText("Hello \xC4");
    const std::filesystem::path file = TempFile("screen.txt");
    Install("expect-text 2 \"lo \xE2\x94\x80\"\ntext " + file.string() + "\nkey a");
    EXPECT_EQ(Poll(), 'a');
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The file holds all 25 rows, each ended by a newline and without trailing blanks: two empty,
    // the greeting, then 22 empty. Byte 0xC4 of the screen becomes the three UTF-8 bytes.
    EXPECT_EQ(text.str(), "\n\nHello \xE2\x94\x80\n" + std::string(22, '\n'));
}

TEST_F(Headless, ShotWritesThePngAtTheShownSize) {
    const std::filesystem::path text = TempFile("text.png"), graphics = TempFile("graphics.png");
    Install("shot " + text.string() + "\nkey a\nshot " + graphics.string() + "\nkey b");
    // The first shot has to be taken before the mode changes. The four polls that follow are three
    // settle passes and the one that takes the second shot and reads b.
    Poll();
    EnterMode(27);
    Polls(4);
    for (const auto& [file, width, height] :
         {std::tuple{text, 640, 400}, std::tuple{graphics, 1024, 768}}) {
        std::ifstream in(file, std::ios::binary);
        // A PNG starts with 8 bytes of signature and 4 of chunk length, so "IHDR" is at 12, the
        // width at 16 and the height at 20, high byte first.
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        ASSERT_TRUE(in) << file;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(head) + 12, 4), "IHDR");
        EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], width);
        EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], height);
    }
}

TEST_F(Headless, FaultsHoldAsSoonAsTheBackendExists) {
    // No poll follows, so the faults cannot depend on the script having reached their lines.
    Install("fault no-mouse\nfault svga\nkey a");
    EXPECT_TRUE(platform::TheFaults().noMouse);
    EXPECT_TRUE(platform::TheFaults().svga);
    EXPECT_FALSE(platform::TheFaults().mode18);
    EXPECT_EQ(kit::InitMouse(), 0);
    EXPECT_EQ(kit::SvgaInit(1), 0);
}

// polls is the number of passes the child makes before it gives up with kStillRunning. The pattern
// is a regular expression, so literal brackets are escaped; an empty one accepts any output.
struct EndCase {
    const char* script;
    int polls;
    int status;
    const char* stderrPattern;
};

TEST_F(Headless, EndsTheRunWithTheScriptsExitStatus) {
    const EndCase cases[] = {
        {"key a", 4, kStillRunning, ""},
        {"key a", 5, platform::kScriptEndedStatus, "script ended while the program"},
        {"key a\nexit\nkey b", 5, 0, ""},
        {"key a\nexpect-mode 18\nexpect-pixel 3 4 7", 5, platform::kCheckFailedStatus,
         "script line 3: expected 7 at \\(3, 4\\), found 12"},
        {"expect-pixel 640 0 7", 1, platform::kCheckFailedStatus,
         "script line 1: expected 7 at \\(640, 0\\), found no such point on the 640 x 480"},
        {"expect-rgb 3 4 000000", 1, platform::kCheckFailedStatus,
         "script line 1: expected 000000 at \\(3, 4\\), found FF5555"},
        {"\nexpect-mode 3", 1, platform::kCheckFailedStatus,
         "script line 2: expected mode 3, found mode 18"},
        {"expect-text 0 \"x\"", 1, platform::kCheckFailedStatus,
         "script line 1: expected text mode for expect-text, found mode 18"},
        {"text out.txt", 1, platform::kCheckFailedStatus,
         "script line 1: expected text mode for text, found mode 18"},
        {"shot /nonexistent/dir/x.png", 1, platform::kCheckFailedStatus,
         "script line 1: shot: /nonexistent/dir/x.png: No such file"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.script);
        // The loop runs inside one test, so the base set-up is repeated by hand for each case.
        // Mode 18 and the point of colour 12 at (3, 4) are what the expected messages report as
        // found.
        KitTest::SetUp();
        EnterMode(18);
        kit::SetColour(12);
        kit::PlotPoint(3, 4);
        Install(c.script);
        // The block runs in a child, so an exit does not end the test program. If the script ends
        // the run first, its status is seen in place of 42.
        EXPECT_EXIT(
            {
                Polls(c.polls);
                std::exit(kStillRunning);
            },
            ExitedWithCode(c.status), c.stderrPattern);
    }
}

TEST_F(Headless, AScriptRunningOutDuringAWaitForAKeyEndsTheRun) {
    Install("pass 2");
    // The script has passes but no key, so the wait can end in no other way than by the script
    // running out.
    EXPECT_EXIT(kit::WaitKey(), ExitedWithCode(platform::kScriptEndedStatus), "script ended");
}

TEST_F(Headless, LoadingRejectsUnreadableFilesAndBadScripts) {
    std::ostringstream err;
    EXPECT_EQ(platform::LoadHeadlessScript("/nonexistent/s.txt", err), nullptr);
    EXPECT_EQ(err.str(), "script /nonexistent/s.txt: cannot be read: No such file or directory\n");

    const std::filesystem::path file = TempFile("bad.script");
    // The temporary stream closes the file at the end of the statement, so the text is on disk
    // before it is loaded.
    std::ofstream(file) << "key a\nbogus\n";
    err.str("");
    EXPECT_EQ(platform::LoadHeadlessScript(file.string(), err), nullptr);
    EXPECT_EQ(err.str(), "script line 2: unknown command \"bogus\"\n");

    std::ofstream(file) << "fault mode18\nkey a\n";
    err.str("");
    EXPECT_NE(platform::LoadHeadlessScript(file.string(), err), nullptr);
    EXPECT_EQ(err.str(), "");
    // Loading alone sets the fault: this backend was not installed and is already gone by now.
    EXPECT_TRUE(platform::TheFaults().mode18);
}

}  // namespace
