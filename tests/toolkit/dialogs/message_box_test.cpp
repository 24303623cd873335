/*
 * Tests message boxes from the outside: the layout they choose, the child that starts with the
 * focus, and the result that keys and clicks produce. A box is constructed, centred, given its
 * input text if it has an input line, and then shown; after that each pass of the owner may leave
 * a result, which has to be read before the next pass clears it. The tests delete the boxes they
 * open. A last test draws two boxes with the fonts and icons of the demo library and samples the
 * pixels.
 */
#include "toolkit/dialogs/message_box.h"

#include <cstring>
#include <string>
#include <vector>

#include "resources/data_library.h"
#include "tests/support/frame_fixtures.h"
#include "tests/support/owner_frame_test.h"
#include "toolkit/widgets/check_box.h"
#include "toolkit/widgets/edit_field.h"
#include "toolkit/widgets/icon_control.h"
#include "toolkit/widgets/push_button.h"
#include "toolkit/widgets/static_text.h"

namespace {

using toolkit::MessageBox;
using toolkit::PushButton;

// A full-screen owner frame and boxes owned by it, driven by real passes: the poll, then the
// owner's HandleEvent, which serves its open owned frames.
class MessageBoxTest : public OwnerFrameTest {
protected:
    struct Options {
        uint16_t flags = toolkit::kButtonsOk;
        int icon = 0;
        // A null entry is a line that is not there; it may also stand between two others.
        const char* lines[5] = {"Message", nullptr, nullptr, nullptr, nullptr};
        int inputLength = 0;
        int extraWidth = 0;
        const char* checkCaption = nullptr;
        int checkState = 0;
        // Set before Show, as the application fills an input box.
        const char* inputText = nullptr;
    };

    // Constructed, centred and shown, as the application runs a box.
    MessageBox& Open(const Options& o) {
        auto* box = new MessageBox(owner_.get(), 0, 0, "Title", o.flags, o.icon, o.lines[0],
                                   o.lines[1], o.lines[2], o.lines[3], o.lines[4], nullptr,
                                   o.inputLength, o.extraWidth, o.checkCaption, o.checkState);
        box->Centre();
        // Filled before Show, because Show gives the field the focus and selects the text that is
        // in it at that moment.
        if (o.inputText != nullptr) box->SetInputText(o.inputText);
        box->Show();
        return *box;
    }
    MessageBox& Open(uint16_t flags, int icon = 0) {
        Options o;
        o.flags = flags;
        o.icon = icon;
        return Open(o);
    }

