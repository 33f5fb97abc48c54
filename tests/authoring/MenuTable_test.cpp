// Checks the menu table against the program's menus: order, captions, shortcuts, handlers, flags.
#include "MenuTable.h"
#include "MenuTree.h"
#include "ShortcutNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {
namespace {

using zt::TShortcut;

using Names = std::vector<std::string_view>;

// One menu and its direct items. Parent is either one of the three root constants or the name of
// an item that opens a submenu; deeper levels have rows of their own. For example, "NewMI" appears
// as a child of "FileMenu" and again as the parent of "N7". When an item is added to the menu
// table, its name must go into the right row here at its screen position, because the rows are
// compared as ordered lists.
struct TChildrenRow {
    std::string_view Parent;
    Names Children;
};

// Every menu and submenu with its items in screen order.
const std::vector<TChildrenRow> kExpectedChildren = {
    {kMainMenu,
     {"FileMenu", "EditMenu", "DocMenu", "TextMenu", "SymbolMenu", "ParamMenu", "ListMenu", "InsertMenu", "TableMenu",
      "FrameMenu", "CSSTextMenu", "CSSBlockMenu", "HelpMI"}},
    {"FileMenu",
     {"NewMI", "OpenMI", "SaveMI", "SaveAsMI", "CloseMI", "BrowserMI", "N11", "FontMI", "ToolsMI", "FileSep",
      "FileName1", "FileNam2", "FileName3", "FileName4", "FileName5", "N1", "ExitMI"}},
    {"NewMI", {"N7", "NewNormalMI", "NewHTTMI", "NewCSSFileMI", "NewFrameMI"}},
    {"EditMenu", {"UndoMI", "RedoMI", "N8", "CutMI", "CopyMI", "PasteMI", "SelectAllMI", "N23", "FindMI", "ReplaceMI"}},
    {"DocMenu",
     {"HTML1", "HEAD1", "TITLE1", "LINKCSS1", "STYLE1", "SCRIPT1", "SCRIPTJavascript1", "BODY1", "TEXT1", "BGCOLOR1",
      "BACKGROUND1", "LINK1", "ALINK1", "VLINK1", "CheckSep", "CheckPageMI", "NextHintMI", "PrevHintMI", "ToUtf8MI"}},
    {"TextMenu",
     {"FONT1", "N13", "SIZE2", "COLOR2", "EM1", "STRONG1", "CODE1", "PRE1", "B1", "I1", "U1", "tt1", "SUB1", "SUP1"}},
    {"N13", {"FACE1", "SIZE1", "COLOR1", "cursive1"}},
    {"SIZE2", {"N110", "SIZE21", "SIZE13", "SIZE24", "SIZE12", "SIZE23", "SIZE11"}},
    {"SymbolMenu",
     {"nbsp1", "copy1", "reg1", "sect1", "laquo1", "raquo1", "deg1", "plusmn1", "ndash1", "N1571", "N2151", "N2471"}},
    {"ParamMenu", {"H11", "H21", "H31", "N12", "P1", "N19", "DIV1", "ID1", "CLASS1", "CENTER1"}},
    {"N12", {"ALIGN2", "center2", "right1"}},
    {"N19", {"N25", "center3", "right2", "justify1"}},
    {"ListMenu", {"UL1", "TYPE1", "OL1", "N14", "START1", "LI1", "DL1", "DT1", "DD1"}},
    {"TYPE1", {"disk1", "square1", "circle1"}},
    {"N14", {"N111", "A2", "a3", "I2", "i3"}},
    {"InsertMenu",
     {"BR_MI", "Span_MI", "A_MI", "A1", "N10", "NAME1", "IMG1", "WIDTH1", "HEIGHT1", "ALIGN1", "HSPACE1", "VSPACE1",
      "ALT1", "TITLE2"}},
    {"N10", {"TARGET1", "blank1", "parent1", "top1"}},
    {"ALIGN1", {"left3", "right5", "top3", "middle1", "bottom2"}},
    {"TableMenu", {"TD1",      "WIDTH2",      "HEIGHT2",  "ALIGN3",      "BORDER1",  "CELLSPACING1", "CELLPADDING1",
                   "BGCOLOR2", "BACKGROUND2", "TR1",      "TD2",         "TH1",      "WIDTH3",       "HEIGHT3",
                   "ALIGN4",   "VALIGN1",     "BGCOLOR3", "BACKGROUND3", "COLSPAN1", "ROWSPAN1"}},
    {"ALIGN3", {"left4", "center4", "right6"}},
    {"ALIGN4", {"left5", "center5", "right7"}},
    {"VALIGN1", {"top4", "middle2", "bottom3"}},
    {"FrameMenu",
     {"FRAMESET1", "COLS1", "ROWS1", "FRAMESPACING1", "FRAME1", "NAME2", "NORESIZE1", "SCROLLING1", "MARGINWIDTH1",
      "MARGINHEIGHT1"}},
    {"SCROLLING1", {"auto1", "yes1", "no1"}},
    {"CSSTextMenu",
     {"color3", "background4", "N3", "FontFamMI", "fontsize1", "fontstyle1", "fontweight1", "N2", "textalign1",
      "textindent1", "textdecoration1", "N5", "ahover1", "avisited1", "aactive1"}},
    {"FontFamMI",
     {"ArialHelveticasansserif1", "TimesNewRoman1", "CourierNewCouriermonospace1", "VerdanaArialHelveticasansserif1",
      "GenevaArialHelveticasansserif1", "GeorgiaTimesNewRomanTimesserif1"}},
    {"fontstyle1", {"normal1", "italic1"}},
    {"fontweight1", {"normal2", "bold1"}},
    {"textalign1", {"left1", "center6", "right3", "justify2"}},
    {"textdecoration1", {"none1", "underline1", "overline1", "linethrough1"}},
    {"CSSBlockMenu", {"width4", "height4", "N4", "border2", "margin1", "padding1"}},
    {"border2", {"border3", "bordertop1", "borderright1", "borderbottom1", "borderleft1"}},
    {"margin1", {"margin2", "margintop1", "marginright1", "marginbottom1", "marginleft1"}},
    {"padding1", {"padding2", "paddingtop1", "paddingright1", "paddingbottom1", "paddingleft1"}},
    {kEditorMenu,
     {"List1MI", "List2MI", "List3MI", "List4MI", "List5MI", "List6MI", "List7MI", "List8MI", "List9MI", "List10MI",
      "ListBreak", "UndoPMI", "RedoPMI", "N22", "CutPMI", "CopyPMI", "PastePMI", "SelectAllSep", "SelectAllPMI"}},
    {kTabMenu, {"TabSave", "TabCloseMI"}},
};

// One handler with the items that run it. Several items may share a handler, as "SaveMI" and
// "TabSave" do, but an item may stand in one row only; the test that inverts these rows into a map
// fails on a name listed twice.
struct THandlerRow {
    std::string_view Handler;
    Names Items;
};

// Every command, grouped by the handler its click runs.
const std::vector<THandlerRow> kExpectedHandlers = {
    {"NewBtnClick", {"N7"}},
    {"NewNormalMIClick", {"NewNormalMI"}},
    {"NewHTTMIClick", {"NewHTTMI"}},
    {"NewCSSFileMIClick", {"NewCSSFileMI"}},
    {"NewFrameMIClick", {"NewFrameMI"}},
    {"OpenBtnClick", {"OpenMI"}},
    {"SaveBtnClick", {"SaveMI", "TabSave"}},
    {"SaveAsBtnClick", {"SaveAsMI"}},
    {"CloseBtnClick", {"CloseMI", "TabCloseMI"}},
    {"BrowserBtnClick", {"BrowserMI"}},
    {"CheckPageClick", {"CheckPageMI"}},
    {"NextHintClick", {"NextHintMI"}},
    {"PrevHintClick", {"PrevHintMI"}},
    {"ToUtf8Click", {"ToUtf8MI"}},
    {"FontMIClick", {"FontMI"}},
    {"ToolsMIClick", {"ToolsMI"}},
    {"FileName5Click", {"FileName1", "FileNam2", "FileName3", "FileName4", "FileName5"}},
    {"ExitMIClick", {"ExitMI"}},
    {"UndoBtnClick", {"UndoMI", "UndoPMI"}},
    {"RedoBtnClick", {"RedoMI", "RedoPMI"}},
    {"CutBtnClick", {"CutMI", "CutPMI"}},
    {"CopyBtnClick", {"CopyMI", "CopyPMI"}},
    {"PasteBtnClick", {"PasteMI", "PastePMI"}},
    {"SelectAllClick", {"SelectAllMI", "SelectAllPMI"}},
    {"FindMIClick", {"FindMI"}},
    {"ReplaceMIClick", {"ReplaceMI"}},
    {"PairedTagClick",
     {"HTML1", "HEAD1", "STYLE1", "SCRIPTJavascript1", "BODY1", "PRE1", "P1", "UL1", "OL1", "DL1", "TD1", "TR1",
      "FRAMESET1"}},
    {"PairedTagInLineClick", {"TITLE1", "FONT1", "EM1", "STRONG1", "CODE1", "B1",      "I1",      "U1", "tt1", "SUB1",
                              "SUP1",   "H11",   "H21", "H31",     "DIV1",  "CENTER1", "Span_MI", "A1", "TD2", "TH1"}},
    {"SingleTagClick", {"LINKCSS1", "SCRIPT1", "LI1", "DT1", "DD1", "BR_MI", "FRAME1"}},
    {"AttributeClick",
     {"TEXT1",       "BGCOLOR1", "BACKGROUND1",   "LINK1",    "ALINK1",       "VLINK1",       "COLOR2",
      "START1",      "NAME1",    "WIDTH1",        "HEIGHT1",  "HSPACE1",      "VSPACE1",      "ALT1",
      "TITLE2",      "WIDTH2",   "HEIGHT2",       "BORDER1",  "CELLSPACING1", "CELLPADDING1", "BGCOLOR2",
      "BACKGROUND2", "WIDTH3",   "HEIGHT3",       "BGCOLOR3", "BACKGROUND3",  "COLSPAN1",     "ROWSPAN1",
      "COLS1",       "ROWS1",    "FRAMESPACING1", "NAME2",    "NORESIZE1",    "MARGINWIDTH1", "MARGINHEIGHT1"}},
    {"right1Click",
     {"FACE1",   "SIZE1",  "COLOR1",  "cursive1", "N110",    "SIZE21",  "SIZE13",  "SIZE24",   "SIZE12",  "SIZE23",
      "SIZE11",  "ALIGN2", "center2", "right1",   "N25",     "center3", "right2",  "justify1", "disk1",   "square1",
      "circle1", "N111",   "A2",      "a3",       "I2",      "i3",      "TARGET1", "blank1",   "parent1", "top1",
      "left3",   "right5", "top3",    "middle1",  "bottom2", "left4",   "center4", "right6",   "left5",   "center5",
      "right7",  "top4",   "middle2", "bottom3",  "auto1",   "yes1",    "no1"}},
    {"nbsp1Click",
     {"nbsp1", "copy1", "reg1", "sect1", "laquo1", "raquo1", "deg1", "plusmn1", "ndash1", "N1571", "N2151", "N2471"}},
    {"IDClassClick", {"ID1", "CLASS1"}},
    {"AnchorBtnClick", {"A_MI"}},
    {"ImgBtnClick", {"IMG1"}},
    {"InsertCSSPropertyClick",
     {"color3",        "background4",    "fontsize1",     "textindent1",   "width4",      "height4",
      "border3",       "bordertop1",     "borderright1",  "borderbottom1", "borderleft1", "margin2",
      "margintop1",    "marginright1",   "marginbottom1", "marginleft1",   "padding2",    "paddingtop1",
      "paddingright1", "paddingbottom1", "paddingleft1"}},
    {"InsertPureClick",
     {"ArialHelveticasansserif1", "TimesNewRoman1", "CourierNewCouriermonospace1", "VerdanaArialHelveticasansserif1",
      "GenevaArialHelveticasansserif1", "GeorgiaTimesNewRomanTimesserif1", "normal1", "italic1", "normal2", "bold1",
      "left1", "center6", "right3", "justify2", "none1", "underline1", "overline1", "linethrough1"}},
    {"aactive1Click", {"ahover1", "avisited1", "aactive1"}},
    {"HelpMIClick", {"HelpMI"}},
    {"List10MIClick",
     {"List1MI", "List2MI", "List3MI", "List4MI", "List5MI", "List6MI", "List7MI", "List8MI", "List9MI", "List10MI"}},
};

// Every shortcut, in the menu-table notation; items not listed have none.
const std::map<std::string_view, std::string_view> kExpectedShortcuts = {
    {"N7", "Ctrl+N"},
    {"OpenMI", "Ctrl+O"},
    {"SaveMI", "Ctrl+S"},
    {"SaveAsMI", "Shift+Ctrl+S"},
    {"CloseMI", "Ctrl+W"},
    {"BrowserMI", "Shift+F9"},
    {"NextHintMI", "F8"},
    {"PrevHintMI", "Shift+F8"},
    {"FontMI", "Shift+Ctrl+F"},
    {"ExitMI", "Alt+X"},
    {"UndoMI", "Ctrl+Z"},
    {"RedoMI", "Shift+Ctrl+Z"},
    {"CutMI", "Ctrl+X"},
    {"CopyMI", "Ctrl+C"},
    {"PasteMI", "Ctrl+V"},
    {"FindMI", "Ctrl+F"},
    {"ReplaceMI", "Ctrl+H"},
    {"LINKCSS1", "Alt+L"},
    {"STYLE1", "Ctrl+Alt+S"},
    {"SCRIPT1", "Alt+J"},
    {"SCRIPTJavascript1", "Ctrl+Alt+J"},
    {"EM1", "Ctrl+Alt+E"},
    {"STRONG1", "Ctrl+Alt+S"},
    {"PRE1", "Alt+P"},
    {"B1", "Ctrl+B"},
    {"I1", "Ctrl+I"},
    {"U1", "Ctrl+U"},
    {"tt1", "Shift+Ctrl+T"},
    {"SUB1", "Shift+Ctrl+L"},
    {"SUP1", "Shift+Ctrl+H"},
    {"nbsp1", "Ctrl+Space"},
    {"laquo1", "Ctrl+F11"},
    {"raquo1", "Ctrl+F12"},
    {"ndash1", "Alt+Minus"},
    {"N1571", "Ctrl+Minus"},
    {"H11", "Ctrl+1"},
    {"H21", "Ctrl+2"},
    {"H31", "Ctrl+3"},
    {"P1", "Ctrl+P"},
    {"DIV1", "Alt+D"},
    {"ID1", "Alt+I"},
    {"CLASS1", "Alt+C"},
    {"CENTER1", "Shift+Ctrl+C"},
    {"UL1", "Shift+Ctrl+U"},
    {"OL1", "Shift+Ctrl+O"},
    {"LI1", "Ctrl+L"},
    {"BR_MI", "Ctrl+Enter"},
    {"Span_MI", "Alt+S"},
    {"A_MI", "Shift+Ctrl+A"},
    {"A1", "Ctrl+A"},
    {"IMG1", "Shift+Ctrl+I"},
    {"TD1", "Ctrl+T"},
    {"TR1", "Ctrl+R"},
    {"TD2", "Ctrl+D"},
    {"TH1", "Alt+H"},
    {"HelpMI", "F1"},
    {"UndoPMI", "Ctrl+Z"},
    {"RedoPMI", "Shift+Ctrl+Z"},
    {"CutPMI", "Ctrl+X"},
    {"CopyPMI", "Ctrl+C"},
    {"PastePMI", "Ctrl+V"},
    {"TabSave", "Ctrl+S"},
    {"TabCloseMI", "Ctrl+W"},
};

// Only items that carry the flag themselves are listed. The flag is not repeated on what lies
// below a hidden menu: "FrameMenu" is here, but its child "FRAMESET1" is not, and "N13" is here
// without "FACE1". Hidden separators, "FileSep" and "ListBreak", count like any other item.
const std::set<std::string_view> kExpectedHidden = {
    "FileSep", "FileName1", "FileNam2", "FileName3", "FileName4", "FileName5", "FONT1",    "N13",
    "SIZE2",   "COLOR2",    "N12",      "CENTER1",   "FrameMenu", "List1MI",   "List2MI",  "List3MI",
    "List4MI", "List5MI",   "List6MI",  "List7MI",   "List8MI",   "List9MI",   "List10MI", "ListBreak",
};

// The editing commands appear in pairs, once for the main menu and once for the editor's context
// menu, so a change to one usually concerns its partner. Both "select all" items are absent, hence
// enabled at the start.
const std::set<std::string_view> kExpectedDisabledAtStart = {
    "UndoMI", "RedoMI", "CutMI", "CopyMI", "PasteMI", "UndoPMI", "RedoPMI", "CutPMI", "CopyPMI",
};

// The list is needed because a name does not tell the kind: "N11" is a separator, "N7" a command
// and "N12" a submenu.
const std::set<std::string_view> kExpectedSeparators = {
    "N11", "FileSep", "N1", "N8", "N23", "N3", "N2", "N5", "N4", "ListBreak", "N22", "SelectAllSep", "CheckSep",
};

// Reduces item pointers to names so that a failed comparison prints readable lists. The order is
// kept, and every pointer must be non-null. The views refer to the same characters as the items'
// own names; nothing is copied.
Names NamesOf(const std::vector<const TMenuItem*>& items) {
    Names names;
    for (const TMenuItem* item : items) names.push_back(item->Name);
    return names;
}

// Lookup for tests that need an existing item. FindMenuItem answers an unknown name with null;
// throwing instead makes googletest report a failure with the name in it, where dereferencing null
// could bring down the whole test run.
const TMenuItem& ItemNamed(std::string_view name) {
    const TMenuItem* item = FindMenuItem(name);
    if (item == nullptr) throw std::runtime_error("no menu item " + std::string(name));
    return *item;
}

// The three roots are parents only. They have no entry of their own in the menu table, so checks
// that go over items must leave them out.
bool IsRoot(std::string_view name) { return name == kMainMenu || name == kEditorMenu || name == kTabMenu; }

// Appends each child before its own children, so the result begins "FileMenu", "NewMI", "N7" and
// reaches "OpenMI" only after the last item under "NewMI". An item without children ends the
// recursion, since MenuChildren then returns an empty list. It keeps no record of visited names,
// so it needs parent links free of loops.
void AppendDepthFirst(std::string_view parent, Names& out) {
    for (const TMenuItem* child : MenuChildren(parent)) {
        out.push_back(child->Name);
        AppendDepthFirst(child->Name, out);
    }
}

// Compares each parent's children with its row, then compares the totals. The second step catches
// what the first cannot see: an item whose parent has no row here would never be asked for, but it
// would still make the table larger than the sum of the rows.
TEST(MenuTableStructure, EveryMenuHoldsItsItemsInScreenOrder) {
    std::size_t listed = 0;
    for (const TChildrenRow& row : kExpectedChildren) {
        EXPECT_EQ(NamesOf(MenuChildren(row.Parent)), row.Children) << "under " << row.Parent;
        // Each item has one parent, so it is counted in one row, and the sum over all rows is the
        // number of items in the whole table.
        listed += row.Children.size();
    }
    EXPECT_EQ(MenuItems().size(), listed) << "the table holds items no menu above lists";
    // The fixed number catches an item removed from or added to both the table and the rows; it
    // must be changed by hand with every such edit.
    EXPECT_EQ(MenuItems().size(), 275u);
}

// The flat table has to read as a walk through the menus: each item directly followed by
// everything below it, and the main menu finished before the editor's and then the tab menu. Other
// tests here compare by position and depend on this order.
TEST(MenuTableStructure, FlatOrderIsDepthFirstFromMainMenuThenContextMenus) {
    Names expected;
    // The order of this list is part of the expectation: swapping two roots would move whole
    // blocks of names.
    for (std::string_view root : {kMainMenu, kEditorMenu, kTabMenu}) AppendDepthFirst(root, expected);
    Names flat;
    for (const TMenuItem& item : MenuItems()) flat.push_back(item.Name);
    // Both sides come from the menu table, one through its parent links and one through its
    // storage order. The test therefore shows that the two agree; whether the children are the
    // right ones is checked against kExpectedChildren elsewhere.
    EXPECT_EQ(flat, expected);
}

// The expected kind is derived, not listed: an item with a row of children is a submenu, a listed
// separator is a separator, and whatever remains must be a command. With 33 submenus and 13
// separators among the 275 items, that leaves 229 commands.
TEST(MenuTableStructure, KindsFollowFromChildrenAndSeparators) {
    std::set<std::string_view> parents;
    for (const TChildrenRow& row : kExpectedChildren) {
        // The roots are dropped because no item bears their names; what is left is the set of
        // items that open a submenu.
        if (!IsRoot(row.Parent)) parents.insert(row.Parent);
    }
    for (const TMenuItem& item : MenuItems()) {
        // Names the item in every failure message of this pass, since the checks below do not
        // print it themselves. The copy to std::string gives the trace a text type it can print.
        SCOPED_TRACE(std::string(item.Name));
        if (parents.count(item.Name) != 0) {
            EXPECT_EQ(item.Kind, TMenuItemKind::Submenu);
        } else if (kExpectedSeparators.count(item.Name) != 0) {
            EXPECT_EQ(item.Kind, TMenuItemKind::Separator);
            // A separator is marked twice in the table, by its kind and by the caption "-". The
            // two have to agree in both directions, which is why a command is also checked for not
            // having that caption.
            EXPECT_EQ(item.Caption, "-");
        } else {
            EXPECT_EQ(item.Kind, TMenuItemKind::Command);
            EXPECT_NE(item.Caption, "-");
        }
    }
}

// Names that differ only in letter case count as the same here, although FindMenuItem tells them
// apart. "A2" and "a3" may stand together, for instance, but renaming the second to "a2" would
// fail.
TEST(MenuTableStructure, NamesAreUniqueWithoutRegardToCase) {
    std::set<std::string> seen;
    for (const TMenuItem& item : MenuItems()) {
        std::string folded(item.Name);
        // The lambda takes an unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        std::transform(folded.begin(), folded.end(), folded.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // insert reports false when the folded name is already in the set, so the message names
        // the second of the two items, not the first.
        EXPECT_TRUE(seen.insert(folded).second) << "twice: " << item.Name;
    }
}

// Turns the handler rows round into a map from item to handler, then checks both directions: every
// command has the handler listed for it, and submenus and separators have none. Comparing the
// counts at the end covers the rest, since a listed name that belongs to no command would make the
// map larger than the number of commands.
TEST(MenuTableItems, CommandsRunTheirHandlersAndNothingElseHasOne) {
    std::map<std::string_view, std::string_view> expected;
    for (const THandlerRow& row : kExpectedHandlers) {
        // emplace leaves an existing entry alone and returns false, so a name found in two rows is
        // reported here instead of silently keeping its first handler.
        for (std::string_view name : row.Items)
            EXPECT_TRUE(expected.emplace(name, row.Handler).second) << "listed twice: " << name;
    }
    std::size_t commands = 0;
    for (const TMenuItem& item : MenuItems()) {
        SCOPED_TRACE(std::string(item.Name));
        if (item.Kind == TMenuItemKind::Command) {
            ++commands;
            // A command missing from the rows ends the test at this point; otherwise at() would
            // throw on the next line and the message would not say which check failed.
            ASSERT_EQ(expected.count(item.Name), 1u);
            EXPECT_EQ(item.Handler, expected.at(item.Name));
        } else {
            EXPECT_TRUE(item.Handler.empty());
        }
    }
    // Each command was found in the map and item names are unique, so equal counts mean that the
    // map holds nothing but commands.
    EXPECT_EQ(commands, expected.size());
}

// Goes over the list first and the table second. The first pass shows that each listed item
// carries its shortcut, the second that no other item carries one. Shortcuts need not be unique:
// "STYLE1" and "STRONG1" both have Ctrl+Alt+S, and the context menus repeat those of the main
// menu.
TEST(MenuTableItems, EveryShortcutIsCarriedAsListed) {
    for (const auto& [name, text] : kExpectedShortcuts) {
        // The listed text is parsed and the resulting values are compared, so the spelling in the
        // list only has to be one ParseShortcut accepts. A text it rejects gives an empty
        // optional, and the ASSERT stops before that is dereferenced.
        const std::optional<TShortcut> parsed = ParseShortcut(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(ItemNamed(name).Shortcut, *parsed) << name << " should carry " << text;
    }
    for (const TMenuItem& item : MenuItems()) {
        if (kExpectedShortcuts.count(item.Name) == 0) {
            // PortableText is used for the message alone, to show which unexpected shortcut was
            // found.
            EXPECT_TRUE(item.Shortcut.IsEmpty()) << item.Name << " carries " << PortableText(item.Shortcut);
        }
    }
}

// Comparing the flag with membership in the set checks both cases at once: a listed item without
// the flag fails, and so does an unlisted item with it. The two flags are independent, and no item
// is in both sets at present.
TEST(MenuTableItems, HiddenAndDisabledAtStartAreExactlyTheListedItems) {
    for (const TMenuItem& item : MenuItems()) {
        EXPECT_EQ(item.Hidden, kExpectedHidden.count(item.Name) == 1) << item.Name;
        EXPECT_EQ(item.DisabledAtStart, kExpectedDisabledAtStart.count(item.Name) == 1) << item.Name;
    }
}

// An item's name with a caption. In the large table below, the caption is the stored one; the
// ampersand test reuses the type for the text MenuText makes of it, which can differ.
struct TCaptionRow {
    std::string_view Name;
    std::string_view Caption;
};

// Every item of the three menus with its caption, in screen order: menus and submenus, their
// items, separators ("-"), the editor's context menu and the tab menu. Leading and trailing
// blanks, doubled blanks, quotes and typing slips are all part of the data.
const TCaptionRow kExpectedCaptions[] = {
    {"FileMenu", "&Файл"},
    {"NewMI", "Создать"},
    {"N7", "Пустую страницу"},
    {"NewNormalMI", "Обычную страницу"},
    {"NewHTTMI", "Шаблон страницы (HTT)"},
    {"NewCSSFileMI", "Стилевой файл (CSS)"},
    {"NewFrameMI", "Фреймовую структуру"},
    {"OpenMI", "Открыть"},
    {"SaveMI", "Сохранить"},
    {"SaveAsMI", "Сохранить как ..."},
    {"CloseMI", "Закрыть"},
    {"BrowserMI", "Открыть в браузере"},
    {"N11", "-"},
    {"FontMI", "Шрифт ..."},
    {"ToolsMI", "Настройки ..."},
    {"FileSep", "-"},
    {"FileName1", "1"},
    {"FileNam2", "2"},
    {"FileName3", "3"},
    {"FileName4", "4"},
    {"FileName5", "5"},
    {"N1", "-"},
    {"ExitMI", "Выход"},
    {"EditMenu", "Правка"},
    {"UndoMI", "Отменить"},
    {"RedoMI", "Повторить"},
    {"N8", "-"},
    {"CutMI", "Вырезать"},
    {"CopyMI", "Копировать"},
    {"PasteMI", "Вставить"},
    {"SelectAllMI", "Выделить всё"},
    {"N23", "-"},
    {"FindMI", "Найти  ..."},
    {"ReplaceMI", "Заменить ..."},
    {"DocMenu", "Документ"},
    {"HTML1", "<HTML> - начало страницы"},
    {"HEAD1", "<HEAD> - шапка страницы"},
    {"TITLE1", "<TITLE> - заголовок страницы"},
    {"LINKCSS1", "<LINK> - связь с файлом стилей"},
    {"STYLE1", "<STYLE> - стилевой блок"},
    {"SCRIPT1", "<SCRIPT> - связь с файлом Javascript"},
    {"SCRIPTJavascript1", "<SCRIPT> - блок Javascript"},
    {"BODY1", "<BODY> - тело страницы"},
    {"TEXT1", "         ... TEXT - цвет текста"},
    {"BGCOLOR1", "         ... BGCOLOR - цвет фона"},
    {"BACKGROUND1", "         ... BACKGROUND - фоновый рисунок"},
    {"LINK1", "         ... LINK - цвет ссылок"},
    {"ALINK1", "         ... ALINK - цвет активных ссылок"},
    {"VLINK1", "         ... VLINK - цвет посещённых ссылок"},
    {"CheckSep", "-"},
    {"CheckPageMI", "Проверить страницу"},
    {"NextHintMI", "Следующая подсказка"},
    {"PrevHintMI", "Предыдущая подсказка"},
    {"ToUtf8MI", "Преобразовать в UTF-8"},
    {"TextMenu", "Текст"},
    {"FONT1", "<FONT>"},
    {"N13", "      ... FACE - название шрифта"},
    {"FACE1", "sans-serif - без засечек"},
    {"SIZE1", "serif - с засечками"},
    {"COLOR1", "monospace - моноширинный"},
    {"cursive1", "cursive - рукописный"},
    {"SIZE2", "      ... SIZE - размер"},
    {"N110", "SIZE = 1"},
    {"SIZE21", "SIZE = 2"},
    {"SIZE13", "SIZE = 3"},
    {"SIZE24", "SIZE = 4"},
    {"SIZE12", "SIZE = 5"},
    {"SIZE23", "SIZE = 6"},
    {"SIZE11", "SIZE = 7"},
    {"COLOR2", "      ... COLOR - цвет"},
    {"EM1", "<EM> - выделение"},
    {"STRONG1", "<STRONG> - сильное выделение"},
    {"CODE1", "<CODE> - программный код"},
    {"PRE1", "<PRE> - сохранить форматирование"},
    {"B1", "<B> - жирный"},
    {"I1", "<I> - курсив"},
    {"U1", "<U> - подчеркивание"},
    {"tt1", "<TT> - моноширинный шрифт"},
    {"SUB1", "<SUB> - нижний индекс"},
    {"SUP1", "<SUP> - верхний индекс"},
    {"SymbolMenu", "Символы"},
    {"nbsp1", "&nbsp; - неразрывный пробел"},
    {"copy1", "&copy; - знак авторского права © "},
    {"reg1", "&reg; - знак зарегистрированной марки ®"},
    {"sect1", "&sect; - знак параграфа §"},
    {"laquo1", "&laquo; - левые русские кавычки"},
    {"raquo1", "&raquo; - правые русские кавычки "},
    {"deg1", "&deg; - знак градусов"},
    {"plusmn1", "&plusmn; - плюс-минус ±"},
    {"ndash1", "&ndash; - короткое тире"},
    {"N1571", "&mdash; - длинное тире"},
    {"N2151", "&times; - знак умножения"},
    {"N2471", "&divide; - знак деления"},
    {"ParamMenu", "Абзацы"},
    {"H11", "<H1> - заголовок документа"},
    {"H21", "<H2> - заголовок раздела"},
    {"H31", "<H3> - заголовок подраздела"},
    {"N12", "      ... ALIGN - выравнивание"},
    {"ALIGN2", "left"},
    {"center2", "center"},
    {"right1", "right"},
    {"P1", "<P> - новый абзац"},
    {"N19", "      ... ALIGN - выравнивание"},
    {"N25", "left"},
    {"center3", "center"},
    {"right2", "right"},
    {"justify1", "justify"},
    {"DIV1", "<DIV> - блок"},
    {"ID1", "ID=\"\" - идентификатор"},
    {"CLASS1", "CLASS=\"\" - класс элемента"},
    {"CENTER1", "<CENTER> - центрировать"},
    {"ListMenu", "Списки"},
    {"UL1", "<UL> - маркированный список"},
    {"TYPE1", "      ... TYPE - тип маркера"},
    {"disk1", "disc"},
    {"square1", "square"},
    {"circle1", "circle"},
    {"OL1", "<OL> - нумерованный список"},
    {"N14", "      ... TYPE - стиль нумерации"},
    {"N111", "1 - арабские цифры"},
    {"A2", "A - заглавные буквы"},
    {"a3", "a - строчные буквы"},
    {"I2", "I - заглавные римские"},
    {"i3", "i - строчные римские"},
    {"START1", "      ... START - начальный номер"},
    {"LI1", "<LI> - элемент"},
    {"DL1", "<DL> - список определений"},
    {"DT1", "<DT> - термин"},
    {"DD1", "<DD> - описание"},
    {"InsertMenu", "Вставка"},
    {"BR_MI", "<BR> - разрыв строки"},
    {"Span_MI", "<SPAN> - строчный элемент"},
    {"A_MI", "<A> - локальная гиперссылка"},
    {"A1", "<A> - гиперссылка (без адреса)"},
    {"N10", "      ... TARGET - целевое окно"},
    {"TARGET1", "имя фрейма ..."},
    {"blank1", "_blank - новое окно"},
    {"parent1", "_parent - родительское окно"},
    {"top1", "_top - в полном окне"},
    {"NAME1", "      ... NAME - имя закладки"},
    {"IMG1", "<IMG> - рисунок"},
    {"WIDTH1", "      ... WIDTH - ширина"},
    {"HEIGHT1", "      ... HEIGHT - высота"},
    {"ALIGN1", "      ... ALIGN - выравнивание"},
    {"left3", "left"},
    {"right5", "right"},
    {"top3", "top"},
    {"middle1", "middle"},
    {"bottom2", "bottom"},
    {"HSPACE1", "      ... HSPACE - горизонтальный отступ"},
    {"VSPACE1", "      ... VSPACE - вертикальный отступ"},
    {"ALT1", "      ... ALT - подпись"},
    {"TITLE2", "      ... TITLE - всплывающая подсказка"},
    {"TableMenu", "Таблицы"},
    {"TD1", "<TABLE> - таблица"},
    {"WIDTH2", "      ... WIDTH - ширина"},
    {"HEIGHT2", "      ... HEIGHT - высота"},
    {"ALIGN3", "      ... ALIGN - выравнивание"},
    {"left4", "left"},
    {"center4", "center"},
    {"right6", "right"},
    {"BORDER1", "      ... BORDER - граница"},
    {"CELLSPACING1", "      ... CELLSPACING - расстояние между ячейками"},
    {"CELLPADDING1", "      ... CELLPADDING - отступ внутри ячейки"},
    {"BGCOLOR2", "      ... BGCOLOR - цвет фона"},
    {"BACKGROUND2", "      ... BACKGROUND - фоновый рисунок"},
    {"TR1", "<TR> - строка"},
    {"TD2", "<TD> - ячейка"},
    {"TH1", "<TH> - заголовок"},
    {"WIDTH3", "      ... WIDTH - ширина"},
    {"HEIGHT3", "      ... HEIGHT - высота"},
    {"ALIGN4", "      ... ALIGN - горизонтальное выравнивание"},
    {"left5", "left"},
    {"center5", "center"},
    {"right7", "right"},
    {"VALIGN1", "      ... VALIGN - вертикальное выравнивание"},
    {"top4", "top"},
    {"middle2", "middle"},
    {"bottom3", "bottom"},
    {"BGCOLOR3", "      ... BGCOLOR - цвет фона"},
    {"BACKGROUND3", "      ... BACKGROUND - фоновый рисунок"},
    {"COLSPAN1", "      ... COLSPAN - объединение столбцов"},
    {"ROWSPAN1", "      ... ROWSPAN - объединение строк"},
    {"FrameMenu", "Фреймы"},
    {"FRAMESET1", "<FRAMESET> - набор фреймов"},
    {"COLS1", "      ... COLS - деление на столбцы"},
    {"ROWS1", "      ... ROWS - деление на строки"},
    {"FRAMESPACING1", "      ... BORDER - ширина границы"},
    {"FRAME1", "<FRAME> - фрейм"},
    {"NAME2", "      ... NAME - имя фрейма"},
    {"NORESIZE1", "      ... NORESIZE - запрет изменения размеров"},
    {"SCROLLING1", "      ... SCROLLING - режим прокрутки"},
    {"auto1", "auto"},
    {"yes1", "yes"},
    {"no1", "no"},
    {"MARGINWIDTH1", "      ... MARGINWIDTH - поля по ширине"},
    {"MARGINHEIGHT1", "      ... MARGINHEIGHT - поля по высоте"},
    {"CSSTextMenu", "CSS:Текст"},
    {"color3", "color: цвет символов"},
    {"background4", "background: цвет фона"},
    {"N3", "-"},
    {"FontFamMI", "font-family: семейство шрифтов"},
    {"ArialHelveticasansserif1", "Arial, Helvetica, sans-serif;"},
    {"TimesNewRoman1", "Times New Roman, Times, serif;"},
    {"CourierNewCouriermonospace1", "Courier New, Courier, monospace;"},
    {"VerdanaArialHelveticasansserif1", "Verdana, Arial, Helvetica, sans-serif;"},
    {"GenevaArialHelveticasansserif1", "Geneva, Arial, Helvetica, sans-serif;"},
    {"GeorgiaTimesNewRomanTimesserif1", "Georgia, Times New Roman, Times, serif;"},
    {"fontsize1", "font-size: размер шрифта"},
    {"fontstyle1", "font-style: стиль шрифта"},
    {"normal1", "normal;"},
    {"italic1", "italic;"},
    {"fontweight1", "font-weight: насыщенность шрифта"},
    {"normal2", "normal;"},
    {"bold1", "bold;"},
    {"N2", "-"},
    {"textalign1", "text-align: выравнивание"},
    {"left1", "left;"},
    {"center6", "center;"},
    {"right3", "right;"},
    {"justify2", "justify;"},
    {"textindent1", "text-indent: абзацный отступ"},
    {"textdecoration1", "text-decoration: оформление"},
    {"none1", "none;"},
    {"underline1", "underline;"},
    {"overline1", "overline;"},
    {"linethrough1", "line-through;"},
    {"N5", "-"},
    {"ahover1", "a:hover - мышка над гиперссылкой"},
    {"avisited1", "a:visited - посещённая гиперссылка"},
    {"aactive1", "a:active - активная гиперссылка"},
    {"CSSBlockMenu", "CSS:Блоки"},
    {"width4", "width: ширина"},
    {"height4", "height: высота"},
    {"N4", "-"},
    {"border2", "border: рамка"},
    {"border3", "border: рамка со всех сторон"},
    {"bordertop1", "border-top: рамка сверху"},
    {"borderright1", "border-right: рамка справа"},
    {"borderbottom1", "border-bottom: рамка снизу"},
    {"borderleft1", "border-left: рамка слева"},
    {"margin1", "margin: внешние отступы"},
    {"margin2", "margin: отстуры со всех сторон"},
    {"margintop1", "margin-top: отступы сверху"},
    {"marginright1", "margin-right: отступы справа"},
    {"marginbottom1", "margin-bottom: отступы снизу"},
    {"marginleft1", "margin-left: отступы слева"},
    {"padding1", "padding: внутренние поля"},
    {"padding2", "padding: поля со всех сторон"},
    {"paddingtop1", "padding-top: поля сверху"},
    {"paddingright1", "padding-right: поля справа"},
    {"paddingbottom1", "padding-bottom: поля снизу"},
    {"paddingleft1", "padding-left: поля слева"},
    {"HelpMI", "Справка"},
    {"List1MI", "1"},
    {"List2MI", "2"},
    {"List3MI", "3"},
    {"List4MI", "4"},
    {"List5MI", "5"},
    {"List6MI", "6"},
    {"List7MI", "7"},
    {"List8MI", "8"},
    {"List9MI", "9"},
    {"List10MI", "0"},
    {"ListBreak", "-"},
    {"UndoPMI", "Отменить"},
    {"RedoPMI", "Повторить"},
    {"N22", "-"},
    {"CutPMI", "Вырезать"},
    {"CopyPMI", "Копировать"},
    {"PastePMI", "Вставить"},
    {"SelectAllSep", "-"},
    {"SelectAllPMI", "Выделить всё"},
    {"TabSave", "Сохранить"},
    {"TabCloseMI", "Закрыть"},
};

// Compares the table with the list position by position. Names are compared too, so that a shifted
// item is seen as such: one item inserted near the top makes the names after it fail as well,
// whereas a mere text change fails on its caption alone.
TEST(MenuTableItems, EveryCaptionIsKeptExactlyInScreenOrder) {
    const std::span<const TMenuItem> items = MenuItems();
    // Both sequences are read with one index below, so the test must stop here if their lengths
    // differ.
    ASSERT_EQ(items.size(), std::size(kExpectedCaptions));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Name, kExpectedCaptions[i].Name) << "item " << i;
        // An exact comparison without trimming. "Найти  ..." with two blanks and "&raquo; - правые
        // русские кавычки " with a blank at the end must stay as they are, and tidying either in
        // one place alone fails the test.
        EXPECT_EQ(items[i].Caption, kExpectedCaptions[i].Caption) << items[i].Name;
    }
}

