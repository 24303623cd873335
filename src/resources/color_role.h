/*
 * Expands one macro list into both the ColorRole enum and the kColorRoles table, so an
 * enumerator's number is also the index of its row. A role therefore reaches its row by a plain
 * cast, while the editor's order is a separate column that RoleAtListPosition resolves. Moving a
 * row changes the enum and the table together, and with them the order in which ColorScheme stores
 * and writes its values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace resources {

// The 31 colour roles, each once: name, storage index (the order here), label, position in
// the editor's list, the Default button's value and the built-in value.
// clang-format off
#define CHROMAT_COLOR_ROLES(X)                                                            \
    X(Desktop, "Desktop", 0, 150, 8)                                                      \
    X(ActiveTitleBar, "Active Title Bar", 1, 1, 1)                                        \
    X(InactiveTitleBar, "Inactive Title Bar", 3, 8, 8)                                    \
    X(ActiveTitleBarText, "Active Title Bar Text", 2, 15, 15)                             \
    X(InactiveTitleBarText, "Inactive Title Bar Text", 4, 7, 7)                           \
    X(Menu, "Menu", 5, 7, 7)                                                              \
    X(MenuHighlight, "Menu Highlight", 6, 15, 15)                                         \
    X(MenuShadowInactiveText, "Menu Shadow/Inactive Text", 7, 8, 8)                       \
    X(MenuText, "Menu Text", 8, 0, 0)                                                     \
    X(MenuSelectionBar, "Menu Selection Bar", 9, 1, 1)                                    \
    X(MenuSelectionBarText, "Menu Selection Bar Text", 10, 15, 15)                        \
    X(Dialog, "Dailog", 11, 7, 7)                                                         \
    X(DialogHighlight, "Dialog Highlight", 12, 15, 15)                                    \
    X(DialogShadowOne, "Dialog Shadow One", 13, 8, 8)                                     \
    X(DialogShadowTwo, "Dialog Shadow Two", 14, 0, 0)                                     \
    X(DialogText, "Dialog Text", 15, 0, 0)                                                \
    X(Control, "Control", 16, 7, 7)                                                       \
    X(ControlHighlight, "Control Highlight", 17, 30, 30)                                  \
    X(ControlShadowOne, "Control Shadow One", 18, 8, 8)                                   \
    X(ControlShadowTwo, "Control Shadow Two/Check/Radio Button", 19, 0, 0)                \
    X(ControlText, "Control Text", 20, 0, 0)                                              \
    X(ChildWindow, "Child Window", 21, 15, 15)                                            \
    X(InputHighlight, "Input Highlight", 27, 15, 15)                                      \
    X(InputShadowOne, "Input Shadow One", 28, 8, 8)                                       \
    X(InputWindowShadowTwo, "Input Window Shadow Two", 29, 0, 0)                          \
    X(ChildWindowText, "Child Window Text", 22, 0, 0)                                     \
    X(ChildWindowSelectedText, "Child Window Selected Text", 23, 15, 15)                  \
    X(ChildWindowSelectedBackground, "Child Window Selected Background", 24, 1, 1)        \
    X(ChildWindowInactiveSelectedText, "Child Window Inactive Selected Text", 25, 0, 0)   \
    X(ChildWindowInactiveSelectedBackground, "Child Window Inactive Selected Background", \
      26, 29, 29)                                                                         \
    X(ScrollBarBackground, "Scroll Bar Background", 30, 29, 29)
// clang-format on

// A role by its storage index in the ColorScheme.
enum class ColorRole : uint8_t {
// Uses the name alone. The enumerators carry no explicit values, so they count from 0 in the order
// of the rows: Desktop is 0 and InputHighlight 22, although the editor lists the latter at 27.
#define CHROMAT_ROLE_ENUM(name, label, list, defaultValue, builtIn) name,
    CHROMAT_COLOR_ROLES(CHROMAT_ROLE_ENUM)
#undef CHROMAT_ROLE_ENUM
};

// Rows are initialised by position, so the fields must stay in the order in which
// CHROMAT_ROLE_INFO passes its values.
struct ColorRoleInfo {
    ColorRole role;
    std::string_view label;
    int listPosition;  // where the editor's role list shows it
    // LoadDefaults copies this column, while a new ColorScheme starts from builtIn. The two differ
    // for Desktop alone: 150 here, 8 built in.
    uint16_t defaultValue;
    uint16_t builtIn;
};

// The size is stated, not counted from the rows. A 32nd row does not compile; a missing one leaves
// a zeroed last entry, whose list position 0 repeats Desktop's and stops the build in
// MakeListOrder.
inline constexpr std::array<ColorRoleInfo, 31> kColorRoles{{
#define CHROMAT_ROLE_INFO(name, label, list, defaultValue, builtIn) \
    {ColorRole::name, label, list, defaultValue, builtIn},
    CHROMAT_COLOR_ROLES(CHROMAT_ROLE_INFO)
#undef CHROMAT_ROLE_INFO
}};

inline constexpr int kColorRoleCount = static_cast<int>(kColorRoles.size());

inline constexpr int StorageIndex(ColorRole role) {
    return static_cast<int>(role);
}

// Does no range check: a role cast from a number above 30 would index past the table. The
// reference is to static data and stays valid.
inline constexpr const ColorRoleInfo& RoleInfo(ColorRole role) {
    return kColorRoles[static_cast<size_t>(role)];
}

// The role shown at a position of the editor's list.
const ColorRoleInfo& RoleAtListPosition(int position);

}  // namespace resources