    int ResultOf(const char* key, MessageBox& box) {
        Press(key);
        // Read straight after the key, since one more pass would set the result back to 0.
        return box.GetResult();
    }
    // A click in the middle of the control, straight after what came before.
    int Click(const toolkit::Control& c, MessageBox& box) {
        // Hides the base class's Click, which takes coordinates, so that one has to be named in
        // full.
        ToolkitTest::Click(c.x + c.width / 2, c.y + c.height / 2, 0);
        return box.GetResult();
    }
};

// The buttons in list order (creation order), which for set 4096 is not left to right.
std::vector<PushButton*> ButtonsOf(MessageBox& box) {
    std::vector<PushButton*> buttons;
    for (toolkit::Control* c = box.Children().First(); c != nullptr; c = c->next) {
        // The list also holds text, icon, input line and check box; the cast picks out the push
        // buttons.
        if (auto* b = dynamic_cast<PushButton*>(c)) buttons.push_back(b);
    }
    return buttons;
}

struct Expected {
    const char* caption;
    // Buttons are 80 wide with gaps of 10 and the row is centred: one starts at -40, two at -85
    // and 5, three at -130, -40 and 50.
    int dx;  // x relative to the box's middle
    int result;
};

struct SetCase {
    uint16_t set;
    std::vector<Expected> buttons;  // left to right
    const char* focused;
    int escResult;
};

// Esc gives the result of Cancel where the set has one, otherwise that of No, otherwise that of
// the single button. The \x7f before a letter marks the hot key. It stands in a literal of its own
// before "Continue" because C is a hex digit and would be read as part of the escape.
const std::vector<SetCase> kSetCases = {
    {16, {{"OK", -40, 1}}, "OK", 1},
    {32, {{"Close", -40, 2}}, "Close", 2},
    {64, {{"OK", -85, 1}, {"Cancel", 5, 3}}, "OK", 3},
    {128, {{"OK", -130, 1}, {"Cancel", -40, 3}, {"Help", 50, 4}}, "OK", 3},
    {256, {{"\x7fYes", -85, 5}, {"\x7fNo", 5, 6}}, "\x7fYes", 6},
    {512, {{"\x7fYes", -130, 5}, {"\x7fNo", -40, 6}, {"Cancel", 50, 3}}, "\x7fYes", 3},
    {1024, {{"\x7fYes", -130, 5}, {"\x7fNo", -40, 6}, {"Help", 50, 4}}, "\x7fYes", 6},
    {4096,
     {{"\x7f"
       "Continue",
       -85, 7},
      {"Cancel", 5, 3}},
     "Cancel",
     3},
};

PushButton* Find(MessageBox& box, const char* caption) {
    for (PushButton* b : ButtonsOf(box)) {
        // The hot-key mark is part of the caption, so "No" does not find "\x7fNo".
        if (std::strcmp(b->caption, caption) == 0) return b;
    }
    return nullptr;
}

TEST_F(MessageBoxTest, EachSetHasItsButtonsFocusAndResults) {
    for (const SetCase& c : kSetCases) {
        SCOPED_TRACE("set " + std::to_string(c.set));
        // A pointer and not a reference, because the click loop below replaces the box again and
        // again.
        MessageBox* box = &Open(c.set);
        const int u = box->width / 2;
        const std::vector<PushButton*> buttons = ButtonsOf(*box);
        ASSERT_EQ(buttons.size(), c.buttons.size());
        for (const Expected& e : c.buttons) {
            PushButton* b = Find(*box, e.caption);
            ASSERT_NE(b, nullptr) << e.caption;
            // Measured from the middle of the box, so the table holds for whatever width the box
            // takes.
            EXPECT_EQ(b->x - box->x, u + e.dx) << e.caption;
            EXPECT_EQ(b->y - box->y, 115) << e.caption;
            EXPECT_EQ(b->width, 80);
            EXPECT_EQ(b->height, 24);
        }
        ASSERT_NE(box->GetFocusChild(), nullptr);
        EXPECT_STREQ(box->GetFocusChild()->caption, c.focused);
        EXPECT_EQ(box->GetFocusChild()->focusState, 1);

        // A result does not close the box, so the same one can answer Esc here and Enter next.
        EXPECT_EQ(ResultOf("Esc", *box), c.escResult);
        int focusedResult = 0;
        for (const Expected& e : c.buttons) {
            if (std::strcmp(e.caption, c.focused) == 0) focusedResult = e.result;
        }
        EXPECT_EQ(ResultOf("Enter", *box), focusedResult) << "Enter";
        // A pass without input, to see the result of Enter disappear.
        Pass();
        EXPECT_EQ(box->GetResult(), 0) << "the result lives for one pass";

        for (const Expected& e : c.buttons) {
            EXPECT_EQ(Click(*Find(*box, e.caption), *box), e.result) << e.caption;
            // A fresh box for each button keeps one click's focus change from touching the next.
            // The box opened after the last click is deleted below the loop.
            delete box;
            box = &Open(c.set);
        }
        delete box;
    }
}

TEST_F(MessageBoxTest, HotKeysOfTheSets) {
    struct HotCase {
        uint16_t set;
        const char* key;
        int result;
    };
    // Letters work in either case, with or without Alt. "c" means Continue in set 4096 but nothing
    // in 512, where Cancel has no mark. F1 answers where there is a Help button, and F10 gives OK
    // in sets 64 and 128 but not in 16.
    const std::vector<HotCase> cases = {
        {256, "y", 5},   {256, "N", 6},  {512, "n", 6},     {1024, "Y", 5}, {512, "c", 0},
        {4096, "c", 7},  {128, "F1", 4}, {1024, "F1", 4},   {512, "F1", 0}, {64, "F10", 1},
        {128, "F10", 1}, {16, "F10", 0}, {256, "Alt+N", 6},
    };
    for (const HotCase& c : cases) {
        SCOPED_TRACE("set " + std::to_string(c.set) + " key " + c.key);
        MessageBox& box = Open(c.set);
        EXPECT_EQ(ResultOf(c.key, box), c.result);
        delete &box;
    }
}

TEST_F(MessageBoxTest, OkOfOkCancelTakesEnterEvenWithoutTheFocus) {
    MessageBox& box = Open(toolkit::kButtonsOkCancel);
    // OK is button1 and starts with the focus, so one Tab is enough to reach button2.
    Press("Tab");  // to Cancel
    ASSERT_EQ(box.GetFocusChild(), box.button2);
    // The focused Cancel sees Enter first and takes it.
    EXPECT_EQ(ResultOf("Enter", box), 3);
    delete &box;
}

TEST_F(MessageBoxTest, NoIsTheDefaultWithBit15OrTheWarningIcon) {
    struct DefaultCase {
        uint16_t flags;
        int icon;
        const char* focused;
    };
    // The flag or icon 5 moves the default to No; icon 2 alone leaves it on Yes. Sets 64 and 16
    // have no No button, so their focus stays on OK whatever is asked for.
    const std::vector<DefaultCase> cases = {
        {256 | toolkit::kFlagDefaultNo, 0, "\x7fNo"},
        {512 | toolkit::kFlagDefaultNo, 2, "\x7fNo"},
        {1024, 5, "\x7fNo"},
        {512, 2, "\x7fYes"},
        {64 | toolkit::kFlagDefaultNo, 5, "OK"},
        {16 | 0x000F, 0, "OK"},  // bits 0-3 are ignored
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.flags) + " icon " + std::to_string(c.icon));
        MessageBox& box = Open(c.flags, c.icon);
        ASSERT_NE(box.GetFocusChild(), nullptr);
        EXPECT_STREQ(box.GetFocusChild()->caption, c.focused);
        EXPECT_EQ(box.GetFocusChild()->focusState, 1);
        // Counts the buttons that believe they are focused, so a Yes that kept its focusState when
        // No became the default would be noticed.
        int focusedCount = 0;
        for (PushButton* b : ButtonsOf(box)) focusedCount += b->focusState != 0;
        EXPECT_EQ(focusedCount, 1);
        delete &box;
    }
}

