#pragma once

#include "tests/support/button_test.h"
#include "toolkit/core/window.h"

// The same with a shown top-level window at (100, 50) whose background is 0 like the erased
// screen; every pass gives it the event.
class ToggleTest : public ButtonTest {
protected:
    void SetUp() final {
        ButtonTest::SetUp();
        top_ = new toolkit::Window(nullptr, 100, 50, 400, 300, nullptr);
        SetUpControls();
    }
    void TearDown() final {
        delete top_;
        ButtonTest::TearDown();
    }
    // The fixture's own controls, in the window.
    virtual void SetUpControls() {}

    toolkit::Window& Top() { return *top_; }

    void Dispatch() override { top_->HandleEvent(); }

private:
    toolkit::Window* top_ = nullptr;
};
