/*
 * Checks what controls share: hot keys read from captions, identifiers and the notifications
 * matched by them, mouse and keyboard focus, disabling, placement and caption drawing. Input tests
 * write a key or mouse state into the one shared event record, call a single method, then read the
 * record, the control's fields and the probe log. Because the record is shared, what one step
 * leaves there is visible to the next. Drawing tests paint the screen in one known colour and find
 * what was drawn from the bounds of the other colours.
 */
#include "toolkit/core/control.h"
#include "toolkit/core/paint.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/bios_keys.h"
#include "tests/support/toolkit_test.h"

namespace {

using resources::ColorRole;
using toolkit::Control;
using toolkit::Window;

// Makes a caption readable in a failure trace. Null is handled apart, because a std::string cannot
// be built from it.
std::string Printable(const char* text) {
    if (text == nullptr) return "(null)";
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        // Without the unsigned type a byte such as 0xE9 could be negative and print as ffffffe9,
        // which does not fit the buffer. Four characters and the terminator fill its five bytes.
        const auto c = static_cast<unsigned char>(*p);
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += c >= 0x20 && c < 0x7F ? std::string(1, *p) : std::string(hex);
    }
    return out;
}

using ControlTest = ToolkitTest;

// The byte 0x7F marks the character after it as the hot key. The character is stored in the case
// it has in the caption, with the scan code for Alt beside it: "Sa", marker, "ve" gives 'v' and
// 0x2F.
TEST_F(ControlTest, CaptionGivesTheHotKeyOfItsFirstMarker) {
    struct Case {
        const char* caption;
        uint8_t hotChar, hotScan;
    };
    // Some literals are split after \x7f because a hex escape takes in all the hex digits that
    // follow: joined to "Change", the C would become part of the number. The R of "\x7fR" is no
    // hex digit and needs no split.
    const Case cases[] = {
        {"\x7f"
         "Change",
         'C', 0x2E},
        {"\x7fR", 'R', 0x13},
        {"Sa\x7fve", 'v', 0x2F},
        {"\x7f"
         "1st",
         '1', 0x78},
        {"\x7f"
         "0",
         '0', 0x81},
        {"\x7f"
         "9",
         '9', 0x80},
        {"\x7fz", 'z', 0x2C},
        {"\x7f"
         "A and \x7f"
         "B",
         'A', 0x1E},                     // only the first marker counts
        {"\x7f_Under\x7f_lined", 0, 0},  // a span mark, no hot key
        {"End\x7f", 0, 0},
        {"Plain", 0, 0},
        {"", 0, 0},
        {nullptr, 0, 0},
        // Neither digit nor letter: no hot key, and no look outside the table.
        {"\x7f-", 0, 0},
        {"\x7f;", 0, 0},
        {"\x7f@", 0, 0},
        {"\x7f[", 0, 0},
        {"\x7f\x7f", 0, 0},
        {"\x7f\xe9t\xe9", 0, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(Printable(t.caption));
        // The probe starts with the hot key Q, so the cases that expect 0 also show that a new
        // caption clears the old key.
        Probe c(nullptr, "c", nullptr, 0, 0, 10, 10, "\x7fQ");
        c.SetCaption(t.caption);
        // Both sides are pointers and the addresses are compared. The caller must therefore keep
        // the text alive as long as the control uses it.
        EXPECT_EQ(c.caption, t.caption);  // the text itself, not a copy
        EXPECT_EQ(c.hotChar, t.hotChar);
        EXPECT_EQ(c.hotScan, t.hotScan);
    }
}

// The table of scan codes must be what the keyboard reports for Alt plus the key, or Alt hot
// keys would not fire; the plain key fires in either case.
TEST_F(ControlTest, EveryDigitAndLetterFiresPlainAndWithAlt) {
    const std::string keys = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (char key : keys) {
        SCOPED_TRACE(std::string("hot key ") + key);
        const char caption[] = {'\x7f', key, '\0'};
        Probe c(nullptr, "c", nullptr, 0, 0, 10, 10, caption);
        // The expected scan code comes from the keyboard side, not from the table under test, so
        // the two are really compared.
        const std::optional<platform::BiosKey> alt =
            platform::CharacterKeyCode(key, platform::kShiftAlt);
        ASSERT_TRUE(alt.has_value());
        // Alt leaves no character, so the scan code alone has to identify the key.
        ASSERT_EQ(alt->ch, 0);
        PendingKey(0, alt->scan);
        EXPECT_TRUE(c.MatchesHotKey());
        PendingKey(static_cast<uint8_t>(key), 0);
        EXPECT_TRUE(c.MatchesHotKey());
        // A small letter in the caption must also answer to the capital: 'a' is 0x61, and less
        // 0x20 it is 0x41, 'A'.
        if (key >= 'a' && key <= 'z') {
            PendingKey(static_cast<uint8_t>(key - 0x20), 0);
            EXPECT_TRUE(c.MatchesHotKey());
        }
    }
}

TEST_F(ControlTest, HotKeyRuleFoldsTheCaseOfLettersOnly) {
    struct Case {
        uint8_t hotChar, hotScan, keyChar, keyScan;
        bool match;
    };
    // A key matches by its character, with case folded for letters, or by its scan code. Zero
    // never matches zero, or a control without a hot key would fire on a consumed key. The two
    // fields are not mixed either: the scan code 0x3B has the same value as the character ';', yet
    // that character does not fire it.
    const Case cases[] = {
        {'C', 0x2E, 'c', 0, true},  {'C', 0x2E, 'C', 0, true},
        {'c', 0x2E, 'C', 0, true},  {'C', 0x2E, 0, 0x2E, true},  // Alt+C
        {'C', 0x2E, 'x', 0, false}, {'C', 0x2E, 0, 0x2D, false},
        {'C', 0x2E, 0, 0, false},  // the key was consumed
        {13, 0, 13, 0, true},      // Enter on an Ok button
        {13, 0, '-', 0, false},    // '-' is 13 OR 0x20
        {27, 0, 27, 0, true},      // Esc on a Cancel button
        {27, 0, ';', 0, false},    // ';' is 27 OR 0x20
        {'[', 0, '{', 0, false},    {'1', 0x78, '1', 0, true},
        {'1', 0x78, 0, 0x78, true}, {0, 0x3B, 0, 0x3B, true},  // F1 stored as a scan code alone
        {0, 0x3B, ';', 0, false},   {0, 0, 0, 0, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "hot " << int(t.hotChar) << "/" << int(t.hotScan)
                                        << " key " << int(t.keyChar) << "/" << int(t.keyScan));
        Probe c(nullptr, "c");
        // Set directly, because a caption yields only digits and letters, not Enter, Esc or F1.
        c.hotChar = t.hotChar;
        c.hotScan = t.hotScan;
        PendingKey(t.keyChar, t.keyScan);
        EXPECT_EQ(c.MatchesHotKey(), t.match);
    }
}

// A window with the focus on a, and b carrying the hot key B. The log is declared before the
// window, so it still exists when the window destroys its children and they write to it.
class HotKeyInWindow : public ToolkitTest {
protected:
    ProbeLog log;
    Window window{nullptr, 0, 0, 200, 100, nullptr};
    Probe* a = new Probe(&window, "a", &log);
    Probe* b = new Probe(&window, "b", &log, 20, 0, 10, 10,
                         "\x7f"
                         "Bold");

    void SetUp() override {
        ToolkitTest::SetUp();
        window.SetFocusChild(a);
        log.clear();
    }
};

// One call does it all: the key is cleared so that nobody else acts on it, the focus moves with
// the loss logged before the gain, and the record then names b as the source of a command.
TEST_F(HotKeyInWindow, FiringConsumesTheKeyFocusesAndPostsTheCommand) {
    PendingKey('b', 0);
    EXPECT_EQ(b->CheckHotKey(), b->id);
    EXPECT_EQ(Record().keyReady, 0);
    EXPECT_EQ(Record().keyChar, 0);
    EXPECT_EQ(Record().code, toolkit::kCodeCommand);
    EXPECT_EQ(Record().id, static_cast<uint16_t>(b->id));
    EXPECT_TRUE(b->WasCommanded());
    EXPECT_FALSE(a->WasCommanded());
    EXPECT_EQ(window.GetFocusChild(), b);
    EXPECT_EQ(log, (ProbeLog{"a:lost", "b:gained"}));
}

// The flag suppresses only the focus change; the command is posted as before. Alt+B arrives as
// character 0 with scan code 0x30.
TEST_F(HotKeyInWindow, FlagBit15PostsTheCommandButKeepsTheFocus) {
    b->flags = toolkit::kFlagHotKeyKeepsFocus;
    PendingKey(0, 0x30);  // Alt+B
    EXPECT_EQ(b->CheckHotKey(), b->id);
    EXPECT_TRUE(b->WasCommanded());
    EXPECT_EQ(window.GetFocusChild(), a);
    EXPECT_EQ(a->focusState, 1);
    EXPECT_TRUE(log.empty());
}

// A control that does not match must leave the record untouched, so that the key remains for
// another control to check.
TEST_F(HotKeyInWindow, AnotherKeyStaysPendingAndPostsNothing) {
    PendingKey('n', 0);
    EXPECT_EQ(b->CheckHotKey(), 0);
    EXPECT_EQ(Record().keyReady, 1);
    EXPECT_EQ(Record().keyChar, 'n');
    EXPECT_EQ(Record().code, toolkit::kCodeNone);
    EXPECT_FALSE(b->WasCommanded());
}

TEST_F(ControlTest, IdsCountFromOneAndAreNeverReused) {
    std::vector<int32_t> ids;
    for (int i = 0; i < 3; ++i) {
        auto* c = new Probe(nullptr, "c");
        ids.push_back(c->id);
        delete c;
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    Window w(nullptr, 0, 0, 10, 10, nullptr);
    EXPECT_EQ(w.id, 4);
    // The counter holds the last identifier given out, not the next one. Windows draw from the
    // same counter, and a deletion gives nothing back.
    EXPECT_EQ(toolkit::nextControlId, 4);
}

// The EventRecord carries 16 bits of an id; the tests compare those 16 bits on both sides, so
// notifications keep working for ids beyond 32767 and 65535.
TEST_F(ControlTest, NotificationsMatchByTheLow16BitsOfTheId) {
    for (int32_t id : {1, 32767, 32768, 40000, 65535, 65536, 65537, 100000}) {
        SCOPED_TRACE(id);
        // The constructor adds one to the counter before using it, so it is set one below the
        // wanted value.
        toolkit::nextControlId = id - 1;
        Probe c(nullptr, "c", nullptr, 0, 0, 10, 10, "\x7fX");
        ASSERT_EQ(c.id, id);
        // Only the low half remains: 65536 becomes 0, 65537 becomes 1 and 100000 becomes 34464.
        const auto mine = static_cast<uint16_t>(id);
        const auto other = static_cast<uint16_t>(id + 1);

        toolkit::ResetEventPump();
        PendingKey('x', 0);
        // The return value is the full identifier. For 65536 the record holds 0, but the result
        // must still tell the caller that the control fired.
        EXPECT_EQ(c.CheckHotKey(), id);  // never 0 for a control that fired
        EXPECT_EQ(Record().id, mine);
        EXPECT_TRUE(c.WasCommanded());
        Record().id = other;
        EXPECT_FALSE(c.WasCommanded());

        Record().code = toolkit::kCodeRightClick;
        Record().id = mine;
        EXPECT_TRUE(c.WasRightClicked());
        EXPECT_FALSE(c.WasCommanded());
        Record().id = other;
        EXPECT_FALSE(c.WasRightClicked());

        // A double click has its own flag and identifier in the record, and both must agree. The
        // right-click code set above is still there and does not matter.
        Record().doubleClick = 1;
        Record().doubleClickId = mine;
        EXPECT_TRUE(c.WasDoubleClicked());
        Record().doubleClickId = other;
        EXPECT_FALSE(c.WasDoubleClicked());
        Record().doubleClick = 0;
        Record().doubleClickId = mine;
        EXPECT_FALSE(c.WasDoubleClicked());
    }
}

// The left and top edges belong to the control, the right and bottom ones do not: from -5 with a
// width of 10, the columns are -5 to 4, and 5 is outside.
TEST_F(ControlTest, ContainsMouseCoversExactlyTheRectangle) {
    Probe c(nullptr, "c", nullptr, -5, -5, 10, 10);
    struct Case {
        int16_t x, y;
        bool inside;
    };
    for (const Case& t : {Case{-5, -5, true}, Case{4, 4, true}, Case{5, 0, false},
                          Case{0, 5, false}, Case{-6, 0, false}, Case{0, -6, false}}) {
        SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
        Record().mouseX = t.x;
        Record().mouseY = t.y;
        EXPECT_EQ(c.ContainsMouse(), t.inside);
    }
}

// A press of either button inside a control gives it the focus. A press outside the focused
// control takes away its focus state, but the window's focus pointer stays on it. Held and
// released buttons change nothing.
TEST_F(ControlTest, MouseFocusRule) {
    struct Case {
        const char* name;
        uint16_t mouseState;
        int16_t mouseX, mouseY;
        char checked;  // the control whose CheckMousePress runs
        char focusAfter;
        ProbeLog log;
    };
    // The probe a covers columns and rows 0 to 9, and b covers columns 20 to 29. So (9, 9) and
    // (29, 9) are last pixels inside, and (10, 5) is the first column outside a.
    const Case cases[] = {
        {"left press inside the other",
         toolkit::kMouseLeftDown,
         25,
         5,
         'b',
         'b',
         {"a:lost", "b:gained"}},
        {"right press inside the other",
         toolkit::kMouseRightDown,
         29,
         9,
         'b',
         'b',
         {"a:lost", "b:gained"}},
        {"held is no press", toolkit::kMouseLeftHeld, 25, 5, 'b', 'a', {}},
        {"release is no press", toolkit::kMouseLeftUp, 25, 5, 'b', 'a', {}},
        {"press outside the focused", toolkit::kMouseLeftDown, 10, 5, 'a', 'a', {"a:lost"}},
        {"press inside the focused", toolkit::kMouseLeftDown, 9, 9, 'a', 'a', {}},
        {"press outside an unfocused one", toolkit::kMouseRightDown, 5, 5, 'b', 'a', {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // Declared before the window, whose destructor deletes the probes while they still write
        // here.
        ProbeLog log;
        Window w(nullptr, 0, 0, 100, 100, nullptr);
        auto* a = new Probe(&w, "a", &log, 0, 0, 10, 10);
        auto* b = new Probe(&w, "b", &log, 20, 0, 10, 10);
        w.SetFocusChild(a);
        log.clear();
        Record().mouseState = t.mouseState;
        Record().mouseX = t.mouseX;
        Record().mouseY = t.mouseY;

        (t.checked == 'a' ? a : b)->CheckMousePress();

        EXPECT_EQ(w.GetFocusChild(), t.focusAfter == 'a' ? a : b);
        EXPECT_EQ(log, t.log);
    }
}

// Of the five notifying calls, 0 to 0 and 1 to 1 are silent, 0 to 1 and 1 to 2 log a gain, and 2
// to 0 logs a loss. The quiet call changes the state without an entry.
TEST_F(ControlTest, FocusStateNotifiesOnlyOnChange) {
    ProbeLog log;
    Probe c(nullptr, "c", &log);
    c.SetFocusState(0);
    c.SetFocusState(1);
    c.SetFocusState(1);
    c.SetFocusState(2);  // captured by the mouse: gained again
    c.SetFocusState(0);
    c.SetFocusStateQuietly(1);
    EXPECT_EQ(c.focusState, 1);
    EXPECT_EQ(log, (ProbeLog{"c:gained", "c:gained", "c:lost"}));
}

TEST_F(ControlTest, DisablingTakesTheFocusAndRedrawsOnlyOnAChange) {
    ProbeLog log;
    Probe c(nullptr, "c", &log);
    c.SetFocusState(1);
    log.clear();

    // SetDisabled itself does not draw: the only entry is the lost focus.
    c.SetDisabled(1);
    EXPECT_EQ(c.disabled, 1);
    EXPECT_EQ(c.focusState, 0);
    c.SetDisabled(0);
    EXPECT_EQ(c.focusState, 0);  // the focus does not come back
    EXPECT_EQ(log, (ProbeLog{"c:lost"}));

    log.clear();
    // A nonzero value is stored as 1, so the following call with 1 is no change. Of the four calls
    // only the first and third change the state, hence two draws.
    Control::SetDisabledAndRedraw(5, c);
    EXPECT_EQ(c.disabled, 1);
    Control::SetDisabledAndRedraw(1, c);
    Control::SetDisabledAndRedraw(0, c);
    Control::SetDisabledAndRedraw(0, c);
    EXPECT_EQ(c.disabled, 0);
    EXPECT_EQ(log, (ProbeLog{"c:draw", "c:draw"}));
}

TEST_F(ControlTest, PositionsAreRelativeToTheParentsCorner) {
    Window w(nullptr, 100, 50, 300, 200, nullptr);
    w.clientArea = {104, 70, 292, 176};  // a frame's client area must not matter
    // A child on the stack must be declared after its window. It is then destroyed first and
    // unlinks itself; in the other order the window would delete an object that is not on the
    // heap.
    Probe c(&w, "c", nullptr, 10, 20, 30, 40);
    EXPECT_EQ(c.x, 110);
    EXPECT_EQ(c.y, 70);
    EXPECT_EQ(c.parent, &w);
    // MoveTo counts from the parent's corner, so (0, 0) means (100, 50), while MoveBy counts from
    // the control's present position.
    c.MoveTo(0, 0);
    EXPECT_EQ(c.x, 100);
    EXPECT_EQ(c.y, 50);
    c.MoveBy(-3, 4);
    EXPECT_EQ(c.x, 97);
    EXPECT_EQ(c.y, 54);

    // Without a parent the coordinates are taken as they are.
    Probe loose(nullptr, "loose", nullptr, 10, 20);
    loose.MoveTo(-7, 8);
    EXPECT_EQ(loose.x, -7);
    EXPECT_EQ(loose.y, 8);
    loose.x = 32767;
    loose.MoveBy(1, 0);  // 16-bit signed, as the fields are
    EXPECT_EQ(loose.x, -32768);
}

TEST_F(ControlTest, CentringUsesTheParentsOuterRectangleAndTruncates) {
    Window w(nullptr, 100, 50, 300, 200, nullptr);
    Probe c(&w, "c", nullptr, 0, 0, 100, 51);
    // The free space is halved and added to the parent's corner: (300 - 100) / 2 + 100 is 200.
    c.Centre();
    EXPECT_EQ(c.x, 200);
    EXPECT_EQ(c.y, 124);  // (200 - 51) / 2 + 50

    // A child larger than its parent gives a negative difference. Replacing the division with a
    // right shift would round down and move the control by one pixel.
    Window small(nullptr, 0, 0, 10, 10, nullptr);
    Probe wide(&small, "wide", nullptr, 0, 0, 15, 13);
    wide.Centre();
    EXPECT_EQ(wide.x, -2);  // -5 / 2 towards zero, not -3
    EXPECT_EQ(wide.y, -1);
}

using CentreOnScreenTest = SessionTest;

// The position given to the constructor does not matter: on 640 x 480 the results are (640 - 100)
// / 2 = 270 and (480 - 81) / 2 = 199, with the half dropped.
TEST_F(CentreOnScreenTest, WithoutAParentTheScreenIsTheOuterRectangle) {
    Probe c(nullptr, "c", nullptr, 50, 50, 100, 81);
    c.Centre();
    EXPECT_EQ(c.x, 270);
    EXPECT_EQ(c.y, 199);
    Probe wide(nullptr, "wide", nullptr, 0, 0, 701, 20);
    wide.CentreHorizontally();
    EXPECT_EQ(wide.x, -30);  // -61 / 2 towards zero, not -31
    EXPECT_EQ(wide.y, 0);
}

TEST_F(ControlTest, AsWindowTellsAWindowFromAControl) {
    Window w(nullptr, 0, 0, 10, 10, nullptr);
    Probe c(&w, "c");
    // Asked through the base type, so the answer has to come from the object and not from the
    // declared type.
    Control* face = &w;
    EXPECT_EQ(face->AsWindow(), &w);
    EXPECT_EQ(c.AsWindow(), nullptr);
    EXPECT_EQ(c.parent->AsWindow(), &w);
}

// Caption drawing on a 640 x 480 x 16 screen painted in colour 1, with a font whose glyphs
// are solid blocks 4 pixels wide and 6 high, and distinct colours for every role it uses.
class DrawCaptionTest : public ToolkitTest {
protected:
    // kScreen must differ from the other colours, because whatever is not kScreen counts as drawn.
    static constexpr unsigned kScreen = 1, kDesktop = 3, kText = 4, kFocus = 5, kHighlight = 6,
                              kShadow = 9;

    void SetUp() override {
        ToolkitTest::SetUp();
        EnterMode(18);
        // Without a session selecting the interface font keeps this one current.
        ASSERT_NE(resources::TheFontRegistry().registerFont(font_.data(), font_.size()), 0);
        UseColours({{ColorRole::Desktop, kDesktop},
                    {ColorRole::ControlText, kText},
                    {ColorRole::ControlShadowTwo, kFocus},
                    {ColorRole::ControlHighlight, kHighlight},
                    {ColorRole::ControlShadowOne, kShadow}});
        Paint();
    }

    static void Paint() { ClearScreen(kScreen); }

    // The smallest rectangle around every pixel of colour `colour`, or of any colour but the
    // screen's when none is given.
    static Box Around(unsigned colour) { return BoundsOf(colour, kWholeScreen); }
    static Box Around() {
        return BoundsOf([](unsigned c) { return c != kScreen; }, kWholeScreen);
    }

    // Both corners are inclusive, as in the other boxes here, so a width is right - left + 1.
    static constexpr Box kWholeScreen = {0, 0, 639, 479};

    // A member, so that the bytes handed to the registry stay valid for the whole test.
    std::vector<uint8_t> font_ = BlockFont();
};

// The marker takes no room, so two glyphs of 4 pixels make the 8 columns: 88 to 95 for the left
// style, 104 to 111 above, and 119 to 126 for the right style. An unknown style, here 7, is drawn
// like the right one.
TEST_F(DrawCaptionTest, EachStylePlacesItsBoxAndAnchorsTheText) {
    // A control at (100, 100), 60 x 12, with a caption 8 pixels wide and 6 high.
    struct Case {
        int style;
        Box box;
        int textEdge;  // the text's first column, or its last for the right-aligned style
    };
    const Case cases[] = {
        {toolkit::kCaptionLeft, {87, 103, 95, 110}, 95},
        {toolkit::kCaptionAbove, {102, 90, 112, 98}, 104},
        {toolkit::kCaptionRight, {117, 100, 127, 111}, 119},
        {7, {117, 100, 127, 111}, 119},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "style " << t.style);
        // Wipes the previous case, whose box would otherwise widen the measured bounds.
        Paint();
        Probe c(nullptr, "c", nullptr, 100, 100, 60, 12, "\x7fOk");
        c.focusState = 1;
        c.DrawCaption(t.style);

        EXPECT_EQ(Around(), t.box);
        const Box text = Around(kText);
        EXPECT_EQ(t.style == toolkit::kCaptionLeft ? text.right : text.left, t.textEdge);
        EXPECT_EQ(text.right - text.left, 7);
        // The dotted outline runs round the whole box, its first dot one pixel in.
        EXPECT_EQ(Around(kFocus), t.box);
        EXPECT_EQ(Cell(t.box.left + 1, t.box.top), kFocus);
    }
}

TEST_F(DrawCaptionTest, WithoutTheFocusTheOutlineIsErased) {
    Probe c(nullptr, "c", nullptr, 100, 100, 60, 12, "\x7fOk");
    c.focusState = 1;
    c.DrawCaption(toolkit::kCaptionRight);
    ASSERT_EQ(Around(kFocus), (Box{117, 100, 127, 111}));
    // Drawn again over the first caption without repainting, so the old dots must be overwritten
    // with the background. The pixel (118, 100) held the first dot.
    c.focusState = 0;
    c.DrawCaption(toolkit::kCaptionRight);
    EXPECT_EQ(Around(kFocus), Box{});
    EXPECT_EQ(Cell(118, 100), kDesktop);
    EXPECT_EQ(Around(), (Box{117, 100, 127, 111}));
}

// A disabled caption is drawn twice, the shadow copy one pixel left of and above the highlight
// copy, and the normal text colour is not used at all.
TEST_F(DrawCaptionTest, DisabledCaptionIsEngraved) {
    Probe c(nullptr, "c", nullptr, 100, 100, 60, 12, "Ok");
    c.disabled = 1;
    c.DrawCaption(toolkit::kCaptionRight);
    const Box highlight = Around(kHighlight);
    const Box shadow = Around(kShadow);
    EXPECT_EQ(Around(kText), Box{});
    ASSERT_NE(highlight, Box{});
    EXPECT_EQ(shadow.left, highlight.left - 1);
    EXPECT_EQ(shadow.top, highlight.top - 1);
}

TEST_F(DrawCaptionTest, TheBackgroundIsTheParentsAndANullCaptionDrawsNothing) {
    // Only the outermost window has its own colour. The plain window between it and the control
    // must pass the question on, so the caption's box shows 11.
    struct Tinted : Window {
        Tinted() : Window(nullptr, 0, 0, 400, 300, nullptr) {}
        unsigned BackgroundColour() override { return 11; }
    } top;
    auto* inner = new Window(&top, 50, 50, 200, 100, nullptr);
    auto* c = new Probe(inner, "c", nullptr, 50, 50, 60, 12, "Ok");
    c->DrawCaption(toolkit::kCaptionRight);
    EXPECT_EQ(Cell(118, 100), 11u);

    Paint();
    c->SetCaption(nullptr);
    c->DrawCaption(toolkit::kCaptionRight);
    EXPECT_EQ(Around(), Box{});
}

// The mark starts 3 pixels into its cell and spans columns 23 to 29, seven columns of three
// pixels, which makes 21. Its long arm climbs one row per column, from rows 37 to 39 at column 25
// up to rows 33 to 35 at column 29. Column 24 is covered only by the count and the bounds.
TEST_F(DrawCaptionTest, CheckMarkIsThreePixelsThickInItsCell) {
    toolkit::paint::CheckMark(20, 30, 12);
    EXPECT_EQ(Around(12), (Box{23, 33, 29, 39}));
    EXPECT_EQ(Count(20, 30, 29, 39, 12), 21);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Cell(23, 36 + k), 12u);
        for (int step = 0; step <= 4; ++step) EXPECT_EQ(Cell(25 + step, 37 + k - step), 12u);
    }
}

}  // namespace