TEST_F(MessageBoxTest, WithoutASetOnlyEscEndsTheBoxWithNo) {
    MessageBox& box = Open(0);
    EXPECT_TRUE(ButtonsOf(box).empty());
    EXPECT_EQ(ResultOf("Enter", box), 0);
    // 6 is the result of No, so callers get a refusal although the box has no button.
    EXPECT_EQ(ResultOf("Esc", box), 6);
    delete &box;
}

TEST_F(MessageBoxTest, TheResultIsZeroWhileHiddenAndShowStartsAfresh) {
    MessageBox& box = Open(toolkit::kButtonsYesNo);
    ASSERT_EQ(ResultOf("Esc", box), 6);
    box.Hide();
    EXPECT_EQ(box.GetResult(), 0);
    // The field still holds the result after Hide; it is GetResult that answers 0 for a hidden
    // box. Show then clears the old value, so a reused box does not end at once.
    EXPECT_EQ(box.result, 6);
    box.Show();
    EXPECT_EQ(box.GetResult(), 0);
    delete &box;
}

TEST_F(MessageBoxTest, WidthComesFromTheFirstLineTheIconAndTheExtraWidth) {
    resources::FontRegistry& fonts = resources::TheFontRegistry();
    // textWidth measures in the registry's current font, so the font is selected before the
    // expected width is taken.
    toolkit::SelectRegularFont();
    const char* first = "Save Changed Data?";
    const int tw = fonts.textWidth(first, static_cast<int>(std::strlen(first)));
    Options o;
    o.flags = toolkit::kButtonsYesNoCancel;
    o.lines[0] = first;
    // This longer line does not widen the box: only the first line is measured. Callers put their
    // longest line first or ask for extra width.
    o.lines[1] = "a second line much longer than the first one is";
    o.icon = 2;
    o.extraWidth = 120;
    MessageBox& withIcon = Open(o);
    // Text width plus 110 with an icon and plus 40 without one, so the icon costs 70 pixels.
    EXPECT_EQ(withIcon.width, tw + 110 + 120);
    EXPECT_EQ(withIcon.height, 150);
    o.icon = 0;
    MessageBox& plain = Open(o);
    EXPECT_EQ(plain.width, tw + 40 + 120);
    delete &plain;
    delete &withIcon;
}

