// The Qt menus against the menu table: every item in its place and order, with its caption,
// shortcut, handler and start flags.
#include "MainFormFixture.h"

#include "MenuTree.h"
#include "ShortcutNotation.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <set>

namespace tovu::testing {
namespace {

using authoring::TMenuItem;
using authoring::TMenuItemKind;

// Compares the menus the window builds with the table behind them. One test gathers the parent
// names from the table, lets Container find the widget for each and compares object names in
// order; another walks the table and checks each action's own state. The rest fix some exact
// captions, the hidden menu, the names of the value slots, and the states of items changed before
// the menus were built. Item names are the key throughout: they serve as the actions' object names
// and as the argument of Item().
[[nodiscard]] QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The widget whose actions are the items under parent.
[[nodiscard]] QWidget* Container(TMainForm& form, std::string_view parent) {
    // Three parents are not items themselves and have containers of their own; any other parent is
    // the name of a submenu item.
    if (parent == authoring::kMainMenu) return form.menuBar();
    if (parent == authoring::kEditorMenu) return FindPart<QMenu>(form, "PopupMenu1");
    if (parent == authoring::kTabMenu) return FindPart<QMenu>(form, "TabPopupMenu");
    return form.Submenu(parent);
}

TEST_F(MainFormTest, EveryMenuHoldsTheTableItemsInTableOrder) {
    // A set, so that each parent is compared once however many items it has. A submenu without
    // items in the table does not turn up here.
    std::set<std::string_view> parents;
    for (const TMenuItem& item : authoring::MenuItems()) parents.insert(item.Parent);
    for (const std::string_view parent : parents) {
        QWidget* container = Container(Form(), parent);
        ASSERT_NE(container, nullptr) << parent;
        QStringList shown;
        for (const QAction* action : container->actions()) shown << action->objectName();
        QStringList expected;
        for (const TMenuItem* item : authoring::MenuChildren(parent)) expected << Q(item->Name);
        // The whole lists are compared, so a missing, an extra and a misplaced item each fail,
        // separators included.
        EXPECT_EQ(shown, expected) << parent;
    }
}

TEST_F(MainFormTest, EveryItemHasItsKindCaptionShortcutHandlerAndStartFlags) {
    for (const TMenuItem& item : authoring::MenuItems()) {
        SCOPED_TRACE(std::string(item.Name));
        QAction* action = Form().Item(item.Name);
        ASSERT_NE(action, nullptr);
        // Compared by address: the window must give back this very entry of the table, so the loop
        // has to take its items by reference.
        EXPECT_EQ(Form().MenuItemOf(action), &item);
        EXPECT_EQ(action->isSeparator(), item.Kind == TMenuItemKind::Separator);
        EXPECT_EQ(action->menu() != nullptr, item.Kind == TMenuItemKind::Submenu);
        // An unset property reads as an empty string, so an item without a handler passes whether
        // the property is absent or empty.
        EXPECT_EQ(action->property(kHandlerProperty).toString(), Q(item.Handler));
        // Qt does not own the keys: the window's dispatch answers them.
        EXPECT_TRUE(action->shortcut().isEmpty());

        if (item.Kind == TMenuItemKind::Submenu) {
            EXPECT_EQ(action->menu(), Form().Submenu(item.Name));
            EXPECT_EQ(action->menu()->title(), QString::fromStdString(authoring::MenuText(item)));
        } else if (item.Kind == TMenuItemKind::Command) {
            const QStringList parts = action->text().split(QLatin1Char('\t'));
            EXPECT_EQ(parts.front(), QString::fromStdString(authoring::MenuText(item)));
            // The caption and the shortcut share the action's text with a tab between them. This
            // must hold before parts.back() is read as the shortcut: with one part it would be the
            // caption again.
            ASSERT_EQ(parts.size(), item.Shortcut.IsEmpty() ? 1 : 2);
            if (!item.Shortcut.IsEmpty()) {
                // The menu shows the platform's own spelling and the table gives the portable one,
                // so both are parsed and compared as keys, not as text.
                const QKeySequence shown = QKeySequence::fromString(parts.back(), QKeySequence::NativeText);
                const QKeySequence expected = QKeySequence::fromString(
                    QString::fromStdString(authoring::PortableText(item.Shortcut)), QKeySequence::PortableText);
                // Two empty sequences would compare equal, so the expected one has to hold a key.
                EXPECT_FALSE(expected.isEmpty());
                EXPECT_EQ(shown, expected) << parts.back().toStdString();
            }
        }

        EXPECT_EQ(action->isVisible(), !item.Hidden);
        // The clipboard is empty, so both Paste items start disabled.
        const bool enabled = !item.DisabledAtStart && item.Name != "PastePMI";
        // The window's answer is checked for hidden items too, the action's own flag only for
        // shown ones: a hidden action may differ from the state the window keeps for it.
        EXPECT_EQ(Form().IsEnabled(item.Name), enabled);
        if (!item.Hidden) {
            EXPECT_EQ(action->isEnabled(), enabled);
        }
    }
}

TEST_F(MainFormTest, CaptionsKeepBlanksAndShowTheEntitiesAmpersand) {
    struct TCase {
        const char* Name;
        const char* Text;
    };
    // What the menus show: a doubled "&" is drawn as one, a single one marks the access key.
    const TCase cases[] = {
        {"FileMenu", "&Файл"},
        {"nbsp1", "&&nbsp; - неразрывный пробел"},
        {"copy1", "&&copy; - знак авторского права © "},
        {"raquo1", "&&raquo; - правые русские кавычки "},
        {"TEXT1", "         ... TEXT - цвет текста"},
        {"N13", "      ... FACE - название шрифта"},
        {"FindMI", "Найти  ..."},
        {"ID1", "ID=\"\" - идентификатор"},
        {"HelpMI", "Справка"},
    };
    for (const TCase& c : cases) {
        const QAction* action = Form().Item(c.Name);
        ASSERT_NE(action, nullptr) << c.Name;
        // Only the part before the tab is compared, and blanks count: the one that ends the
        // caption of copy1 must still be there.
        EXPECT_EQ(action->text().section(QLatin1Char('\t'), 0, 0), QString::fromUtf8(c.Text)) << c.Name;
    }
}

TEST_F(MainFormTest, HiddenMenusAndTheHelpCommandSitOnTheMenuBar) {
    const QAction* frames = Form().Item("FrameMenu");
    ASSERT_NE(frames, nullptr);
    EXPECT_FALSE(frames->isVisible());
    EXPECT_TRUE(Form().menuBar()->actions().contains(Form().Item("HelpMI")));
    EXPECT_EQ(Form().Item("HelpMI")->menu(), nullptr);
    // The value slots of the editor's menu are List1MI .. List10MI, and there are ten.
    for (int i = 0; i < TFormAuthoring::ValueSlotCount; ++i) {
        EXPECT_EQ(TFormAuthoring::ValueSlotName(i), "List" + std::to_string(i + 1) + "MI");
        EXPECT_NE(Form().Item(TFormAuthoring::ValueSlotName(i)), nullptr) << i;
    }
    // Indexes start at 0 and names at 1, so index 0 is List1MI; the index one past the last must
    // lead to no item.
    EXPECT_EQ(Form().Item(TFormAuthoring::ValueSlotName(TFormAuthoring::ValueSlotCount)), nullptr);
}

TEST(MainFormMenus, AMenuOpenedBeforeAnyLookupShowsItsItemsInTheirStates) {
    test::TScriptedDialogHost dialogs;
    TMainForm form(dialogs);
    // Set before the items exist: they are made in the states the window keeps.
    form.SetEnabled("CutMI", true);
    form.SetVisible("CENTER1", true);
    // The menu is reached through the menu bar, because Item() would be the lookup this test has
    // to do without until the menu has opened.
    QMenu* edit = form.menuBar()->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    edit->popup(QPoint(0, 0));
    QStringList shown;
    for (const QAction* action : edit->actions()) shown << action->objectName();
    EXPECT_EQ(shown, (QStringList{"UndoMI", "RedoMI", "N8", "CutMI", "CopyMI", "PasteMI", "SelectAllMI", "N23",
                                  "FindMI", "ReplaceMI"}));
    edit->hide();
    EXPECT_TRUE(form.Item("CutMI")->isEnabled());
    EXPECT_FALSE(form.Item("CopyMI")->isEnabled());
    // CENTER1 is not among the items of the opened menu, so a state set early reaches items
    // elsewhere as well.
    EXPECT_TRUE(form.Item("CENTER1")->isVisible());
}

}  // namespace
}  // namespace tovu::testing
