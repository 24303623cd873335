/*
 * Drives the editor through the shared app state: a test starts a display in some mode, selects a
 * role, presses a key or sets a field, then calls a single step function and reads its result or
 * the state it left. Calling the steps by hand shows the effect of each one separately.
 */
#include "app/editor.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "tests/app/demo_editor_test_support.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/radio_button.h"

namespace {

using resources::ColorRole;

class EditorTest : public DemoEditorTest {};

TEST_F(EditorTest, TheRoleListShowsTheLabelsInListOrderFromTheSavedSelection) {
    // Set before Start, because the list takes its selection from here when it is built. Teardown
    // writes it back: 27 goes in, 3 comes out.
    app::TheAppState().savedSelection = 27;
    Start(25);
    toolkit::ListBox& list = *app::TheAppState().roleList;
    EXPECT_EQ(list.selectedIndex(), 27);
    EXPECT_STREQ(list.selectedText(), "Input Highlight");
    list.selectIndex(0);
    EXPECT_STREQ(list.selectedText(), "Desktop");
    list.selectIndex(3);
    EXPECT_STREQ(list.selectedText(), "Inactive Title Bar");
    app::teardownEditor();
    EXPECT_EQ(app::TheAppState().savedSelection, 3);
    EXPECT_EQ(app::TheAppState().roleList, nullptr);
}

TEST_F(EditorTest, EnterOnInputHighlightAsksToChangeStorageIndex22) {
    Start(25);
    // List positions and storage indexes are different numbers: entry 27 of the list is stored at
    // 22.
    app::TheAppState().roleList->selectIndex(27);
    Press("Enter");
    app::TheAppState().currentLabel = app::TheAppState().roleList->selectedText();
    const std::optional<ColorRole> role = app::editorChangeStep();
    ASSERT_TRUE(role.has_value());
    EXPECT_EQ(resources::StorageIndex(*role), 22);
    // Enter went to the list, not to Ok.
    EXPECT_EQ(app::editorStep(), 1);
}

TEST_F(EditorTest, AltCChangesTheSelectedRoleAndAnotherKeyDoesNot) {
    Start(18);
    app::TheAppState().roleList->selectIndex(8);
    Press("Alt+C");
    app::TheAppState().currentLabel = app::TheAppState().roleList->selectedText();
    const std::optional<ColorRole> role = app::editorChangeStep();
    ASSERT_TRUE(role.has_value());
    EXPECT_EQ(*role, ColorRole::MenuText);
    Press("Alt+S");
    // The empty result also shows that the step above used up the Alt+C request.
    EXPECT_FALSE(app::editorChangeStep().has_value());
}

TEST_F(EditorTest, TheModeGroupFollowsTheModeFamily) {
    struct Case {
        uint8_t mode;
        int buttons;
        int checked;  // position, -1 for none
    };
    // Mode 18 has a single button, the others share a group of six. Positions without a button
    // hold nullptr, so they are skipped and not counted.
    for (const Case c :
         {Case{18, 1, 0}, Case{25, 6, 0}, Case{27, 6, 2}, Case{34, 6, 3}, Case{36, 6, 5}}) {
        Start(c.mode);
        const app::AppState& app = app::TheAppState();
        int buttons = 0, checked = -1;
        for (int position = 0; position < 6; ++position) {
            if (app.modeButtons[position] == nullptr) continue;
            ++buttons;
            if (app.modeButtons[position]->checked) checked = position;
        }
        EXPECT_EQ(buttons, c.buttons) << "mode " << int(c.mode);
        EXPECT_EQ(checked, c.checked) << "mode " << int(c.mode);
        app::endDisplay();
    }
}

TEST_F(EditorTest, ACheckedButtonOfAnotherModeRequestsItAndMarksTheChange) {
    Start(25);
    app::AppState& app = app::TheAppState();
    app::editorModeStep();
    EXPECT_EQ(app.pendingMode, 0);
    // The fields are written directly, so the old button must be cleared by hand to leave just one
    // checked. Position 5 belongs to mode 36.
    app.modeButtons[0]->checked = 0;
    app.modeButtons[5]->checked = 1;
    app::editorModeStep();
    EXPECT_EQ(app.pendingMode, 36);
    EXPECT_EQ(app.changed, 1);
}

TEST_F(EditorTest, TheRevertButtonIsDisabledExactlyWhileNothingChanged) {
    Start(18);
    app::AppState& app = app::TheAppState();
    EXPECT_EQ(app::editorStep(), 1);
    EXPECT_EQ(app.revertButton->disabled, 1);
    // The flag is the reverse of the button's: with changed at 1, the next step brings disabled
    // from 1 to 0.
    app.changed = 1;
    EXPECT_EQ(app::editorStep(), 1);
    EXPECT_EQ(app.revertButton->disabled, 0);
}

}  // namespace