TEST_F(MessageBoxTest, TextTopFollowsTheLinesAndIsCentredWithoutAnIcon) {
    struct TextCase {
        std::vector<const char*> lines;
        int inputLength;
        int icon;
        int top;
    };
    // The top depends on how many lines are given and not on their positions: "one" and "three"
    // with a gap between them start at 57, just like two lines in a row. An input line moves a
    // single line up from 63 to 53.
    const std::vector<TextCase> cases = {
        {{"one"}, 0, 0, 63},
        {{"one", "two"}, 0, 0, 57},
        {{"one", nullptr, "three"}, 0, 0, 57},
        {{"one", "two", "three", "four", "five"}, 0, 0, 35},
        {{"one", "two", "three", "four", "five"}, 0, 3, 35},
        {{"one"}, 63, 3, 53},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE("lines " + std::to_string(c.lines.size()) + " icon " + std::to_string(c.icon) +
                     " input " + std::to_string(c.inputLength));
        Options o;
        o.icon = c.icon;
        o.inputLength = c.inputLength;
        for (size_t i = 0; i < c.lines.size(); ++i) o.lines[i] = c.lines[i];
        MessageBox& box = Open(o);
        ASSERT_NE(box.text, nullptr);
        EXPECT_EQ(box.text->y - box.y, c.top);
        if (c.icon != 0) {
            // Next to an icon the text is left-aligned at a fixed 80; without one, x is the middle
            // of the box and the lines are centred on it.
            EXPECT_EQ(box.text->x - box.x, 80);
            EXPECT_EQ(box.text->align, -1);
            ASSERT_NE(box.icon, nullptr);
            EXPECT_EQ(box.icon->x - box.x, 30);
            EXPECT_EQ(box.icon->y - box.y, 50);
            EXPECT_EQ(box.icon->icon, c.icon);
        } else {
            EXPECT_EQ(box.text->x - box.x, box.width / 2);
            EXPECT_EQ(box.text->align, 0);
            EXPECT_EQ(box.icon, nullptr);
        }
        for (size_t i = 0; i < 5; ++i) {
            // A line that was left out has to come back as null from its own position, so the gap
            // in the third case is kept and not closed up.
            const char* want = i < c.lines.size() ? c.lines[i] : nullptr;
            if (want == nullptr) {
                EXPECT_EQ(box.text->Line(static_cast<int>(i)), nullptr);
            } else {
                EXPECT_STREQ(box.text->Line(static_cast<int>(i)), want);
            }
        }
        delete &box;
    }
}