// Attribute captions are pushed in with leading blanks and begin with "... " after them. The width
// depends on the parent menu: "         ... TEXT - цвет текста" under "DocMenu" has nine blanks, "
// ... SIZE - размер" under "TextMenu" has six. AttributeOfCaption and the other readers of these
// lines see the caption with its blanks.
TEST(MenuTableItems, IndentedCaptionsUseNineBlanksInDocumentMenuAndSixElsewhere) {
    int indented = 0;
    for (const TMenuItem& item : MenuItems()) {
        // The test for an empty caption comes first because front() is undefined on an empty view.
        if (item.Caption.empty() || item.Caption.front() != ' ') continue;
        ++indented;
        // The index of the first character that is not a blank equals the number of blanks before
        // it, so it serves both as the width to check and as the start of the dots.
        const std::size_t blanks = item.Caption.find_first_not_of(' ');
        EXPECT_EQ(blanks, item.Parent == "DocMenu" ? 9u : 6u) << item.Name;
        EXPECT_EQ(item.Caption.substr(blanks, 4), "... ") << item.Name;
    }
    // 6 of these are under "DocMenu" and 41 under the other menus. Without the count, captions
    // that lost their blanks altogether would be skipped above and go unnoticed.
    EXPECT_EQ(indented, 47);
}

