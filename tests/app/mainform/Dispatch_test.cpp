// Shortcut dispatch through real key events: which item answers, what a disabled item does, and
// what reaches the editor, with a Latin and with a Russian keyboard layout.
#include "MainFormFixture.h"

#include "MenuTable.h"
#include "MenuTree.h"
#include "ShortcutNotation.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>

#include <algorithm>
#include <set>

namespace tovu::testing {
namespace {

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kKeypad = Qt::KeypadModifier;

// X keysyms, which the platform reports as the native virtual key.
constexpr quint32 kKeysymCyrillicI = 0x6c9;

// The handlers the items of these cases run.
const std::initializer_list<authoring::THandlerName> kHandlers = {
    "PairedTagClick", "PairedTagInLineClick", "SingleTagClick", "nbsp1Click",   "HelpMIClick",
    "PasteBtnClick",  "UndoBtnClick",         "CloseBtnClick",  "IDClassClick", "ExitMIClick",
};

// One key press and what it must lead to. Handler and ReachesEditor together tell three outcomes
// apart: an item runs and the editor gets nothing, no item runs and the editor gets the key, or
// neither happens because a disabled item took the key.
struct TCase {
    const char* What;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
    // Zero in the rows where the native key plays no part; the Russian rows give a keysym here, or
    // a plain Latin letter code.
    quint32 NativeVirtualKey;
    // The item that runs, empty when none; whether the editor still receives the key.
    const char* Handler;
    // The name of the item that must arrive as the sender. Several items share one handler, so the
    // handler's name alone would not show which of them answered.
    const char* Sender;
    bool ReachesEditor;
};

class DispatchTest : public MainFormTest, public ::testing::WithParamInterface<TCase> {};

TEST_P(DispatchTest, KeyReachesTheItemTheRuleChooses) {
    const TCase& c = GetParam();
    // Gives the Ctrl+V row a clipboard with text in it, whatever an earlier test or the desktop
    // left there.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    Record(kHandlers);
    FocusEditor();
    // Made after the focus is set and just before the press, so what it holds is the outcome of
    // this one key.
    TKeyRecorder editor(*Form().EditorView());

    Press(c.Key, c.Modifiers, c.Text, c.NativeVirtualKey);

    std::vector<TRun> expected;
    // With an empty Handler the expected list stays empty, so such a row demands that no recorded
    // handler ran; it does not skip the check.
    if (*c.Handler != '\0') expected.push_back({c.Handler, c.Sender});
    EXPECT_EQ(Runs, expected);
    // The editor must see the key once and unchanged, or not at all. For the Ctrl+Z row both lists
    // are empty: nothing ran and nothing was passed on.
    EXPECT_EQ(editor.Keys, c.ReachesEditor ? std::vector<int>{c.Key} : std::vector<int>{});
}

// The default state of the menus is part of these rows: Ctrl+Z expects nothing because the undo
// item found first starts disabled. The keypad rows differ from each other on purpose: Ctrl with
// the keypad's minus finds no item and goes to the editor, while Ctrl with the keypad's Enter runs
// BR_MI just as the main Enter does.
INSTANTIATE_TEST_SUITE_P(
    EditorFocused, DispatchTest,
    ::testing::Values(
        TCase{"first of two items on one key", Qt::Key_S, kCtrl | kAlt, {}, 0, "PairedTagClick", "STYLE1", false},
        TCase{"hidden item", Qt::Key_C, kShift | kCtrl, {}, 0, "PairedTagInLineClick", "CENTER1", false},
        TCase{"Ctrl+A is a link, not select-all", Qt::Key_A, kCtrl, {}, 0, "PairedTagInLineClick", "A1", false},
        TCase{"context menu before main menu", Qt::Key_V, kCtrl, {}, 0, "PasteBtnClick", "PastePMI", false},
        TCase{"disabled item swallows its key", Qt::Key_Z, kCtrl, {}, 0, "", "", false},
        TCase{"function key item", Qt::Key_F1, Qt::NoModifier, {}, 0, "HelpMIClick", "HelpMI", false},
        TCase{"tab menu shortcuts are labels", Qt::Key_W, kCtrl, {}, 0, "CloseBtnClick", "CloseMI", false},
        TCase{"Alt item", Qt::Key_I, kAlt, {}, 0, "IDClassClick", "ID1", false},
        TCase{"Alt+X exits", Qt::Key_X, kAlt, {}, 0, "ExitMIClick", "ExitMI", false},
        TCase{"main minus with Ctrl", Qt::Key_Minus, kCtrl, {}, 0, "nbsp1Click", "N1571", false},
        TCase{"main minus with Alt", Qt::Key_Minus, kAlt, {}, 0, "nbsp1Click", "ndash1", false},
        TCase{"keypad minus is another key", Qt::Key_Minus, kCtrl | kKeypad, {}, 0, "", "", true},
        TCase{"Ctrl+Enter", Qt::Key_Return, kCtrl, {}, 0, "SingleTagClick", "BR_MI", false},
        TCase{"keypad Enter is Enter", Qt::Key_Enter, kCtrl | kKeypad, {}, 0, "SingleTagClick", "BR_MI", false},
        TCase{"Ctrl+Space", Qt::Key_Space, kCtrl, {}, 0, "nbsp1Click", "nbsp1", false},
        TCase{"Ctrl+F12", Qt::Key_F12, kCtrl, {}, 0, "nbsp1Click", "raquo1", false},
        TCase{"a key no item carries", Qt::Key_Y, kCtrl, {}, 0, "", "", true},
        TCase{"plain letter", Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), 0, "", "", true},
        TCase{"a function key of the window goes on", Qt::Key_F5, Qt::NoModifier, {}, 0, "", "", true}),
    [](const ::testing::TestParamInfo<TCase>& info) { return "Case" + std::to_string(info.index); });

// A Russian layout: Qt reports the Cyrillic letter, or with Ctrl and a Latin layout installed
// beside it, the Latin key with the Cyrillic keysym as the native key.
INSTANTIATE_TEST_SUITE_P(
    RussianLayout, DispatchTest,
    ::testing::Values(TCase{"Ctrl+И as Cyrillic", 0x418, kCtrl, QStringLiteral("и"), kKeysymCyrillicI,
                            "PairedTagInLineClick", "B1", false},
                      TCase{"Ctrl+И as Latin", Qt::Key_B, kCtrl, QStringLiteral("и"), kKeysymCyrillicI,
                            "PairedTagInLineClick", "B1", false},
                      TCase{"Alt+Д", 0x414, kAlt, QStringLiteral("д"), 0x6c4, "SingleTagClick", "LINKCSS1", false},
                      TCase{"Ctrl+Alt+Ы", 0x42B, kCtrl | kAlt, QStringLiteral("ы"), 0x6d9, "PairedTagClick", "STYLE1",
                            false},
                      TCase{"Shift+Ctrl+С", 0x421, kShift | kCtrl, QStringLiteral("С"), 0x6f3, "PairedTagInLineClick",
                            "CENTER1", false},
                      TCase{"a layout-independent native key", 0x418, kCtrl, QStringLiteral("и"), 'B',
                            "PairedTagInLineClick", "B1", false},
                      TCase{"Ctrl+Н, no item", 0x41D, kCtrl, QStringLiteral("н"), 0x6ee, "", "", true},
                      TCase{"plain Cyrillic letter is typed", 0x418, Qt::NoModifier, QStringLiteral("и"),
                            kKeysymCyrillicI, "", "", true}),
    [](const ::testing::TestParamInfo<TCase>& info) { return "Case" + std::to_string(info.index); });

// The same key as the Ctrl+V row of the table, but with the focus on the tabs: there PastePMI
// answered, here PasteMI does.
TEST_F(MainFormTest, OutsideTheEditorTheMainMenuAnswers) {
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    Record(kHandlers);
    FocusTabs();
    Press(Qt::Key_V, kCtrl);
    EXPECT_EQ(Runs, (std::vector<TRun>{{"PasteBtnClick", "PasteMI"}}));
}

TEST_F(MainFormTest, EnablingAnItemLetsItsKeyRunAndASubmenuDisablesItsItems) {
    Record({"UndoBtnClick", "right1Click"});
    FocusEditor();
    // UndoPMI starts disabled, as the Ctrl+Z row above relies on, so it has to be enabled before
    // its key can run.
    Form().SetEnabled("UndoPMI", true);
    Press(Qt::Key_Z, kCtrl);
    EXPECT_EQ(Runs, (std::vector<TRun>{{"UndoBtnClick", "UndoPMI"}}));

    // A disabled parent stops the item without hiding the key from the search.
    Form().SetEnabled("UndoPMI", false);
    // Now the main menu's item could run, yet with the editor focused the search stops at the
    // disabled UndoPMI and does not go on to this one.
    Form().SetEnabled("UndoMI", true);
    Runs.clear();
    Press(Qt::Key_Z, kCtrl);
    EXPECT_TRUE(Runs.empty()) << "the context menu's disabled item is found first";
    // Away from the editor UndoMI is the item found, so from here on the state of its parent
    // decides.
    FocusTabs();
    Form().SetEnabled("EditMenu", false);
    Press(Qt::Key_Z, kCtrl);
    EXPECT_TRUE(Runs.empty());
    // Enabling the parent is enough: UndoMI kept its own enabled state while EditMenu was
    // disabled. Runs is still empty from the press before, so the one entry expected below comes
    // from this press.
    Form().SetEnabled("EditMenu", true);
    Press(Qt::Key_Z, kCtrl);
    EXPECT_EQ(Runs, (std::vector<TRun>{{"UndoBtnClick", "UndoMI"}}));
}

TEST_F(MainFormTest, HiddenItemsKeepTheirEnabledStateThroughShowingAndHiding) {
    Record({"PairedTagInLineClick"});
    // Disabled while hidden, then shown: the state set earlier must appear on the visible action.
    Form().SetEnabled("CENTER1", false);
    Form().SetVisible("CENTER1", true);
    EXPECT_FALSE(Form().Item("CENTER1")->isEnabled());
    Form().SetVisible("CENTER1", false);
    // The reverse order: the item is enabled after it was hidden again. The state is asked of the
    // form rather than of the action, and the key press that follows shows that a hidden item
    // still answers its shortcut.
    Form().SetEnabled("CENTER1", true);
    EXPECT_TRUE(Form().IsEnabled("CENTER1"));
    Press(Qt::Key_C, kShift | kCtrl);
    EXPECT_EQ(Runs, (std::vector<TRun>{{"PairedTagInLineClick", "CENTER1"}}));
}

TEST_F(MainFormTest, ClickingAMenuItemRunsItsHandlerWithTheItemAsSender) {
    Record({"PairedTagInLineClick", "InsertCSSPropertyClick"});
    Form().Item("STRONG1")->trigger();
    Form().Item("borderleft1")->trigger();
    EXPECT_EQ(Runs,
              (std::vector<TRun>{{"PairedTagInLineClick", "STRONG1"}, {"InsertCSSPropertyClick", "borderleft1"}}));
    // The way back from an action to its row in the menu table, whose caption holds the angle
    // brackets as written.
    EXPECT_EQ(Form().MenuItemOf(Form().Item("STRONG1"))->Caption, "<STRONG> - сильное выделение");
}

}  // namespace
}  // namespace tovu::testing