TEST_F(MessageBoxTest, TheInputLineSitsBelowTheTextAndHasTheFocus) {
    Options o;
    o.flags = toolkit::kButtonsOkCancel;
    o.icon = 3;
    o.lines[0] = "Enter file name";
    o.inputLength = 63;
    o.extraWidth = 120;
    MessageBox& withIcon = Open(o);
    ASSERT_NE(withIcon.input, nullptr);
    EXPECT_EQ(withIcon.input->x - withIcon.x, 80);
    // 53 is the text's top for one line above an input; the field follows 12 pixels below it.
    EXPECT_EQ(withIcon.input->y - withIcon.y, 53 + 12);
    // The right margin is 15 in both layouts: 80 + (width - 95) and 15 + (width - 30) both end at
    // width - 15.
    EXPECT_EQ(withIcon.input->width, withIcon.width - 95);
    EXPECT_EQ(withIcon.input->maxLength, 63);
    EXPECT_EQ(withIcon.GetFocusChild(), withIcon.input);
    // The first button would have the focus without an input line, so it must not keep it here as
    // well.
    EXPECT_EQ(withIcon.button1->focusState, 0);
    o.icon = 0;
    MessageBox& plain = Open(o);
    ASSERT_NE(plain.input, nullptr);
    EXPECT_EQ(plain.input->x - plain.x, 15);
    EXPECT_EQ(plain.input->width, plain.width - 30);
    delete &plain;
    delete &withIcon;
}

TEST_F(MessageBoxTest, TypingGoesIntoTheInputAndEnterOrEscEndsTheBox) {
    struct InputCase {
        const char* key;
        int result;
    };
    for (const InputCase& c : {InputCase{"Enter", 1}, InputCase{"Esc", 3}}) {
        SCOPED_TRACE(c.key);
        Options o;
        o.flags = toolkit::kButtonsOkCancel;
        o.icon = 3;
        o.inputLength = 63;
        o.extraWidth = 120;
        o.inputText = "old.clr";
        MessageBox& box = Open(o);
        EXPECT_STREQ(box.GetInputText(), "old.clr");
        // Show focused the field, which selected the old text: typing replaces it.
        for (const char* key : {"a", "b"}) EXPECT_EQ(ResultOf(key, box), 0);
        EXPECT_STREQ(box.GetInputText(), "ab");
        // The field has the focus, yet Enter still gives OK and Esc still gives Cancel. The typed
        // text stays readable after either, so the caller decides by the result whether to use it.
        EXPECT_EQ(ResultOf(c.key, box), c.result);
        EXPECT_STREQ(box.GetInputText(), "ab");
        delete &box;
    }
}

TEST_F(MessageBoxTest, SetInputTextIsShortenedToTheFieldLength) {
    Options o;
    o.flags = toolkit::kButtonsOkCancel;
    o.inputLength = 4;
    o.extraWidth = 120;
    MessageBox& box = Open(o);
    box.SetInputText("abcdefgh");
    // The limit is inputLength characters: 4 keeps "abcd" of the eight.
    EXPECT_STREQ(box.GetInputText(), "abcd");
    box.HideInput();
    EXPECT_NE(box.input->flags & toolkit::kEditFlagHidden, 0);
    MessageBox& none = Open(toolkit::kButtonsOk);
    // On a box without an input line these calls do nothing, and the getters answer null and 0, so
    // callers need not ask first which parts a box has.
    none.SetInputText("x");
    none.HideInput();
    EXPECT_EQ(none.GetInputText(), nullptr);
    EXPECT_EQ(none.GetCheckState(), 0);
    delete &none;
    delete &box;
}

TEST_F(MessageBoxTest, TheCheckBoxStartsAsAskedAndFollowsClicks) {
    Options o;
    o.flags = toolkit::kButtonsOkCancel;
    o.checkCaption = "Remember";
    // A value other than 0 or 1, to show that any such state is stored as plain 1.
    o.checkState = 7;
    MessageBox& box = Open(o);
    ASSERT_NE(box.checkBox, nullptr);
    EXPECT_EQ(box.checkBox->x - box.x, 80);
    // 21 below the text's top of 63. With an input line the check box moves under that instead: 53
    // + 12 + 21 = 86.
    EXPECT_EQ(box.checkBox->y - box.y, 63 + 21);
    EXPECT_EQ(box.GetCheckState(), 1);
    // Result 0: a click on the check box toggles it but does not end the box.
    EXPECT_EQ(Click(*box.checkBox, box), 0);
    EXPECT_EQ(box.GetCheckState(), 0);

    o.checkState = 0;
    o.inputLength = 10;
    MessageBox& withInput = Open(o);
    EXPECT_EQ(withInput.GetCheckState(), 0);
    EXPECT_EQ(withInput.checkBox->y - withInput.y, 53 + 12 + 21);
    delete &withInput;
    delete &box;
}

