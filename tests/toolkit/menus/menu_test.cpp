/*
 * Drives a menu bar, its titles and their pop-up menus with simulated keys and mouse actions, and
 * checks geometry, painted pixels, focus, the global MenuMode and the posted command. The fixture
 * sets the colours, a Make helper builds a frame with one control on either side of the bar, and
 * the tests then act through Press, Click, MouseTo, Button and Pass. Results are read from the
 * live controls through OpenMenu, Selected and Commanded, and from the screen through Cell. The
 * control pointers belong to the frame built last, so a test that loops over cases resets the
 * frame and builds a new one before following them again.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/bios_keys.h"
#include "platform/keys.h"
#include "platform/mouse_driver.h"
#include "resources/color_role.h"
#include "resources/font_registry.h"
#include "tests/support/frame_session_test.h"
#include "toolkit/core/frame_window.h"
#include "toolkit/menus/menu_bar.h"
#include "toolkit/menus/menu_item.h"
#include "toolkit/menus/popup_menu.h"

namespace {

using platform::MouseDriver;
using resources::ColorRole;
using toolkit::FrameWindow;
using toolkit::MenuBar;
using toolkit::MenuItem;
using toolkit::MenuMode;
using toolkit::PopupMenu;

// These seven values differ from one another and from the 7, 8 and 15 that the tests expect for
// the frame background and the menu border, so a single Cell reading tells which role painted a
// pixel. Giving two roles the same number would let a wrong colour pass.
constexpr unsigned kMenu = 9;
constexpr unsigned kMenuHighlight = 10;
constexpr unsigned kMenuShadow = 4;
constexpr unsigned kMenuText = 5;
constexpr unsigned kSelectionBar = 1;
constexpr unsigned kSelectionBarText = 14;
constexpr unsigned kCheckMark = 13;

constexpr uint16_t kLine = toolkit::kMenuItemPopup;
// The separator flag adds a 9-pixel gap below the line, with a groove drawn in it; the line's own
// height does not change.
constexpr uint16_t kSeparated = toolkit::kMenuItemPopup | toolkit::kMenuItemSeparator;
constexpr uint16_t kSubmenuLine = toolkit::kMenuItemPopup | toolkit::kMenuItemSubmenu;

// Mode 18 with the block font (glyphs 4 x 6) and colours that tell the menu roles apart.
class MenuTest : public FrameSessionTest {
protected:
    void SetUp() override {
        // The base class goes first, then the frame colours, and the menu roles last, so that the
        // menu values are the ones in force when a frame is built.
        FrameSessionTest::SetUp();
        UseDistinctFrameColours();
        UseColours({{ColorRole::Menu, kMenu},
                    {ColorRole::MenuHighlight, kMenuHighlight},
                    {ColorRole::MenuShadowInactiveText, kMenuShadow},
                    {ColorRole::MenuText, kMenuText},
                    {ColorRole::MenuSelectionBar, kSelectionBar},
                    {ColorRole::MenuSelectionBarText, kSelectionBarText},
                    {ColorRole::ControlShadowTwo, kCheckMark}});
        // MenuMode is not a fixture member, so a value left by an earlier test would carry over
        // into this one.
        MenuMode = 0;
    }
    void TearDown() override {
        // The frame is destroyed while the base fixture is still set up. MenuMode is cleared after
        // that because a test may end with a menu open.
        frame.reset();
        MenuMode = 0;
        FrameSessionTest::TearDown();
    }

    // A frame window at (x, y) holding a control before the bar, the bar with the titles
    // given and a control after it.
    MenuBar* MakeFrame(int x, int y, int width, int height, uint16_t barFlags = 0) {
        // The new frame is constructed before the assignment destroys an old one. Tests that loop
        // reset the frame first, so that two frames never exist together.
        frame = std::make_unique<FrameWindow>(nullptr, x, y, width, height, "Frame", 0);
        // Creation order matters: the tests expect focus to start on this control and to pass from
        // the bar to the one made after it. Both sit 20 pixels above the bottom of the frame.
        before = new Probe(frame.get(), "before", nullptr, 10, height - 20);
        bar = new MenuBar(frame.get(), barFlags);
        after = new Probe(frame.get(), "after", nullptr, 30, height - 20);
        return bar;
    }

    // The fixture menus: "&File" with "&Open", a disabled "&Save" with a separator below,
    // "&Recent" leading to "One" and "Two", and "&Edit" with "Cut".
    void MakeFixtureMenus(int x = 100, int y = 40) {
        MakeFrame(x, y, 300, 200);
        // The marker is a string literal of its own because a hex escape takes in every hex digit
        // that follows it: written in one piece, the F of "File" or the E of "Edit" would become
        // part of the escape.
        file = new MenuItem(bar,
                            "\x7f"
                            "File",
                            toolkit::kMenuItemBar);
        fileMenu = new PopupMenu(file);
        open = new MenuItem(fileMenu,
                            "\x7f"
                            "Open",
                            kLine);
        save = new MenuItem(fileMenu,
                            "\x7f"
                            "Save",
                            kSeparated);
        // A disabled entry can still be highlighted with the arrow keys, but the mouse and Enter
        // do not choose it. It stands in the middle so that walks have to cross it.
        save->SetAllDisabled(1);
        recent = new MenuItem(fileMenu,
                              "\x7f"
                              "Recent",
                              kSubmenuLine);
        // The parent of a sub-menu is the line that opens it, so the owner's caption of this menu
        // reads "Recent", as that of fileMenu reads "File".
        recentMenu = new PopupMenu(recent);
        one = new MenuItem(recentMenu, "One", kLine);
        two = new MenuItem(recentMenu, "Two", kLine);
        edit = new MenuItem(bar,
                            "\x7f"
                            "Edit",
                            toolkit::kMenuItemBar);
        editMenu = new PopupMenu(edit);
        cut = new MenuItem(editMenu, "Cut", kLine);
        // Showing and drawing come after the whole tree is built, so the first paint already
        // includes every title.
        frame->Show();
        frame->Draw();
    }

    // The editor's sample menu: one title, three entries, the middle one disabled with a
    // separator below it.
    void MakeSampleMenu(int x = 100, int y = 40) {
        MakeFrame(x, y, 300, 200, toolkit::kMenuBarRaised);
        // All three entries share the caption "Sample" and have no hot key, so tests on this menu
        // compare pointers instead of the text from Selected or Commanded. The members recentMenu,
        // one, two, edit, editMenu and cut stay null.
        file = new MenuItem(bar, "Sample Menu", toolkit::kMenuItemBar);
        fileMenu = new PopupMenu(file);
        open = new MenuItem(fileMenu, "Sample", kLine);
        save = new MenuItem(fileMenu, "Sample", kSeparated);
        save->SetAllDisabled(1);
        recent = new MenuItem(fileMenu, "Sample", kLine);
        frame->Show();
        frame->Draw();
    }

    // Three pixels in from the top left corner lies inside the control and off its border pixels.
    void ClickOn(const toolkit::Control& c) { Click(c.x + 3, c.y + 3); }

    // The open menu deepest down, or null.
    PopupMenu* OpenMenu() const {
        PopupMenu* found = nullptr;
        // The last open menu in the list wins, so recentMenu has to come after fileMenu: with both
        // open the result is recentMenu. Null entries are those the sample menu does not build.
        for (PopupMenu* menu : {fileMenu, recentMenu, editMenu}) {
            if (menu != nullptr && menu->open) found = menu;
        }
        return found;
    }
    // The caption of the highlighted line of the deepest open menu, of the highlighted title
    // when no menu is open, or "" when nothing is highlighted.
    std::string Selected() const {
        if (PopupMenu* menu = OpenMenu()) {
            // While a menu is open the titles are not consulted, so "" here means an open menu
            // without a highlighted line, even if its title is selected.
            for (toolkit::Control* c = menu->Children().First(); c != nullptr; c = c->next) {
                if (c->focusState != 0) return Plain(c->caption);
            }
            return "";
        }
        for (toolkit::Control* c = bar->Children().First(); c != nullptr; c = c->next) {
            if (c->focusState != 0) return Plain(c->caption);
        }
        return "";
    }
    static std::string Plain(const char* caption) {
        std::string text(caption);
        // Only one marker at the very front is removed; a caption without one comes back
        // unchanged.
        if (!text.empty() && text[0] == toolkit::kHotKeyMarker) text.erase(0, 1);
        return text;
    }
    // The entry whose command the pass left in the EventRecord, or "".
    std::string Commanded() const {
        // The first match in this order is returned. With the sample menu only an empty result is
        // informative, since its entries share one caption.
        for (MenuItem* item : {open, save, recent, one, two, cut}) {
            if (item != nullptr && item->WasCommanded()) return Plain(item->caption);
        }
        return "";
    }

    // Nothing here clears these pointers when the frame is reset, so between frame.reset() and the
    // next build they must not be followed.
    Probe* before = nullptr;
    Probe* after = nullptr;
    MenuBar* bar = nullptr;
    MenuItem *file = nullptr, *edit = nullptr;
    MenuItem *open = nullptr, *save = nullptr, *recent = nullptr, *one = nullptr, *two = nullptr,
             *cut = nullptr;
    PopupMenu *fileMenu = nullptr, *recentMenu = nullptr, *editMenu = nullptr;
};

// Builds the bar by hand, without the Make helpers, because the client limits have to be read both
// before and after the bar exists.
TEST_F(MenuTest, TheBarTakesTheTopOfTheClientAreaAndTitlesFollowEachOther) {
    struct Case {
        uint16_t flags;
        int offset;
    };
    for (const Case c : {Case{0, 0}, Case{toolkit::kMenuBarRaised, 2}}) {
        SCOPED_TRACE(c.flags);
        frame = std::make_unique<FrameWindow>(nullptr, 100, 40, 300, 200, "Frame", 0);
        // These limits are taken before the bar is made, since the bar moves the client top down.
        // With a font height of H, a raised bar starts at top + 2, is H + 4 high and leaves the
        // client top at top + H + 6; the bottom limit stays put.
        const int left = frame->ClientLeft(), top = frame->ClientTop();
        const int right = frame->ClientRight(), bottom = frame->ClientBottom();
        bar = new MenuBar(frame.get(), c.flags);
        EXPECT_EQ(bar->x, left);
        EXPECT_EQ(bar->y, top + c.offset);
        EXPECT_EQ(bar->width, right - left);
        EXPECT_EQ(bar->height, toolkit::RegularFontHeight() + 4);
        EXPECT_EQ(frame->ClientTop(), bar->y + bar->height);
        EXPECT_EQ(frame->ClientBottom(), bottom);

        auto* first = new MenuItem(bar,
                                   "\x7f"
                                   "File",
                                   toolkit::kMenuItemBar);
        auto* second = new MenuItem(bar, "Edit", toolkit::kMenuItemBar);
        // The length 5 counts the marker as well as the four letters, matching what the title
        // itself measures.
        const int tw = resources::TheFontRegistry().textWidth(
            "\x7f"
            "File",
            5);
        EXPECT_EQ(first->x, bar->x);
        EXPECT_EQ(first->y, bar->y);
        EXPECT_EQ(first->width, tw + 12);
        EXPECT_EQ(first->height, toolkit::RegularFontHeight() + 4);
        EXPECT_EQ(second->x, first->x + first->width);
        // A title keeps its Alt hot key; a line only the plain letter.
        EXPECT_EQ(first->hotScan, keys::AltKey('F'));
        auto* menu = new PopupMenu(first);
        EXPECT_EQ(menu->x, first->x);
        EXPECT_EQ(menu->y, first->y + first->height + 1);
        // A menu starts out disabled because it is built closed.
        EXPECT_EQ(menu->disabled, 1);
        auto* line = new MenuItem(menu,
                                  "\x7f"
                                  "Open",
                                  kLine);
        EXPECT_EQ(line->width, resources::TheFontRegistry().textWidth("\x7f"
                                                                      "Open",
                                                                      5) +
                                   36);
        EXPECT_EQ(line->height, toolkit::RegularFontHeight() + 6);
        EXPECT_EQ(line->hotScan, 0);
        EXPECT_EQ(line->checked, 0);
        frame.reset();
    }
}

TEST_F(MenuTest, TheRaisedBarIsFilledWithItsLimitsAndFramedAround) {
    MakeSampleMenu();
    const int x = bar->x, y = bar->y, w = bar->width, h = bar->height;
    // The fill covers height + 1 rows; its extra column is under the shadow on the right.
    EXPECT_EQ(Cell(x + w - 1, y + h), kMenu);
    EXPECT_EQ(Cell(x, y), kMenu);
    // Highlight above and to the left, shadow below and to the right.
    EXPECT_EQ(Cell(x - 1, y + h), kMenuHighlight);
    EXPECT_EQ(Cell(x + 20, y - 1), kMenuHighlight);
    EXPECT_EQ(Cell(x + 20, y + h + 1), kMenuShadow);
    EXPECT_EQ(Cell(x + w, y + 3), kMenuShadow);
    // The title is drawn in the menu colours while nothing is selected.
    EXPECT_EQ(Cell(file->x + 1, file->y + 1), kMenu);
    // Halfway down the title a column inside the text must show ink, which works because the block
    // font fills its glyphs.
    EXPECT_EQ(Cell(file->x + 8, file->y + file->height / 2), kMenuText);
}

TEST_F(MenuTest, TheSampleMenuIsWalkedWithTheArrowKeys) {
    MakeSampleMenu();
    ClickOn(*file);
    ASSERT_TRUE(fileMenu->open);
    EXPECT_EQ(MenuMode, 1);
    EXPECT_EQ(bar->focusState, 1);
    EXPECT_EQ(Selected(), "") << "opening highlights nothing";
    EXPECT_EQ(fileMenu->focusState, 1);

    // Pointers in top-to-bottom order, so that an index in the steps below names one exact line
    // despite the equal captions.
    const std::vector<MenuItem*> lines{open, save, recent};
    struct Step {
        const char* what;
        const char* key;
        int selected;  // index into the lines, -1 for none
        bool open;
        bool commanded;
    };
    // Each step starts from the state the one before left behind, so adding or moving a row
    // changes what later rows must expect. The index runs 0, 1, 1, 2, then wraps to 0 and back to
    // 2, goes to 1, stays there for Left and Right, and ends at -1.
    const Step steps[] = {
        {"the first Down selects the first entry", "Down", 0, true, false},
        {"Down reaches the disabled entry", "Down", 1, true, false},
        {"Enter on it posts nothing", "Enter", 1, true, false},
        {"Down to the last", "Down", 2, true, false},
        {"Down on the last wraps to the first", "Down", 0, true, false},
        {"Up on the first wraps to the last", "Up", 2, true, false},
        {"Up", "Up", 1, true, false},
        {"Left with a single title is swallowed", "Left", 1, true, false},
        {"Right too", "Right", 1, true, false},
        {"Esc closes the menu", "Esc", -1, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Press(step.key);
        EXPECT_EQ(fileMenu->open != 0, step.open);
        for (size_t i = 0; i < lines.size(); ++i) {
            // Comparing every line, not just the selected one, also catches an old highlight that
            // was not removed.
            EXPECT_EQ(lines[i]->focusState != 0, static_cast<int>(i) == step.selected) << i;
        }
        EXPECT_EQ(Record().code == toolkit::kCodeCommand, step.commanded);
        EXPECT_EQ(Record().code, toolkit::kCodeNone) << "every key is used up";
        // The keyReady check applies to keys that carry a character; for the others only the
        // record's code is compared. Key names in the table must be ones ParseKeyName accepts,
        // because its result is dereferenced.
        if (platform::ParseKeyName(step.key)->key.ch != 0) {
            EXPECT_EQ(Record().keyReady, 0);
        }
    }
    // After the first Esc the title stays selected; the second moves on as Tab would.
    EXPECT_EQ(MenuMode, 0);
    EXPECT_EQ(file->focusState, 1);
    EXPECT_EQ(bar->focusState, 1);
    Press("Esc");
    EXPECT_EQ(bar->focusState, 0);
    EXPECT_EQ(file->focusState, 0);
    EXPECT_EQ(after->focusState, 1);
    EXPECT_EQ(Record().keyReady, 0);
}

TEST_F(MenuTest, UpOnATitleOpensItsMenuOnTheLastEntry) {
    MakeSampleMenu();
    ClickOn(*file);
    // The first click opens the menu and the second closes it, which leaves the title selected
    // with no menu open, the state that Up is to be tried from.
    ClickOn(*file);
    EXPECT_FALSE(fileMenu->open) << "a second click on the title closes its menu";
    EXPECT_EQ(MenuMode, 0);
    EXPECT_EQ(file->focusState, 1) << "and the title stays selected";
    Press("Up");
    ASSERT_TRUE(fileMenu->open);
    EXPECT_EQ(MenuMode, 1);
    EXPECT_EQ(recent->focusState, 1);
    EXPECT_EQ(open->focusState, 0);
}

TEST_F(MenuTest, TitlesSubMenusAndCommandsFollowTheKeys) {
    MakeFixtureMenus();
    // Each row: the key, then the owner of the deepest open menu, the highlighted entry,
    // MenuMode and the command posted.
    struct Step {
        const char* what;
        const char* key;
        const char* deepest;  // the owner of the deepest open menu, "" for none
        const char* selected;
        uint16_t menuMode;
        const char* commanded;
    };
    // The rows form one continuous walk. Left, for instance, closes the sub-menu while it is open,
    // but changes to "Edit" on the next press, when only the "File" menu is left.
    const Step steps[] = {
        {"the title's hot key opens its menu and posts nothing", "Alt+F", "File", "", 1, ""},
        {"Alt and an entry's letter does not choose it", "Alt+O", "File", "", 1, ""},
        {"Right moves to the next title and opens its menu", "Right", "Edit", "", 1, ""},
        {"Right after the last title wraps", "Right", "File", "", 1, ""},
        {"Left wraps the other way", "Left", "Edit", "", 1, ""},
        {"Left back to the first title", "Left", "File", "", 1, ""},
        {"Up selects the last entry, the sub-menu line", "Up", "File", "Recent", 1, ""},
        {"Right opens the sub-menu on its first entry", "Right", "Recent", "One", 1, ""},
        {"Down in the sub-menu", "Down", "Recent", "Two", 1, ""},
        {"Left closes the sub-menu", "Left", "File", "Recent", 1, ""},
        {"Left with the sub-menu closed changes titles", "Left", "Edit", "", 1, ""},
        {"Right back", "Right", "File", "", 1, ""},
        {"a letter with no entry does nothing", "x", "File", "", 1, ""},
        {"an entry's letter chooses it inside the open menu", "o", "", "", 0, "Open"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Press(step.key);
        const PopupMenu* deepest = OpenMenu();
        EXPECT_EQ(deepest != nullptr ? Plain(deepest->parent->caption) : "", step.deepest);
        // In the last row no menu is open, so Selected falls back to the titles; the empty result
        // shows that the bar has let go of its title too.
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(MenuMode, step.menuMode);
        EXPECT_EQ(Commanded(), step.commanded);
        if (platform::ParseKeyName(step.key)->key.ch != 0) {
            EXPECT_EQ(Record().keyReady, 0);
        }
    }
    // The command stays for the application; the bar has given the focus to the next control.
    EXPECT_EQ(Record().code, toolkit::kCodeCommand);
    EXPECT_EQ(bar->focusState, 0);
    EXPECT_EQ(file->focusState, 0);
    EXPECT_EQ(after->focusState, 1);
}

TEST_F(MenuTest, EntryHotKeysWorkOnlyInsideAnOpenMenu) {
    MakeFixtureMenus();
    // No menu is open, so the letter must neither choose "Open" nor take the focus from the first
    // control.
    Press("o");
    EXPECT_EQ(Commanded(), "");
    EXPECT_FALSE(fileMenu->open);
    EXPECT_EQ(before->focusState, 1);
}

TEST_F(MenuTest, EnterOnATitleOpensAndEnterOnAnEntryChoosesIt) {
    MakeFixtureMenus();
    ClickOn(*file);
    ClickOn(*file);
    // With the menu closed again Selected reports the title, which confirms the starting point for
    // Enter.
    ASSERT_EQ(Selected(), "File");
    Press("Enter");
    EXPECT_TRUE(fileMenu->open);
    EXPECT_EQ(MenuMode, 1);
    Press("Down");
    Press("Enter");
    EXPECT_EQ(Commanded(), "Open");
    EXPECT_FALSE(fileMenu->open);
    EXPECT_EQ(MenuMode, 0);
}

TEST_F(MenuTest, PressDragReleaseChoosesTheEntryUnderThePointer) {
    MakeFixtureMenus();
    MouseTo(file->x + 3, file->y + 3);
    // MouseTo and Button only change the simulated mouse; the toolkit reacts in the Pass that
    // follows, so each change gets its own pass.
    Button(true);
    Pass();
    ASSERT_TRUE(fileMenu->open);
    // The selection follows the pointer while the button is held, but not onto a disabled
    // entry, which ignores the mouse.
    MouseTo(open->x + 10, open->y + 3);
    Pass();
    EXPECT_EQ(Selected(), "Open");
    MouseTo(save->x + 10, save->y + 3);
    Pass();
    EXPECT_EQ(Selected(), "Open");
    Button(false);
    Pass();
    EXPECT_EQ(Commanded(), "") << "released over the disabled entry";
    EXPECT_TRUE(fileMenu->open);
    // The pass after a release reports no movement yet.
    MouseTo(recent->x + 9, recent->y + 3);
    Pass();
    MouseTo(recent->x + 10, recent->y + 3);
    Pass();
    EXPECT_TRUE(recentMenu->open) << "hovering opens a sub-menu";
    MouseTo(two->x + 10, two->y + 3);
    Pass();
    EXPECT_EQ(Selected(), "Two");
    Button(true);
    Pass();
    Button(false);
    Pass();
    EXPECT_EQ(Commanded(), "Two");
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(bar->focusState, 0);
}

TEST_F(MenuTest, TheButtonGoesDownOnTheTitleAndTheReleaseDecides) {
    struct Case {
        const char* where;
        // dx is in pixels, while dy counts lines, with 0 for "Open" itself, 2 for the sub-menu
        // line and -1 for the title above.
        int dx, dy;  // from the left end of "Open", where the drag passes first
        const char* commanded;
        bool stillOpen;
    };
    for (const Case c :
         {Case{"on Open", 0, 0, "Open", false}, Case{"on the sub-menu line", 0, 2, "", true},
          Case{"right of the menu", 200, 0, "", true},
          Case{"back on the title", 0, -1, "", true}}) {
        SCOPED_TRACE(c.where);
        MakeFixtureMenus();
        MouseTo(file->x + 3, file->y + 3);
        Button(true);
        Pass();
        MouseTo(open->x + 10, open->y + 3);
        Pass();
        const int lineStep = open->height;
        // Lines below the separator lie 9 pixels lower. For dy = 2 the pointer goes to open->y + 3
        // + 2 * lineStep + 9, which is recent->y + 3. For dy = -1, a line being 2 pixels higher
        // than a title, it comes back to file->y + 3, the row of the press.
        const int groove = c.dy >= 2 ? 9 : 0;
        MouseTo(open->x + 10 + c.dx, open->y + 3 + c.dy * lineStep + groove);
        Pass();
        Button(false);
        Pass();
        EXPECT_EQ(Commanded(), c.commanded);
        EXPECT_EQ(fileMenu->open != 0, c.stillOpen);
        frame.reset();
    }
}

TEST_F(MenuTest, AClickOnTheDisabledEntryOrTheGrooveKeepsTheMenuOpen) {
    MakeSampleMenu();
    ClickOn(*file);
    ClickOn(*save);
    EXPECT_TRUE(fileMenu->open);
    // Four pixels below the line is the upper row of the groove, which belongs to the menu but to
    // no entry.
    Click(save->x + 10, save->y + save->height + 4);
    EXPECT_TRUE(fileMenu->open);
    EXPECT_EQ(bar->focusState, 1);
    EXPECT_EQ(Commanded(), "");
}

TEST_F(MenuTest, APressOutsideClosesTheMenusAndUnselectsTheBar) {
    MakeFixtureMenus();
    ClickOn(*file);
    Press("Up");
    Press("Right");
    ASSERT_TRUE(recentMenu->open);
    // Sampled while the sub-menu is open, so it must show the menu's own fill; the same spot is
    // read again after closing to prove that the screen was restored.
    const unsigned beneath = Cell(recentMenu->x + 5, recentMenu->y + recentMenu->height - 2);
    ClickOn(*before);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(MenuMode, 0);
    EXPECT_EQ(bar->focusState, 0);
    EXPECT_EQ(Selected(), "");
    // The menus are uncovered: the frame's background is back where they were.
    EXPECT_EQ(beneath, kMenu);
    EXPECT_EQ(Cell(recentMenu->x + 5, recentMenu->y + recentMenu->height - 2), 7u);
    EXPECT_EQ(Cell(fileMenu->x + 5, fileMenu->y + fileMenu->height - 2), 7u);
}

TEST_F(MenuTest, AMenuNearTheScreenEdgeOpensShiftedAndStaysThere) {
    struct Case {
        const char* what;
        int frameX, frameY;
        bool left, up;
    };
    // Each case's frame goes with its menu open; the next bar's first click must still open.
    for (const Case c : {Case{"room enough", 100, 40, false, false},
                         Case{"at the right edge", 600, 40, true, false},
                         Case{"at the bottom edge", 100, 420, false, true}}) {
        SCOPED_TRACE(c.what);
        MakeFixtureMenus(c.frameX, c.frameY);
        // The place the menu would take without a shift: under the title, one pixel below it. A
        // menu that does not fit moves by its full width or height, to x0 - w or y0 - h, rather
        // than just far enough to fit.
        const int x0 = file->x, y0 = file->y + file->height + 1;
        ClickOn(*file);
        ASSERT_TRUE(fileMenu->open);
        const int w = fileMenu->width, h = fileMenu->height;
        EXPECT_EQ(fileMenu->x, c.left ? x0 - w : x0);
        EXPECT_EQ(fileMenu->y, c.up ? y0 - h : y0);
        // The lines move along with the menu and keep their offset of 2 and 1 pixels inside its
        // border.
        EXPECT_EQ(open->x, fileMenu->x + 2);
        EXPECT_EQ(open->y, fileMenu->y + 1);
        EXPECT_LE(fileMenu->x + w, toolkit::ScreenWidth());
        EXPECT_LE(fileMenu->y + h, toolkit::ScreenHeight());
        // The position is checked again after two more clicks, so a shift applied a second time,
        // giving x0 - 2 * w, would be noticed.
        ClickOn(*file);
        ClickOn(*file);
        EXPECT_EQ(fileMenu->x, c.left ? x0 - w : x0) << "the shift is kept";
        EXPECT_EQ(fileMenu->y, c.up ? y0 - h : y0);
        frame.reset();
    }
}

TEST_F(MenuTest, TheOpenMenuStacksItsLinesAndDrawsEveryKindOfEntry) {
    MakeSampleMenu();
    // Set before the menu opens, so the mark is there at the first paint.
    open->checked = 1;
    ClickOn(*file);
    Press("Down");
    ASSERT_TRUE(fileMenu->open);
    const int lh = open->height;
    // Three lines, a 9-pixel gap below the middle one, and the frame's 4 pixels.
    EXPECT_EQ(fileMenu->height, 3 * lh + 9 + 4);
    EXPECT_EQ(save->y, open->y + lh);
    EXPECT_EQ(recent->y, save->y + lh + 9);
    EXPECT_EQ(open->width, fileMenu->width - 4);
    // Both are the last pixels inside the menu. The corners show which edge wins: the left
    // highlight reaches down to b, the top one stops before r, and the shadows start one pixel in.
    const int r = fileMenu->x + fileMenu->width - 1, b = fileMenu->y + fileMenu->height - 1;
    EXPECT_EQ(Cell(fileMenu->x, b), 15u) << "Dialog Highlight left";
    EXPECT_EQ(Cell(r - 1, fileMenu->y), 15u) << "and above";
    EXPECT_EQ(Cell(r, fileMenu->y + 1), 8u) << "Dialog Shadow One right";
    EXPECT_EQ(Cell(fileMenu->x + 1, b), 8u) << "and below";

    // The selected first line on the selection bar, its text 17 pixels in, its check mark.
    const int cy = (2 * open->y + lh) / 2;
    // Column 12 lies between the check mark area, columns 0 to 9, and the text at 17, so it shows
    // the bare background of the line.
    EXPECT_EQ(Cell(open->x + 12, open->y + 1), kSelectionBar);
    EXPECT_EQ(Cell(open->x + 17, cy), kSelectionBarText);
    // Counts pixels in the mark's colour over a 10 x 10 area, so the mark's exact shape and place
    // may change without failing the check.
    int marked = 0;
    for (int dx = 0; dx < 10; ++dx) {
        for (int dy = 0; dy < 10; ++dy)
            marked += Cell(open->x + dx, open->y + 4 + dy) == kCheckMark;
    }
    EXPECT_GT(marked, 0);
    // The disabled line engraved: highlight one pixel down and right of the shadow text,
    // which is a solid block in this font.
    const int dy = (2 * save->y + lh) / 2;
    const int tw = resources::TheFontRegistry().textWidth("Sample", 6);
    EXPECT_EQ(Cell(save->x + 17, dy), kMenuShadow);
    // The shadow text ends at column 17 + tw - 1, so column 17 + tw can only be painted by the
    // highlight copy that is shifted by one pixel.
    EXPECT_EQ(Cell(save->x + 17 + tw, dy + 1), kMenuHighlight);
    EXPECT_EQ(Cell(save->x + 12, save->y + 1), kMenu);
    // The groove 4 and 5 pixels below it.
    EXPECT_EQ(Cell(save->x + 30, save->y + lh + 4), kMenuShadow);
    EXPECT_EQ(Cell(save->x + 30, save->y + lh + 5), kMenuHighlight);
    EXPECT_EQ(Cell(save->x + 30, save->y + lh + 6), kMenu);
    // The last line plain.
    EXPECT_EQ(Cell(recent->x + 17, (2 * recent->y + lh) / 2), kMenuText);

    // On the selection bar the disabled line shows the inactive text, without the highlight.
    Press("Down");
    EXPECT_EQ(Cell(save->x + 12, save->y + 1), kSelectionBar);
    EXPECT_EQ(Cell(save->x + 17, dy), kMenuShadow);
    EXPECT_EQ(Cell(save->x + 17 + tw, dy + 1), kSelectionBar);
    // The line that lost the selection must be filled with the menu colour again.
    EXPECT_EQ(Cell(open->x + 12, open->y + 1), kMenu);
}

}  // namespace
