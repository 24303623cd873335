#include "platform/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/close_request.h"
#include "platform/faults.h"
#include "platform/keyboard.h"
#include "platform/kit.h"
#include "platform/mouse_driver.h"
#include "platform/screen.h"

namespace platform {
namespace {

// The real backend on SDL's dummy video driver: no display, but the same event path.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        std::unique_ptr<Backend> backend = MakeSdlBackend({.scale = 1}, &error);
        ASSERT_NE(backend, nullptr) << error;
        InstallBackend(std::move(backend));
    }
    void TearDown() override {
        InstallBackend(nullptr);
        Reset();
    }
    static void Reset() {
        InstallBackend(nullptr);
        ResetFaults();
        ResetScreen();
        ResetKeyboard();
        ResetMouse();
    }

    static void PushKeyDown(SDL_Scancode code, SDL_Keycode sym) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        event.key.keysym.sym = sym;
        SDL_PushEvent(&event);
    }
    static void PushText(const char* text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        SDL_PushEvent(&event);
    }
    static void PushButton(uint8_t button, bool down, int x, int y) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    static BiosKey ReadKey() {
        uint8_t ch = 0, scan = 0;
        kit::ReadKeyNoWait(ch, scan);
        return {scan, ch};
    }
};

TEST_F(SdlBackendTest, KeyEventsReachTheBiosBufferInOrder) {
    PushKeyDown(SDL_SCANCODE_F1, SDLK_F1);
    PushKeyDown(SDL_SCANCODE_A, 'a');
    PushText("a");
    EXPECT_EQ(ReadKey(), (BiosKey{0x3B, 0}));
    EXPECT_EQ(ReadKey(), (BiosKey{0, 'a'}));  // the kit reports ordinary keys with scan 0
    // An idle poll sleeps until an event comes, or the next tick while the program reads the
    // clock, as it does here; without the read this poll would wait for input.
    kit::GetClockTicks();
    EXPECT_EQ(ReadKey(), (BiosKey{0, 0}));
}

TEST_F(SdlBackendTest, ClosingTheWindowIsARequestAndEndsAWaitForAKey) {
    platform::TakeCloseRequest();
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    EXPECT_EQ(ReadKey(), (BiosKey{0, 0}));  // not a keystroke of its own
    EXPECT_TRUE(platform::CloseRequested());
    kit::WaitKey();  // would hang if the request did not end it
    EXPECT_TRUE(platform::TakeCloseRequest());
    EXPECT_FALSE(platform::TakeCloseRequest());
}

TEST_F(SdlBackendTest, MouseIsClampedToTheNewModeAndCountsAClickBetweenPolls) {
    ASSERT_EQ(kit::SvgaInit(1), 1);
    kit::SetVideoMode(27);
    ASSERT_EQ(kit::InitMouse(), 2);
    PushButton(SDL_BUTTON_LEFT, true, 2000, 5);
    PushButton(SDL_BUTTON_LEFT, false, 2000, 5);
    PushButton(SDL_BUTTON_MIDDLE, true, 10, 10);
    ReadKey();
    int count = 0, x = 0, y = 0, buttons = 0;
    kit::GetMouseButtonCount(1, count, x, y);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(x, 1023);
    EXPECT_EQ(y, 5);
    kit::GetMouseState(x, y, buttons);
    EXPECT_EQ(buttons, 0);
}

TEST_F(SdlBackendTest, ClockCountsBiosTicksSinceLocalMidnight) {
    const int32_t ticks = kit::GetClockTicks();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const double seconds = (local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec;
    EXPECT_NEAR(ticks / 18.2065, seconds, 1.5);
}

}  // namespace
}  // namespace platform
