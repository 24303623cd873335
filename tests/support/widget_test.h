#pragma once

#include "tests/support/button_test.h"
#include "toolkit/core/window.h"

// The same with a top-level window whose background is 0 like the erased screen; every pass
// gives it the event.
class WindowTest : public ButtonTest {
protected:
    WindowTest(int x, int y, int width, int height)
        : x_(x), y_(y), width_(width), height_(height) {}

    void SetUp() final {
        ButtonTest::SetUp();
        top_ = new toolkit::Window(nullptr, x_, y_, width_, height_, nullptr);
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
    int x_, y_, width_, height_;
    toolkit::Window* top_ = nullptr;
};

// The window of the toggle tests: at (100, 50), 400 x 300.
class ToggleTest : public WindowTest {
protected:
    ToggleTest() : WindowTest(100, 50, 400, 300) {}
};
