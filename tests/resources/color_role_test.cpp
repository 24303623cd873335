/*
 * Checks the table of colour roles against the fixed numbers and spellings that saved data and the
 * on-screen list depend on. It ties each row to its storage slot, its list position and its two
 * colour values, and follows the lookups by role and by position back to the table. The tests only
 * read the table, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string_view>

#include "resources/color_role.h"
#include "resources/color_scheme.h"

namespace {

using resources::ColorRole;
using resources::kColorRoles;

TEST(ColorRoleTable, HoldsTheThirtyOneRolesInStorageOrderUnderDistinctLabels) {
    // Stops the test here on a mismatch, since the loop below indexes the table with a fixed 31
    // and would run past a shorter one.
    ASSERT_EQ(resources::kColorRoleCount, 31);
    std::set<std::string_view> labels;
    for (int i = 0; i < 31; ++i) {
        SCOPED_TRACE(i);
        const resources::ColorRoleInfo& info = kColorRoles[i];
        EXPECT_EQ(resources::StorageIndex(info.role), i);
        // Compares addresses, not contents: the lookup must return the table's own row, and a copy
        // would fail.
        EXPECT_EQ(&resources::RoleInfo(info.role), &info);
        EXPECT_FALSE(info.label.empty());
        labels.insert(info.label);
    }
    EXPECT_EQ(labels.size(), 31u);
}

// The rows that files and users rely on: the label as the program spells it ("Dailog"), and the
// storage slots that Lodestar and the export files read.
TEST(ColorRoleTable, TheRowsThatMatter) {
    struct Row {
        ColorRole role;
        std::string_view label;
        int storage;
        int list;
    };
    for (const Row& r :
         {Row{ColorRole::Desktop, "Desktop", 0, 0}, Row{ColorRole::MenuText, "Menu Text", 8, 8},
          Row{ColorRole::Dialog, "Dailog", 11, 11},
          Row{ColorRole::ChildWindow, "Child Window", 21, 21},
          Row{ColorRole::InputHighlight, "Input Highlight", 22, 27}}) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(resources::RoleInfo(r.role).label, r.label);
        EXPECT_EQ(resources::StorageIndex(r.role), r.storage);
        // Four of these rows have equal storage and list numbers; only Input Highlight, stored in
        // slot 22 but listed at 27, shows the two being mixed up.
        EXPECT_EQ(resources::RoleInfo(r.role).listPosition, r.list);
    }
}

TEST(ColorRoleTable, ListPositionsAreAPermutationAndLeadBackToTheirRole) {
    std::set<int> positions;
    for (const resources::ColorRoleInfo& info : kColorRoles) positions.insert(info.listPosition);
    // The set drops duplicates, so 31 distinct values running from 0 to 30 leave no gap and no
    // position used twice.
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
