#pragma once

#include <cstdint>

#include "toolkit/core/window.h"

namespace toolkit {

class PopupMenu;

// The kinds of MenuItem, bits of its flags.
inline constexpr uint16_t kMenuItemBar = 0x0001;        // a title in a MenuBar
inline constexpr uint16_t kMenuItemPopup = 0x0002;      // a line in a PopupMenu
inline constexpr uint16_t kMenuItemSeparator = 0x0008;  // a groove below, the next line lower
inline constexpr uint16_t kMenuItemPopupToo = 0x0010;   // the same as kMenuItemPopup
inline constexpr uint16_t kMenuItemSubmenu = 0x0020;    // its menu opens to its right

// One menu entry: a title in a MenuBar or a line in a PopupMenu. A title or a sub-menu line
// owns its PopupMenu as its only child and opens and closes it itself; any other entry is a
// leaf that posts Command with its id when chosen (button released over it, Enter, its hot
// key). A title or sub-menu line built without a menu behaves as a leaf.
class MenuItem : public Window {
public:
    // parent: a MenuBar for kMenuItemBar, a PopupMenu for the line kinds. The caption is
    // borrowed. Lines are sized to the caption and keep only their plain-letter hot key;
    // titles follow the previous title from the bar's left edge.
    MenuItem(Window* parent, const char* caption, uint16_t kind);

    // The entry on the menu or selection-bar colours, engraved when disabled, with its check
    // mark and separator; a title with an open menu draws the menu again over the bar.
    void Draw() override;
    // The mouse, the hot key, Esc, Up and Down on a title, Left and Right on a sub-menu line,
    // Enter.
    void HandleEvent() override;
    // Only the entry itself becomes active; its menu stays closed.
    void Show() override;
    // Redraws; a title opens its menu while MenuMode is 1.
    void FocusGained() override;
    // Closes the menu and redraws.
    void FocusLost() override;

    // The menu this entry opens, or null for a leaf.
    PopupMenu* Menu() const;

    // While non-zero a check mark is drawn at the entry's left; 0 at construction.
    uint16_t checked;

private:
    bool IsTitle() const { return (flags & kMenuItemBar) != 0; }
    bool IsLine() const { return (flags & (kMenuItemPopup | kMenuItemPopupToo)) != 0; }
    bool IsSubmenu() const { return (flags & kMenuItemSubmenu) != 0; }
    // The mouse rules of one pass.
    void HandleMouse(PopupMenu* menu);
    // The key rules of one pass, for the focused entry.
    void HandleKeys(PopupMenu* menu);
    void PostCommand();
};

}  // namespace toolkit
