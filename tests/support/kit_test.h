/*
 * Puts the shared platform state back to its start before and after a test, so that one test's
 * leftovers don't reach the next.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/close_request.h"
#include "platform/faults.h"
#include "platform/keyboard.h"
#include "platform/kit.h"
#include "platform/mouse_driver.h"
#include "platform/screen.h"

// Every kit test starts from a machine just switched on, then enters the mode it names.
class KitTest : public ::testing::Test {
public:
    static void ResetMachine() {
        platform::InstallBackend(nullptr);
        platform::ResetFaults();
        platform::ResetScreen();
        platform::ResetKeyboard();
        platform::ResetMouse();
        platform::TakeCloseRequest();
    }

protected:
    void SetUp() override { ResetMachine(); }
    void TearDown() override { ResetMachine(); }

    static void EnterMode(int mode) {
        // Mode 18 skips this step. A failed ASSERT returns from EnterMode only, so the calling
        // test runs on.
        if (mode > 23) {
            ASSERT_EQ(kit::SvgaInit(1), 1);
        }
        kit::SetVideoMode(mode);
        ASSERT_EQ(kit::GetVideoMode(), mode);
    }

    // Nothing checks x or y here, so both must lie on the screen.
    static uint16_t Cell(int x, int y) { return platform::TheScreen().Row(y)[x]; }
};