namespace tovu::testing {
namespace {

// No item is dead by either way in: each runs its handler with itself as the sender when clicked,
// and each key of the menus runs the first item carrying it (the editor's menu before the main
// menu, depth first), whichever menu is not yet made.
TEST_F(MainFormTest, EveryItemAnswersItsClickAndEveryShortcutTheFirstItemCarryingIt) {
    // A set, because many items share a handler: each name is connected once, and one click then
    // gives one entry in Runs.
    std::set<std::string> handlers;
    for (const authoring::TMenuItem& item : authoring::MenuItems()) {
        if (!item.Handler.empty()) handlers.insert(std::string(item.Handler));
        // A disabled item swallows its key, so the commands are enabled first; otherwise items
        // that start disabled, such as UndoPMI, would record nothing.
        if (item.Kind == authoring::TMenuItemKind::Command) Form().SetEnabled(item.Name, true);
    }
    for (const std::string& name : handlers) {
        const std::optional<authoring::THandlerName> handler = authoring::THandlerName::Find(name);
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(handler.has_value()) << name;
        // The name is captured by value. The set it comes from is local to this test, while the
        // window holding the handler lives on until the fixture takes it down.
        Form().ConnectHandler(*handler, [this, name](QObject* sender) {
            // A missing sender is recorded as an empty name, so it fails the comparison with the
            // item's name instead of crashing here.
            Runs.push_back({name, sender != nullptr ? sender->objectName().toStdString() : std::string()});
        });
    }
    // The shortcuts already tried. A later item with the same one is shadowed by the first, so its
    // key is not pressed again.
    std::vector<zt::TShortcut> pressed;
    // The order of the two roots is the rule being tested. Ctrl+V is carried by PastePMI and
    // PasteMI: the first pass presses it and expects PastePMI, and the second pass skips PasteMI.
    // An item under another root matches neither pass, so its shortcut is not pressed at all.
    for (const std::string_view root : {authoring::kEditorMenu, authoring::kMainMenu}) {
        for (const authoring::TMenuItem& item : authoring::MenuItems()) {
            if (item.Shortcut.IsEmpty() || authoring::RootMenuOf(item) != root ||
                std::find(pressed.begin(), pressed.end(), item.Shortcut) != pressed.end())
                continue;
            pressed.push_back(item.Shortcut);
            // The portable text of the shortcut is parsed by Qt itself, which yields the key and
            // the modifiers to send.
            const QKeySequence keys = QKeySequence::fromString(
                QString::fromStdString(authoring::PortableText(item.Shortcut)), QKeySequence::PortableText);
            // Only the first key combination is pressed below, so the text must have been read as
            // exactly one.
            ASSERT_EQ(keys.count(), 1) << item.Name;
            Runs.clear();
            // Set again for each key, because the editor's menu comes first in the search while
            // the editor has the focus.
            FocusEditor();
            Press(keys[0].key(), keys[0].keyboardModifiers());
            EXPECT_EQ(Runs, (std::vector<TRun>{{std::string(item.Handler), std::string(item.Name)}}))
                << authoring::PortableText(item.Shortcut);
        }
    }
    // Clicks are tried for all commands, including those whose shortcut was skipped above as
    // shadowed.
    for (const authoring::TMenuItem& item : authoring::MenuItems()) {
        if (item.Kind != authoring::TMenuItemKind::Command) continue;
        Runs.clear();
        Form().Item(item.Name)->trigger();
        EXPECT_EQ(Runs, (std::vector<TRun>{{std::string(item.Handler), std::string(item.Name)}}));
    }
}

}  // namespace
}  // namespace tovu::testing
