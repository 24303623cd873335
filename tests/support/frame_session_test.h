#pragma once

#include <cstdint>
#include <memory>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "tests/support/frame_fixtures.h"
#include "toolkit/core/frame_window.h"

// Scan codes of the keys the toolkit tests press.
namespace scan {
constexpr uint8_t kEsc = 0x01;
constexpr uint8_t kBackspace = 0x0E;
constexpr uint8_t kTab = 0x0F;
constexpr uint8_t kEnter = 0x1C;
constexpr uint8_t kSpace = 0x39;
constexpr uint8_t kHome = 0x47;
constexpr uint8_t kUp = 0x48;
constexpr uint8_t kPgUp = 0x49;
constexpr uint8_t kLeft = 0x4B;
constexpr uint8_t kRight = 0x4D;
constexpr uint8_t kEnd = 0x4F;
constexpr uint8_t kDown = 0x50;
constexpr uint8_t kPgDn = 0x51;
constexpr uint8_t kAltDown = 0xA0;
}  // namespace scan

// A session test whose controls live in one frame window, driven as the application's loop
// drives it: a pass polls the input and gives the frame its event.
class FrameSessionTest : public SessionTest {
protected:
    void TearDown() override {
        frame.reset();
        SessionTest::TearDown();
    }

    void Pass() {
        toolkit::PollInput();
        frame->HandleEvent();
    }
    void Key(uint8_t scanCode, uint8_t character = 0) {
        platform::TheKeyboard().Push({scanCode, character});
        Pass();
    }
    // Press and release at (x, y), a pass each; `ticks` later than the last click.
    void Click(int x, int y, int ticks = 10) {
        auto& backend = static_cast<platform::IdleBackend&>(platform::TheBackend());
        backend.SetTicks(backend.ClockTicks() + ticks);
        platform::TheMouse().MoveTo(x, y);
        platform::TheMouse().SetButton(platform::MouseDriver::kLeft, true);
        Pass();
        platform::TheMouse().SetButton(platform::MouseDriver::kLeft, false);
        Pass();
    }

    std::unique_ptr<toolkit::FrameWindow> frame;
};
