/*
 * Checks the sample window and the sample controls of the editor on a display started in mode 25.
 * Parts of the sample window are found by searching its children by type, those of the editor
 * through pointers in the shared app state. The status strip draws on the role list's selection
 * and the live scheme, and the tests call updateStatusStrip after changing either. Teardown sets
 * the sample pointers to nullptr and buildEditor fills them again, so they are read from the state
 * anew after a rebuild.
 */
#include "app/sample_controls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/app_state.h"
#include "app/display_cycle.h"
#include "app/editor.h"
#include "app/status_strip.h"
#include "resources/font_registry.h"
#include "tests/app/demo_editor_test_support.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/core/screen_session.h"
#include "toolkit/menus/menu_bar.h"
#include "toolkit/menus/menu_item.h"
#include "toolkit/menus/popup_menu.h"
#include "toolkit/widgets/desktop_window.h"
#include "toolkit/widgets/drop_down_list.h"
#include "toolkit/widgets/edit_field.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/static_text.h"
#include "toolkit/widgets/status_bar.h"

namespace {

using toolkit::Control;
using toolkit::MenuItem;

// The editor on the demo library in 640x480x256.
class SampleControlsTest : public DemoEditorTest {
protected:
    void SetUp() override {
        // This must precede Start, since it resets the app state and opens the library that the
        // editor shows.
        DemoEditorTest::SetUp();
        Start(25);
    }

    // The first child of the sample window of type T.
    template <typename T>
    static T* SampleWindowChild() {
        for (Control* c = app::TheAppState().sampleWindow->Children().First(); c != nullptr;
             c = c->next) {
            // The cast goes by the real class, so a child derived from T matches too. Callers must
            // expect nullptr when no child fits.
            if (auto* found = dynamic_cast<T*>(c)) return found;
        }
        return nullptr;
    }
};

TEST_F(SampleControlsTest, TheSampleWindowHasItsStatusStripAndMenuBar) {
    const toolkit::DesktopWindow& window = *app::TheAppState().sampleWindow;
    const auto* strip = SampleWindowChild<toolkit::StatusBar>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->height, 16);
    // Strip and window coordinates share one origin, so their bottom edges compare directly.
    EXPECT_EQ(strip->y + strip->height, window.y + window.height);
    EXPECT_EQ(strip->width, window.width);
    const auto* text = dynamic_cast<const toolkit::StaticText*>(strip->Children().First());
    ASSERT_NE(text, nullptr);
    // It names the selected role with its value and colour, and follows the selection.
    EXPECT_STREQ(text->Line(0), "Desktop: 8 (#555555)");
    app::TheAppState().roleList->selectIndex(1);
    app::updateStatusStrip();
    EXPECT_STREQ(text->Line(0), "Active Title Bar: 1 (#0000AA)");
    EXPECT_EQ(text->x, strip->x + 2);
    EXPECT_EQ(text->y, strip->y + 3);
    EXPECT_EQ(text->align, -1);

    const auto* bar = SampleWindowChild<toolkit::MenuBar>();
    ASSERT_NE(bar, nullptr);
    // The bit is masked out because only this flag matters here; the sample bar in the editor is
    // the one that has it set.
    EXPECT_EQ(bar->flags & toolkit::kMenuBarRaised, 0);
    const auto* title = dynamic_cast<const MenuItem*>(bar->Children().First());
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title->caption, "Sample Menu");
    EXPECT_EQ(title->flags, toolkit::kMenuItemBar);
    ASSERT_NE(title->Menu(), nullptr);
    const Control* entry = title->Menu()->Children().First();
    ASSERT_NE(entry, nullptr);
    // Nothing follows the first entry: this menu has just one, where the editor's sample menu has
    // three.
    EXPECT_EQ(entry->next, nullptr);
    EXPECT_STREQ(entry->caption, "Sample");
    EXPECT_EQ(entry->flags, toolkit::kMenuItemPopup);
}

TEST_F(SampleControlsTest, TheEditorHasTheDropDownOfFourSampleLines) {
    const app::AppState& app = app::TheAppState();
    const toolkit::DropDownList* dropDown = app.sampleDropDown;
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->x, app.editorWindow->x + 60);
    EXPECT_EQ(dropDown->y, app.editorWindow->y + 280);
    EXPECT_EQ(dropDown->width, 180);
    EXPECT_STREQ(dropDown->caption, "Sample");
    EXPECT_STREQ(dropDown->text(), "Sample");
    EXPECT_EQ(dropDown->edit->maxLength, 25);

    toolkit::ListBox* list = app.sampleList;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(dropDown->list, list);
    // The list has no parent window; the drop-down and the app state point to the same object.
    EXPECT_EQ(list->parent, nullptr);
    EXPECT_EQ(list->height, 40);
    EXPECT_EQ(list->flags, toolkit::kListKeepHighlight | toolkit::kListThinBorder);
    for (int i = 0; i < 4; ++i) {
        list->selectIndex(i);
        EXPECT_EQ(list->selectedText(), "Sample Line " + std::to_string(i + 1));
    }
}

