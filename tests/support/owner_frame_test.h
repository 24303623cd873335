#pragma once

#include <memory>

#include "tests/support/button_test.h"
#include "toolkit/core/frame_window.h"

// The same with a shown full-screen frame window "Main" that owns the frames a test opens;
// every pass gives it the event, and it serves its open owned frames.
class OwnerFrameTest : public ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        owner_ = std::make_unique<toolkit::FrameWindow>(nullptr, 0, 0, 640, 480, "Main", 0);
        owner_->Show();
    }
    void TearDown() override {
        owner_.reset();
        ButtonTest::TearDown();
    }

    void Dispatch() override { owner_->HandleEvent(); }

    std::unique_ptr<toolkit::FrameWindow> owner_;
};