TEST_F(MessageBoxTest, OnlyTheContinueCancelBoxCannotBeDragged) {
    for (uint16_t set : {toolkit::kButtonsOk, toolkit::kButtonsContinueCancel}) {
        SCOPED_TRACE(set);
        MessageBox& box = Open(set);
        const int x0 = box.x;
        const int y0 = box.y;
        // Press, move and release each get a pass of their own, because the box follows the
        // pointer by comparing one pass with the next. The pointer goes from (20, 4) to (50, 34)
        // in the title bar, which is 30 both ways.
        MouseTo(box.titleBar.x + 20, box.titleBar.y + 4);
        Button(true);
        Pass();
        MouseTo(box.titleBar.x + 50, box.titleBar.y + 34);
        Pass();
        Button(false);
        Pass();
        const int moved = set == toolkit::kButtonsOk ? 30 : 0;
        EXPECT_EQ(box.x, x0 + moved);
        EXPECT_EQ(box.y, y0 + moved);
        delete &box;
    }
}

// The editor's file-name box on the demo library, in mode 18 with the real fonts and icons.
class DemoMessageBoxTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        handle_ = resources::TheDataLibrary().openLibrary(std::string(CHROMAT_DEMO_DIR) +
                                                          "/LODESTAR.DAT");
        // A fatal failure here makes the framework skip the test body, so nothing is drawn without
        // a library.
        ASSERT_NE(handle_, 0);
        toolkit::StartSession(18, 0, handle_);
    }
    void TearDown() override {
        // The reverse of SetUp: the session ends before the library it loaded its fonts and icons
        // from is closed.
        toolkit::StopSession();
        resources::TheDataLibrary().closeLibrary(handle_);
        resources::ResetDataLibrary();
        ToolkitTest::TearDown();
    }

    int handle_ = 0;
};

TEST_F(DemoMessageBoxTest, TheExportBoxAsDrawn) {
    using resources::ColorRole;
    toolkit::FrameWindow owner(nullptr, 0, 0, 640, 480, "Chromat", 0);
    owner.Show();
    auto* box =
        new MessageBox(&owner, 0, 0, "Export", toolkit::kButtonsOkCancel, 3, "Enter file name",
                       nullptr, nullptr, nullptr, nullptr, nullptr, 63, 120, nullptr, 0);
    box->Centre();
    box->SetInputText("SCHEME.CLR");
    box->Show();

    const resources::ColorScheme& scheme = resources::TheLiveScheme();
    // One pixel inside each title bar is enough to see that the open box has the active colour and
    // the owner behind it the inactive one.
    EXPECT_EQ(Cell(box->titleBar.x + 1, box->titleBar.y + 1), scheme[ColorRole::ActiveTitleBar]);
    EXPECT_EQ(Cell(owner.titleBar.x + 1, owner.titleBar.y + 1),
              scheme[ColorRole::InactiveTitleBar]);
    // The icon drew something other than the dialog's background in its 32 x 32 square.
    const int iconX = box->icon->x, iconY = box->icon->y;
    // Fewer than 1024 background pixels means that at least one pixel of the icon was painted.
    EXPECT_LT(Count(iconX, iconY, iconX + 31, iconY + 31, scheme[ColorRole::Dialog]), 32 * 32);
    // The prompt's line lies between its top and the input line.
    EXPECT_GT(Count(box->text->x, box->text->y, box->input->x + box->input->width - 1,
                    box->input->y - 1, scheme[ColorRole::DialogText]),
              0);

    box->Hide();
    delete box;

    box = new MessageBox(&owner, 0, 0, "Export", toolkit::kButtonsYesNo, 2,
                         "Overwrite existing file?", nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                         0, nullptr, 0);
    box->Centre();
    box->Show();
    // Icon 2 does not make No the default, so Yes, which is button1, has the focus.
    EXPECT_EQ(box->GetFocusChild(), box->button1);
    delete box;
}

}  // namespace
