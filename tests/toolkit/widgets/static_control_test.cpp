/*
 * Shows that a StaticControl is inert inside a window: it consumes neither keys nor a mouse press,
 * and focus passes over it. One test feeds the shared event record and reads it back after the
 * label and then the window have handled it; the other moves focus between two probes with a label
 * in the middle.
 */
#include "toolkit/widgets/static_control.h"

#include "tests/support/toolkit_test.h"

namespace {

using toolkit::Control;
using toolkit::Window;

class Label : public toolkit::StaticControl {
public:
    using StaticControl::StaticControl;
    void Draw() override {}
};

using StaticControlTest = ToolkitTest;

TEST_F(StaticControlTest, IgnoresEveryEventEvenItsOwnHotKey) {
    Window window(nullptr, 0, 0, 200, 100, nullptr);
    auto* label = new Label(&window, 10, 10, 40, 10, "\x7fS");
    EXPECT_EQ(label->disabled, 1);
    window.Show();
    const struct {
        const char* name;
        uint8_t character, scan;
        uint16_t mouseState;
    } events[] = {
        {"its letter", 's', 0, toolkit::kMouseIdle},
        {"Alt and its letter", 0, 0x1F, toolkit::kMouseIdle},
        {"a press on it", 0, 0, toolkit::kMouseLeftDown},
    };
    // The label covers x 10 to 49 and y 10 to 19, so the pointer at 15, 15 is on it. A queued key
    // must still be ready after both handlers ran.
    for (const auto& e : events) {
        SCOPED_TRACE(e.name);
        toolkit::ResetEventPump();
        if (e.character != 0 || e.scan != 0) PendingKey(e.character, e.scan);
        Record().mouseState = e.mouseState;
        Record().mouseX = 15;
        Record().mouseY = 15;
        label->HandleEvent();
        window.HandleEvent();
        EXPECT_EQ(Record().code, toolkit::kCodeNone);
        EXPECT_EQ(Record().keyReady, e.character != 0 || e.scan != 0 ? 1 : 0);
        EXPECT_EQ(label->focusState, 0);
    }
}

TEST_F(StaticControlTest, TabTraversalNeverStopsOnIt) {
    Window window(nullptr, 0, 0, 200, 100, nullptr);
    Control* a = new Probe(&window, "a");
    new Label(&window, 0, 0, 10, 10, nullptr);
    Control* b = new Probe(&window, "b");
    a->SetFocusStateQuietly(1);
    // From a the walk skips the label to b, then wraps to a; going back from a wraps to b.
    window.FocusNextEnabled();
    EXPECT_EQ(window.GetFocusChild(), b);
    window.FocusNextEnabled();
    EXPECT_EQ(window.GetFocusChild(), a);
    window.FocusPrevEnabled();
    EXPECT_EQ(window.GetFocusChild(), b);
}

}  // namespace
