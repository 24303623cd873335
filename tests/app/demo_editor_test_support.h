/*
 * Opens the demo library and puts its handle into the shared app state before each test, then ends
 * the display and resets that state afterwards. No editor window exists until the test calls
 * Start.
 */
#pragma once

#include <cstdint>
#include <string>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "resources/data_library.h"
#include "tests/support/toolkit_test.h"

// The editor on the demo library, in a display cycle of its own that `Start` begins.
class DemoEditorTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        app::ResetAppState();
        handle_ = resources::TheDataLibrary().openLibrary(std::string(CHROMAT_DEMO_DIR) +
                                                          "/LODESTAR.DAT");
        ASSERT_NE(handle_, 0);
        app::TheAppState().libraryHandle = handle_;
    }
    void TearDown() override {
        app::endDisplay();
        resources::TheDataLibrary().closeLibrary(handle_);
        resources::ResetDataLibrary();
        app::ResetAppState();
        ToolkitTest::TearDown();
    }

    // The application's own pass.
    void Pass() override { app::pumpOnce(); }

    // The mode must be stored first, as startDisplay takes no argument. A failed assertion leaves
    // only this helper, not the calling test.
    static void Start(uint8_t mode) {
        app::TheAppState().currentMode = mode;
        app::startDisplay();
        ASSERT_NE(app::TheAppState().editorWindow, nullptr);
    }

private:
    int handle_ = 0;
};
