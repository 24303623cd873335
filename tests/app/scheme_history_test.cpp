/*
 * Checks the list of states behind undo and redo: Start sets the first state, Record adds one that
 * differs from the current state, and Undo and Redo return the state they reach, or nullptr at
 * either end.
 */
#include "app/scheme_history.h"

#include <gtest/gtest.h>

namespace {

using app::SchemeHistory;
using app::SchemeState;
using resources::ColorRole;

SchemeState Desktop(uint16_t value, uint8_t mode = 25) {
    SchemeState state;
    state.scheme[ColorRole::Desktop] = value;
    state.mode = mode;
    return state;
}

TEST(SchemeHistory, StepsBackAndForthAndANewStateDropsTheUndoneOnes) {
    SchemeHistory history;
    // Before Start there is no history to add to, so Record refuses.
    EXPECT_FALSE(history.Record(Desktop(1)));
    history.Start(Desktop(8));
    EXPECT_FALSE(history.Record(Desktop(8))) << "the state shown is no change";
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_TRUE(history.Record(Desktop(40)));
    EXPECT_TRUE(history.Record(Desktop(40, 26))) << "a mode of its own is a change";
    EXPECT_EQ(history.Redo(), nullptr);

    ASSERT_NE(history.Undo(), nullptr);
    const SchemeState* first = history.Undo();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, Desktop(8));
    EXPECT_EQ(history.Undo(), nullptr);
    const SchemeState* again = history.Redo();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, Desktop(40));

    // The list was 8, 40, 40 in mode 26, with the second state current. Recording 41 drops the
    // third and leaves 8, 40, 41.
    EXPECT_TRUE(history.Record(Desktop(41)));
    EXPECT_EQ(history.Redo(), nullptr) << "the undone mode change is gone";
    EXPECT_EQ(history.Size(), 3u);
}

TEST(SchemeHistory, KeepsTheNewestStatesUpToItsLimit) {
    SchemeHistory history;
    history.Start(Desktop(0));
    // Together with the 0 above this makes kLimit + 10 states. The ten oldest, 0 to 9, fall out,
    // so undoing all the way ends at 10.
    for (uint16_t v = 1; v < SchemeHistory::kLimit + 10; ++v) history.Record(Desktop(v));
    EXPECT_EQ(history.Size(), SchemeHistory::kLimit);
    const SchemeState* oldest = nullptr;
    for (const SchemeState* s = history.Undo(); s != nullptr; s = history.Undo()) oldest = s;
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(oldest->scheme[ColorRole::Desktop], 10);
}

}  // namespace