TEST_F(SampleControlsTest, TheEditorHasTheRaisedSampleMenuWithItsDisabledMiddleEntry) {
    const app::AppState& app = app::TheAppState();
    const app::SampleMenu& sample = app.sampleMenu;
    ASSERT_NE(sample.bar, nullptr);
    EXPECT_EQ(sample.bar->flags & toolkit::kMenuBarRaised, toolkit::kMenuBarRaised);
    EXPECT_EQ(sample.bar->parent, app.editorWindow);
    // The bar takes its height off the editor's client area, which begins right at the bar's lower
    // edge.
    EXPECT_EQ(app.editorWindow->ClientTop(), sample.bar->y + sample.bar->height);
    ASSERT_NE(sample.title, nullptr);
    EXPECT_STREQ(sample.title->caption, "Sample Menu");
    EXPECT_EQ(sample.title->Menu(), sample.menu);
    // The middle entry differs from its neighbours in both tables: its flags are theirs plus 8,
    // and it alone is disabled.
    const uint16_t kinds[] = {2, 10, 2};
    const uint16_t disabled[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(sample.entries[i], nullptr);
        EXPECT_STREQ(sample.entries[i]->caption, "Sample");
        EXPECT_EQ(sample.entries[i]->flags, kinds[i]);
        EXPECT_EQ(sample.entries[i]->disabled, disabled[i]);
        EXPECT_EQ(sample.entries[i]->parent, sample.menu);
    }
}

TEST_F(SampleControlsTest, TheSamplesGoWithTheEditorAndComeBackWithTheRebuild) {
    app::teardownEditor();
    const app::AppState& app = app::TheAppState();
    // The state outlives the controls, so teardown must leave no pointer to a destroyed one.
    EXPECT_EQ(app.sampleList, nullptr);
    EXPECT_EQ(app.sampleDropDown, nullptr);
    EXPECT_EQ(app.sampleMenu.bar, nullptr);
    EXPECT_EQ(app.sampleMenu.entries[1], nullptr);
    app::buildEditor();
    ASSERT_NE(app.sampleDropDown, nullptr);
    EXPECT_EQ(app.sampleDropDown->list, app.sampleList);
    EXPECT_STREQ(app.sampleDropDown->text(), "Sample");
    ASSERT_NE(app.sampleMenu.entries[1], nullptr);
    // The disabled mark is set again by the rebuild, as the old entry went with the teardown.
    EXPECT_EQ(app.sampleMenu.entries[1]->disabled, 1);
}

// Long role names and a warning do not fit the strip together: the value goes first, then the
// role; the warning always shows, and the text never runs past the strip.
TEST_F(SampleControlsTest, TheStripTextFitsTheStripWithTheLongestNames) {
    using resources::ColorRole;
    struct Case {
        int listPosition;
        ColorRole text, background;  // made equal, so that their pair fails
        const char* expected;
    };
    // The rows lose one part after another. Position 0 is short, so role, value and warning all
    // fit, with five spaces before the warning. Position 24 loses its value and colour but keeps
    // the role name. Position 26 loses the role as well, and only the warning remains.
    const Case cases[] = {
        {0, ColorRole::MenuText, ColorRole::Menu,
         "Desktop: 8 (#555555)     Menu Text on Menu: 1.0:1"},
        {24, ColorRole::ChildWindowInactiveSelectedText,
         ColorRole::ChildWindowInactiveSelectedBackground,
         "Child Window Selected Background     Child Window Inactive Selected Text on Child "
         "Window Inactive Selected Background: 1.0:1"},
        {26, ColorRole::ChildWindowInactiveSelectedText,
         ColorRole::ChildWindowInactiveSelectedBackground,
         "Child Window Inactive Selected Text on Child Window Inactive Selected Background: "
         "1.0:1"},
    };
    app::AppState& app = app::TheAppState();
    const auto* strip = SampleWindowChild<toolkit::StatusBar>();
    ASSERT_NE(strip, nullptr);
    auto* text = dynamic_cast<toolkit::StaticText*>(strip->Children().First());
    ASSERT_NE(text, nullptr);
    // A copy, so that every row starts from the same colours and the pair made equal by one row
    // does not linger into the next.
    const resources::ColorScheme started = app.liveScheme();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        app.liveScheme() = started;
        // Two equal colours have the lowest possible contrast ratio, 1.0:1, which is the figure in
        // each expected warning.
        app.liveScheme()[c.text] = app.liveScheme()[c.background];
        app.roleList->selectIndex(c.listPosition);
        app::updateStatusStrip();
        EXPECT_STREQ(text->Line(0), c.expected);
        // The measured width depends on the selected font, so the regular one is selected before
        // measuring.
        toolkit::SelectRegularFont();
        const int width = resources::TheFontRegistry().textWidth(
            text->Line(0), static_cast<int>(std::strlen(text->Line(0))));
        // The text begins 2 pixels inside the strip, and the same margin must stay free at its
        // right end.
        EXPECT_LE(text->x + width, strip->x + strip->width - 2);
    }
}

}  // namespace
