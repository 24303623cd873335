#pragma once

#include <memory>

#include "tests/support/frame_fixtures.h"
#include "toolkit/core/frame_window.h"

// A session test whose controls live in one frame window, driven as the application's loop
// drives it: a pass polls the input and gives the frame its event.
class FrameSessionTest : public SessionTest {
protected:
    void TearDown() override {
        frame.reset();
        SessionTest::TearDown();
    }

    void Dispatch() override { frame->HandleEvent(); }

    std::unique_ptr<toolkit::FrameWindow> frame;
};
