// Checks which item a key press reaches: context menu first with the editor focused, depth first,
// hidden items answering, disabled items swallowing, unclaimed keys going on.
#include "ShortcutDispatch.h"

#include "MenuTree.h"
#include "ShortcutNotation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace authoring {
namespace {

using zt::TKey;
using zt::TShiftState;
using zt::TShortcut;

// Turns a table's key text into a shortcut. Text that does not parse is recorded as a failure
// here, and the empty shortcut is returned so the calling test can continue. The empty string
// parses to the empty shortcut without a failure, which the "no key at all" row relies on.
TShortcut Key(std::string_view text) {
    const std::optional<TShortcut> shortcut = ParseShortcut(text);
    EXPECT_TRUE(shortcut.has_value()) << text;
    return shortcut.value_or(TShortcut{});
}

// Maps a null item to an empty name, so a table row can write "" for "no item" and one string
// comparison covers both outcomes.
std::string_view NameOf(const TMenuItem* item) { return item != nullptr ? item->Name : std::string_view{}; }

// One key press and its expected outcome against the real menu table. The views point at string
// literals, so they stay valid for as long as the rows are used.
struct TDispatchCase {
    std::string_view Label;
    std::string_view Key;
    // Decides whether the context menu is searched ahead of the main menu; without focus it is
    // left out of the search.
    bool EditorHasFocus;
    // Changes to the start states before the key is pressed.
    std::vector<std::pair<std::string_view, bool>> Enabled;
    // The item that carries the key ("" when none does), and whether its handler runs.
    std::string_view Carrier;
    // False together with a named Carrier means the key is swallowed: the item is found, but its
    // handler does not run.
    bool Fires;
};

TEST(ShortcutDispatch, KeysReachTheFirstCarrierInSearchOrder) {
    // The rows rely on the start states of the real table, so changing an item's initial enabled
    // state can change an expectation here. For example, Ctrl+C with focus and only CopyMI enabled
    // still stops at CopyPMI, which starts disabled: the carrier is CopyPMI, nothing fires and the
    // key counts as consumed.
    const std::vector<TDispatchCase> cases = {
        {"Ctrl+Alt+S is STYLE1's, never STRONG1's", "Ctrl+Alt+S", true, {}, "STYLE1", true},
        {"Ctrl+Alt+S without focus too", "Ctrl+Alt+S", false, {}, "STYLE1", true},
        {"hidden CENTER1 answers", "Shift+Ctrl+C", true, {}, "CENTER1", true},
        {"context menu first; its copy item is disabled at start and swallows", "Ctrl+C", true, {}, "CopyPMI", false},
        {"context copy item enabled", "Ctrl+C", true, {{"CopyPMI", true}, {"CopyMI", true}}, "CopyPMI", true},
        {"an enabled main item behind a disabled context item is not tried",
         "Ctrl+C",
         true,
         {{"CopyMI", true}},
         "CopyPMI",
         false},
        {"without focus the context menu is skipped", "Ctrl+C", false, {{"CopyPMI", true}}, "CopyMI", false},
        {"without focus the main item runs", "Ctrl+C", false, {{"CopyMI", true}}, "CopyMI", true},
        {"context paste starts enabled", "Ctrl+V", true, {}, "PastePMI", true},
        {"main paste starts disabled", "Ctrl+V", false, {}, "PasteMI", false},
        {"nothing to undo: consumed, nothing runs", "Ctrl+Z", true, {}, "UndoPMI", false},
        {"redo, the editor focused: the context menu's", "Shift+Ctrl+Z", true, {{"RedoPMI", true}}, "RedoPMI", true},
        {"redo, elsewhere: the main menu's", "Shift+Ctrl+Z", false, {{"RedoMI", true}}, "RedoMI", true},
        {"tab menu is never searched", "Ctrl+S", true, {{"TabSave", false}}, "SaveMI", true},
        {"tab menu is never searched, close", "Ctrl+W", false, {}, "CloseMI", true},
        {"Ctrl+A is the empty link", "Ctrl+A", true, {}, "A1", true},
        {"top-level command", "F1", true, {}, "HelpMI", true},
        {"submenu item", "Ctrl+N", true, {}, "N7", true},
        {"disabled submenu swallows its item's key", "Ctrl+N", true, {{"NewMI", false}}, "N7", false},
        {"disabled top-level menu swallows", "Ctrl+O", false, {{"FileMenu", false}}, "OpenMI", false},
        {"main-keyboard minus with Alt", "Alt+Minus", true, {}, "ndash1", true},
        {"main-keyboard minus with Ctrl", "Ctrl+Minus", true, {}, "N1571", true},
        {"Enter", "Ctrl+Enter", true, {}, "BR_MI", true},
        {"Space", "Ctrl+Space", true, {}, "nbsp1", true},
        {"function key with Ctrl", "Ctrl+F12", true, {}, "raquo1", true},
        {"digit", "Ctrl+1", true, {}, "H11", true},
        {"Alt+letter", "Alt+S", true, {}, "Span_MI", true},
        {"no item carries it", "Ctrl+K", true, {}, "", false},
        {"a plain letter goes to the editor", "A", true, {}, "", false},
        {"F9 goes on to the window's key handler", "F9", true, {}, "", false},
        {"modifiers must match exactly", "Ctrl+Alt+Shift+S", true, {}, "", false},
        {"Shift added to a carried key", "Shift+Ctrl+N", false, {}, "", false},
        {"no key at all", "", true, {}, "", false},
    };
    for (const TDispatchCase& c : cases) {
        SCOPED_TRACE(std::string(c.Label));
        // A fresh state table for each row keeps one row's changes from reaching the next.
        TMenuStateTable states;
        // A refused change ends the whole test, not just this row, because the result would
        // otherwise be checked against states the row did not ask for.
        for (const auto& [name, enabled] : c.Enabled) ASSERT_TRUE(states.SetEnabled(name, enabled)) << name;
        const TShortcutMatch match = DispatchShortcut(Key(c.Key), c.EditorHasFocus, states);
        EXPECT_EQ(NameOf(match.Carrier), c.Carrier);
        EXPECT_EQ(NameOf(match.Fired), c.Fires ? c.Carrier : std::string_view{});
        // Consumption follows the carrier and not the fired item, so a swallowed key is still
        // consumed. Only a key without a carrier goes on to the editor or the window.
        EXPECT_EQ(match.Consumed(), !c.Carrier.empty());
    }
}

// Sets visibility both ways: hidden items must still fire, and CENTER1, which answers while hidden
// in the table test above, must answer in the same way once shown.
TEST(ShortcutDispatch, VisibilityIsNotLookedAt) {
    TMenuStateTable states;
    ASSERT_TRUE(states.SetVisible("FileMenu", false));
    ASSERT_TRUE(states.SetVisible("ExitMI", false));
    EXPECT_EQ(NameOf(DispatchShortcut(Key("Alt+X"), false, states).Fired), "ExitMI");
    ASSERT_TRUE(states.SetVisible("CENTER1", true));
    EXPECT_EQ(NameOf(DispatchShortcut(Key("Shift+Ctrl+C"), false, states).Fired), "CENTER1");
}

// Answers every item as enabled, the way a window whose commands can all run would.
class TAllEnabled final : public TMenuItemStates {
public:
    // With nothing disabled no carrier can swallow a key, so Fired shows purely which item the
    // search order reaches first.
    [[nodiscard]] bool IsEnabled(const TMenuItem&) const override { return true; }
    [[nodiscard]] bool IsVisible(const TMenuItem&) const override { return true; }
};

// Walks the real table instead of a list of samples, so a new item whose key collides with an
// earlier one fails here unless it is a context or tab menu twin with the same handler.
TEST(ShortcutDispatch, EveryShortcutOfTheTableReachesItsOwnItemButStrongAndTheTabMenu) {
    const TAllEnabled states;
    for (const TMenuItem& item : MenuItems()) {
        // The empty shortcut reaches no item, so items without a key have nothing to check.
        if (item.Shortcut.IsEmpty()) continue;
        SCOPED_TRACE(std::string(item.Name) + " " + PortableText(item.Shortcut));
        const std::string_view root = RootMenuOf(item);
        const TShortcutMatch unfocused = DispatchShortcut(item.Shortcut, false, states);
        const TShortcutMatch focused = DispatchShortcut(item.Shortcut, true, states);
        if (root == kEditorMenu) {
            // Compares addresses, not names: the match must point into the same storage that
            // MenuItems() hands out.
            EXPECT_EQ(focused.Fired, &item);
            // Without the focus the same key finds the main menu's twin, with the same handler.
            ASSERT_NE(unfocused.Fired, nullptr);
            EXPECT_EQ(RootMenuOf(*unfocused.Fired), kMainMenu);
            EXPECT_EQ(unfocused.Fired->Handler, item.Handler);
        } else if (root == kTabMenu) {
            // The tab menu is not searched, so its key works only through a main menu item, and
            // that item must run the same handler.
            ASSERT_NE(unfocused.Fired, nullptr);
            EXPECT_EQ(RootMenuOf(*unfocused.Fired), kMainMenu);
            EXPECT_EQ(unfocused.Fired->Handler, item.Handler);
        } else {
            // STRONG1 carries the same key as STYLE1 but comes later in the search, so pressing
            // Ctrl+Alt+S gives STYLE1 for both items.
            const std::string_view expected = item.Name == "STRONG1" ? "STYLE1" : item.Name;
            EXPECT_EQ(NameOf(unfocused.Fired), expected);
            // With focus, either the same item answers or a context menu item takes the key first,
            // as CopyPMI does for CopyMI on Ctrl+C. A null result also differs from the expected
            // name, so it enters this branch and fails the assertion below.
            const bool twinInContext = NameOf(focused.Fired) != expected;
            if (twinInContext) {
                ASSERT_NE(focused.Fired, nullptr);
                EXPECT_EQ(RootMenuOf(*focused.Fired), kEditorMenu);
                EXPECT_EQ(focused.Fired->Handler, item.Handler);
            }
        }
    }
}

// A small table: a submenu item and a later sibling share a key, a second menu and the context
// menu carry it too, and a key only the tab menu carries.
constexpr TMenuItem kSample[] = {
    {.Name = "M1", .Caption = "m1", .Parent = kMainMenu, .Kind = TMenuItemKind::Submenu},
    {.Name = "Sub", .Caption = "sub", .Parent = "M1", .Kind = TMenuItemKind::Submenu},
    {.Name = "Deep",
     .Caption = "deep",
     .Shortcut = {TKey::Q, TShiftState::Ctrl},
     .Handler = "DeepClick",
     .Parent = "Sub"},
    {.Name = "Later",
     .Caption = "later",
     .Shortcut = {TKey::Q, TShiftState::Ctrl},
     .Handler = "LaterClick",
     .Parent = "M1"},
    {.Name = "M2", .Caption = "m2", .Parent = kMainMenu, .Kind = TMenuItemKind::Submenu},
    {.Name = "Other",
     .Caption = "other",
     .Shortcut = {TKey::Q, TShiftState::Ctrl},
     .Handler = "OtherClick",
     .Parent = "M2"},
    {.Name = "Pop",
     .Caption = "pop",
     .Shortcut = {TKey::Q, TShiftState::Ctrl},
     .Handler = "PopClick",
     .Parent = kEditorMenu,
     .Hidden = true},
    {.Name = "Tab",
     .Caption = "tab",
     .Shortcut = {TKey::E, TShiftState::Ctrl},
     .Handler = "TabClick",
     .Parent = kTabMenu},
};

// Like TDispatchCase, but it only disables items, and it names the fired item directly: "" means
// that nothing ran.
struct TSampleCase {
    std::string_view Label;
    TShortcut Key;
    bool EditorHasFocus;
    std::vector<std::string_view> Disabled;
    std::string_view Carrier;
    std::string_view Fired;
};

// Four sample items carry Ctrl+Q: Deep, Later, Other and Pop. Without focus the search enters M1,
// then Sub, and stops at Deep. Disabling Sub does not move the search on to Later: Deep remains
// the carrier and nothing fires.
TEST(ShortcutDispatch, DuplicateKeysResolveDepthFirstInTableOrder) {
    const TShortcut ctrlQ{TKey::Q, TShiftState::Ctrl};
    const std::vector<TSampleCase> cases = {
        {"submenu items come before later siblings", ctrlQ, false, {}, "Deep", "Deep"},
        {"a disabled first carrier swallows; later carriers are not tried", ctrlQ, false, {"Deep"}, "Deep", ""},
        {"a disabled submenu swallows for its items", ctrlQ, false, {"Sub"}, "Deep", ""},
        {"a disabled later sibling changes nothing", ctrlQ, false, {"Later", "M2"}, "Deep", "Deep"},
        {"the context menu comes first although it is later in the table", ctrlQ, true, {}, "Pop", "Pop"},
        {"a disabled context item swallows before the main menu", ctrlQ, true, {"Pop"}, "Pop", ""},
        {"a key only the tab menu carries goes on", {TKey::E, TShiftState::Ctrl}, true, {}, "", ""},
    };
    for (const TSampleCase& c : cases) {
        SCOPED_TRACE(std::string(c.Label));
        // The states and the dispatch call below must use the same table, since the names disabled
        // here belong to kSample and not to the real menu.
        TMenuStateTable states(kSample);
        for (std::string_view name : c.Disabled) ASSERT_TRUE(states.SetEnabled(name, false)) << name;
        const TShortcutMatch match = DispatchShortcut(c.Key, c.EditorHasFocus, states, kSample);
        EXPECT_EQ(NameOf(match.Carrier), c.Carrier);
        EXPECT_EQ(NameOf(match.Fired), c.Fired);
    }
}

}  // namespace
}  // namespace authoring