// In a menu text a single "&" marks the access key and "&&" shows as one ampersand. The entity
// captions need theirs shown, so the items under "SymbolMenu" carry a flag for it. The menu
// "SymbolMenu" itself has the main menu as its parent and is not flagged.
TEST(MenuTableItems, AmpersandIsTextExactlyInSymbolMenu) {
    for (const TMenuItem& item : MenuItems()) EXPECT_EQ(item.AmpersandIsText, item.Parent == "SymbolMenu") << item.Name;

    // For a flagged item MenuText doubles the ampersand, so the stored "&nbsp; ..." becomes
    // "&&nbsp; ...". "&Файл" is not flagged and passes through with its access key intact, and a
    // caption without an ampersand is returned as it is.
    const TCaptionRow rows[] = {
        {"nbsp1", "&&nbsp; - неразрывный пробел"},
        {"N2471", "&&divide; - знак деления"},
        {"FileMenu", "&Файл"},
        {"ID1", "ID=\"\" - идентификатор"},
    };
    for (const TCaptionRow& row : rows) EXPECT_EQ(MenuText(ItemNamed(row.Name)), row.Caption) << row.Name;
}

// Covers the lookups on the real table, including names that lead nowhere. Item names are matched
// with regard to letter case, so "style1" does not find "STYLE1".
TEST(MenuTree, FindsItemsChildrenAndRoots) {
    EXPECT_EQ(FindMenuItem("STYLE1")->Parent, "DocMenu");
    EXPECT_EQ(FindMenuItem("style1"), nullptr);
    EXPECT_EQ(FindMenuItem("NoSuchItem"), nullptr);
    // An existing item without children and a name that is no menu at all give the same empty
    // list. A caller that has to tell them apart must ask FindMenuItem.
    EXPECT_TRUE(MenuChildren("STYLE1").empty());
    EXPECT_TRUE(MenuChildren("NoSuchMenu").empty());

    struct TRootRow {
        std::string_view Name;
        std::string_view Root;
    };
    // The rows differ in depth. "HelpMI" hangs directly under the main menu, "N7" gets there
    // through "NewMI" and "FileMenu", and "auto1" through "SCROLLING1" and "FrameMenu". The other
    // two end at the editor's and the tab menu, so a walk that always answered with the main menu
    // would fail.
    const TRootRow rows[] = {
        {"FileMenu", kMainMenu}, {"N7", kMainMenu},        {"HelpMI", kMainMenu},
        {"auto1", kMainMenu},    {"CopyPMI", kEditorMenu}, {"TabSave", kTabMenu},
    };
    for (const TRootRow& row : rows) EXPECT_EQ(RootMenuOf(ItemNamed(row.Name)), row.Root) << row.Name;
}

// Each of the two items names the other as its parent, so following the links goes from A to B and
// back to A without meeting a root. RootMenuOf must notice this and return an empty name instead
// of running on for ever.
TEST(MenuTree, ParentLoopHasNoRoot) {
    const TMenuItem loop[] = {
        {.Name = "A", .Caption = "a", .Parent = "B"},
        {.Name = "B", .Caption = "b", .Parent = "A"},
    };
    // The second argument replaces the real menu table as the place where parents are looked up,
    // which lets the test use a broken table the program itself does not have.
    EXPECT_EQ(RootMenuOf(loop[0], loop), "");
}

}  // namespace
}  // namespace authoring
