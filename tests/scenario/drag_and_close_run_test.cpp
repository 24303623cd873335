#include <string>

#include "tests/scenario/run_chromat.h"

namespace {

// The editor's title bar is dragged from (300, 57) on 640 x 480; a shot of the run that
// interrupts the drag must equal the shot of the run that first drags to the same place and
// then acts. Default, before a close, makes the scheme changed, so closing asks.
class DragAndCloseRun : public ChromatRun {
protected:
    void SetUp() override {
        ChromatRun::SetUp();
        MakeLodestarInMode(25);
    }

    // The same screen; the shots are PNG files written the same way.
    void ExpectSameShot(const std::string& reference, const std::string& script) {
        RunResult run = RunScript(reference + "shot expected.png\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        run = RunScript(script + "shot found.png\nexit\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string expected = ReadFile("expected.png");
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(ReadFile("found.png") == expected) << "the screens differ";
    }
};

constexpr const char* kDragStart = "move 300 57\ndown\nmove 320 77\nmove 340 97\n";
constexpr const char* kDragEnd = "move 380 137\nup\n";

TEST_F(DragAndCloseRun, AKeyDuringADragEndsItWhereThePointerIs) {
    for (const char* key : {"key Alt+E\n", "key Alt+D\n"}) {
        SCOPED_TRACE(key);
        ExpectSameShot(std::string("drag 300 57 340 97\n") + key,
                       std::string(kDragStart) + key + kDragEnd);
    }
}

TEST_F(DragAndCloseRun, ACloseDuringADragAsksOnceTheDragHasEnded) {
    ExpectSameShot("key Alt+D\ndrag 300 57 380 137\nclose\n",
                   std::string("key Alt+D\n") + kDragStart + "close\n" + kDragEnd);
}

// Esc closes the help window, whose title bar runs through (250, 58), in the middle of its drag.
TEST_F(DragAndCloseRun, AWindowClosedDuringItsDragLeavesNoOutline) {
    ExpectSameShot("key Alt+H\nkey Esc\n",
                   "key Alt+H\nmove 250 58\ndown\nmove 290 98\nkey Esc\nmove 300 120\nup\n");
}

TEST_F(DragAndCloseRun, ASecondCloseWhileTheQuestionIsUpIsAnsweredByIt) {
    // Esc is the question's Cancel: the editor goes on as before.
    ExpectSameShot("key Alt+D\n", "key Alt+D\nclose\nclose\nkey Esc\n");
}

}  // namespace
