#pragma once

#include "tests/support/toolkit_test.h"

// Mode 18 with the block font (every glyph a solid 4 x 6 block) and the distinct colours.
class ButtonTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseDistinctColours();
    }
};
