#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string_view>

#include "resources/color_role.h"
#include "resources/color_scheme.h"

namespace {

using resources::ColorRole;
using resources::kColorRoles;

struct Row {
    std::string_view label;
    int list;
    uint16_t defaultValue;
    uint16_t builtIn;
};

// Written out apart from the table in the header, so a slip in either shows up here.
constexpr Row kExpected[31] = {
    {"Desktop", 0, 150, 8},
    {"Active Title Bar", 1, 1, 1},
    {"Inactive Title Bar", 3, 8, 8},
    {"Active Title Bar Text", 2, 15, 15},
    {"Inactive Title Bar Text", 4, 7, 7},
    {"Menu", 5, 7, 7},
    {"Menu Highlight", 6, 15, 15},
    {"Menu Shadow/Inactive Text", 7, 8, 8},
    {"Menu Text", 8, 0, 0},
    {"Menu Selection Bar", 9, 1, 1},
    {"Menu Selection Bar Text", 10, 15, 15},
    {"Dailog", 11, 7, 7},
    {"Dialog Highlight", 12, 15, 15},
    {"Dialog Shadow One", 13, 8, 8},
    {"Dialog Shadow Two", 14, 0, 0},
    {"Dialog Text", 15, 0, 0},
    {"Control", 16, 7, 7},
    {"Control Highlight", 17, 30, 30},
    {"Control Shadow One", 18, 8, 8},
    {"Control Shadow Two/Check/Radio Button", 19, 0, 0},
    {"Control Text", 20, 0, 0},
    {"Child Window", 21, 15, 15},
    {"Input Highlight", 27, 15, 15},
    {"Input Shadow One", 28, 8, 8},
    {"Input Window Shadow Two", 29, 0, 0},
    {"Child Window Text", 22, 0, 0},
    {"Child Window Selected Text", 23, 15, 15},
    {"Child Window Selected Background", 24, 1, 1},
    {"Child Window Inactive Selected Text", 25, 0, 0},
    {"Child Window Inactive Selected Background", 26, 29, 29},
    {"Scroll Bar Background", 30, 29, 29},
};

TEST(ColorRoleTable, HoldsTheThirtyOneRolesInStorageOrder) {
    ASSERT_EQ(resources::kColorRoleCount, 31);
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(i);
        const resources::ColorRoleInfo& info = kColorRoles[i];
        EXPECT_EQ(resources::StorageIndex(info.role), i);
        EXPECT_EQ(&resources::RoleInfo(info.role), &info);
        EXPECT_EQ(info.label, kExpected[i].label);
        EXPECT_EQ(info.listPosition, kExpected[i].list);
        EXPECT_EQ(info.defaultValue, kExpected[i].defaultValue);
        EXPECT_EQ(info.builtIn, kExpected[i].builtIn);
    }
    EXPECT_EQ(resources::RoleInfo(ColorRole::Dialog).label, "Dailog");
    EXPECT_EQ(resources::StorageIndex(ColorRole::MenuText), 8);
    EXPECT_EQ(resources::StorageIndex(ColorRole::ChildWindow), 21);
}

TEST(ColorRoleTable, ListPositionsAreAPermutationAndLeadBackToTheirRole) {
    std::set<int> positions;
    for (const resources::ColorRoleInfo& info : kColorRoles) positions.insert(info.listPosition);
    ASSERT_EQ(positions.size(), 31u);
    EXPECT_EQ(*positions.begin(), 0);
    EXPECT_EQ(*positions.rbegin(), 30);

    for (int position = 0; position < 31; ++position) {
        EXPECT_EQ(resources::RoleAtListPosition(position).listPosition, position);
    }
    // Where the list departs from the storage order.
    EXPECT_EQ(resources::RoleAtListPosition(2).role, ColorRole::ActiveTitleBarText);
    EXPECT_EQ(resources::RoleAtListPosition(3).role, ColorRole::InactiveTitleBar);
    EXPECT_EQ(resources::RoleAtListPosition(22).role, ColorRole::ChildWindowText);
    EXPECT_EQ(resources::RoleAtListPosition(27).role, ColorRole::InputHighlight);
    EXPECT_EQ(resources::RoleAtListPosition(29).role, ColorRole::InputWindowShadowTwo);
    EXPECT_THROW(resources::RoleAtListPosition(31), std::out_of_range);
    EXPECT_THROW(resources::RoleAtListPosition(-1), std::out_of_range);
}

TEST(ColorRoleTable, DefaultDiffersFromBuiltInOnlyInDesktop) {
    for (const resources::ColorRoleInfo& info : kColorRoles) {
        if (info.role == ColorRole::Desktop) {
            EXPECT_EQ(info.defaultValue, 150);
            EXPECT_EQ(info.builtIn, 8);
        } else {
            EXPECT_EQ(info.defaultValue, info.builtIn) << info.label;
        }
    }
}

}  // namespace
