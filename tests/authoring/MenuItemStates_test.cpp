// Checks the state table: start states from the menu table, changes by name, items from elsewhere.
#include "MenuItemStates.h"

#include "MenuTree.h"

#include <gtest/gtest.h>

#include <string_view>

namespace authoring {
namespace {

// The table's flags are negative, DisabledAtStart and Hidden, while the state table answers
// positively, hence the negations.
TEST(MenuStateTable, StartsAsTheTableCreatesItems) {
    const TMenuStateTable states;
    for (const TMenuItem& item : MenuItems()) {
        EXPECT_EQ(states.IsEnabled(item), !item.DisabledAtStart) << item.Name;
        EXPECT_EQ(states.IsVisible(item), !item.Hidden) << item.Name;
    }
}

TEST(MenuStateTable, ChangesOneItemByNameAndRefusesUnknownNames) {
    TMenuStateTable states;
    // These names must exist in the menu table, because the lookup result is dereferenced
    // directly.
    const TMenuItem& undo = *FindMenuItem("UndoMI");
    const TMenuItem& undoContext = *FindMenuItem("UndoPMI");
    const TMenuItem& recent = *FindMenuItem("FileName1");

    EXPECT_TRUE(states.SetEnabled("UndoMI", true));
    EXPECT_TRUE(states.IsEnabled(undo));
    // The context menu's undo is a separate item: enabling one by name leaves the other as it
    // started.
    EXPECT_FALSE(states.IsEnabled(undoContext));
    EXPECT_TRUE(states.SetEnabled("UndoMI", false));
    EXPECT_FALSE(states.IsEnabled(undo));

    EXPECT_TRUE(states.SetVisible("FileName1", true));
    EXPECT_TRUE(states.IsVisible(recent));
    EXPECT_FALSE(states.IsVisible(*FindMenuItem("FileNam2")));
    // Showing an item does not touch its enabled state.
    EXPECT_TRUE(states.IsEnabled(recent));

    // Names are matched with their case, so "undomi" is unknown. The refused call must also leave
    // UndoMI disabled, as checked below.
    EXPECT_FALSE(states.SetEnabled("undomi", true));
    EXPECT_FALSE(states.SetVisible("NoSuchItem", true));
    EXPECT_FALSE(states.IsEnabled(undo));
}

TEST(MenuStateTable, AnItemFromElsewhereIsMatchedByNameOrAnswersItsStartState) {
    TMenuStateTable states;
    ASSERT_TRUE(states.SetEnabled("CopyMI", true));
    ASSERT_TRUE(states.SetVisible("CopyMI", false));
    // A copy has a different address from the table's row, so its changed states can be found only
    // by name.
    const TMenuItem copyOfCopy = *FindMenuItem("CopyMI");
    EXPECT_TRUE(states.IsEnabled(copyOfCopy));
    EXPECT_FALSE(states.IsVisible(copyOfCopy));

    // With no row of that name, the answers come from the item's own flags.
    const TMenuItem stranger{.Name = "Stranger", .Caption = "x", .Hidden = true, .DisabledAtStart = true};
    EXPECT_FALSE(states.IsEnabled(stranger));
    EXPECT_FALSE(states.IsVisible(stranger));
    const TMenuItem plain{.Name = "Plain", .Caption = "y"};
    EXPECT_TRUE(states.IsEnabled(plain));
    EXPECT_TRUE(states.IsVisible(plain));
}

}  // namespace
}  // namespace authoring
