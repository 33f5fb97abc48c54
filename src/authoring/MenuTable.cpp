// The program's menus as data: the main menu bar, the editor's context menu and the tab menu.
#include "MenuTable.h"

#include "HandlerNames.h"

#include <algorithm>
#include <cstdint>

namespace authoring {

using zt::TKey;
using zt::TShiftState;
using zt::TShortcut;

namespace {

// These bits pack the three switches of TMenuItem into one trailing argument, so that a row of the
// table names only what differs from the usual item instead of listing three bools. Each value is
// a separate power of two, so a set of flags is a sum without overlap, and Item() takes it apart
// again. A new switch needs the next free bit, 8, a bool in TMenuItem and a line in Item(). The
// fixed underlying type makes every combination a valid value of the enum, even one without an
// enumerator, such as 3.
enum TItemFlags : std::uint8_t {
    // The default of the three row helpers. It has a name because a plain 0 does not convert to an
    // enum by itself.
    kNoFlags = 0,
    // It marks the row itself and is not handed down. FrameMenu carries it while the rows under
    // it, such as FRAMESET1, do not, and the same holds for the submenus N13 and SIZE2. Code that
    // wants to know whether an item can be seen must therefore look at its parents too, not at
    // Hidden alone.
    kHidden = 1,
    // The flag belongs to a row and not to a command. Undo stands in two menus as UndoMI and
    // UndoPMI, with the same handler but separate names, so each has its own start state and has
    // to be enabled under its own name.
    kDisabledAtStart = 2,
    // Carried by the rows of the "Символы" menu, whose captions start with an entity. MenuText
    // then turns "&nbsp; - ..." into "&&nbsp; - ...", which shows one ampersand. Without the flag
    // the "&" would vanish from the menu and the "n" would become the access key. The caption
    // "&Файл" goes without the flag for the opposite reason: there the "&" is meant as the mark.
    kAmpersandIsText = 4,
};

// The built-in "|" of two flags gives an int, which does not convert back to TItemFlags without a
// cast. This overload keeps the type, so the result fits the flags parameter of the row helpers:
// kHidden | kDisabledAtStart is 1 | 2 = 3, and Item() finds both bits set in it and
// kAmpersandIsText clear.
[[nodiscard]] constexpr TItemFlags operator|(TItemFlags a, TItemFlags b) noexcept {
    // The casts of the operands are needed: "a | b" on the enum type itself would choose this same
    // function and call it without end. On std::uint8_t the built-in operator is used.
    return static_cast<TItemFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// Command, Submenu and Separator all build their rows through this function, so the layout of
// TMenuItem is known in one place only. It is constexpr, as they are, so that kItems is a
// compile-time constant and the check below the table can read it. The string views it stores copy
// no text: the rows pass string literals and the menu name constants, which live as long as the
// program, and a row must not be given a view of a temporary string.
[[nodiscard]] constexpr TMenuItem Item(std::string_view name, std::string_view caption, TShortcut shortcut,
                                       std::string_view handler, std::string_view parent, TMenuItemKind kind,
                                       TItemFlags flags) {
    // The values are matched to the members by position alone, so this list must follow the order
    // in which TMenuItem declares them. Many neighbours share a type (name and caption, handler
    // and parent, the three bools at the end), and the compiler would accept two of them swapped.
    // Each flag test yields one bool: with flags 4 they are false, false, true, which makes an
    // item that is visible, enabled and has an ampersand to be shown.
    return TMenuItem{name,
                     caption,
                     shortcut,
                     handler,
                     parent,
                     kind,
                     (flags & kHidden) != 0,
                     (flags & kDisabledAtStart) != 0,
                     (flags & kAmpersandIsText) != 0};
}

// The handler and the parent come before the shortcut here, unlike in Item(), so that a row
// without a key can end after its parent. A row with a flag but no key must fill the gap with {},
// as FileName1 does before kHidden. The parent is the Name of a submenu row, to the letter, or one
// of the three menu constants: HelpMI names kMainMenu and so sits on the menu bar itself as a
// command. Many rows share one handler, so the handler's name does not identify an item; its Name
// does, and it has to stay unique.
[[nodiscard]] constexpr TMenuItem Command(std::string_view name, std::string_view caption, std::string_view handler,
                                          std::string_view parent, TShortcut shortcut = {},
                                          TItemFlags flags = kNoFlags) {
    // The arguments are put back into the order of Item(). The handler and the parent are both
    // string views, so swapping them in a row still compiles as a call; it is the check below the
    // table that stops a parent's name standing in for a handler.
    return Item(name, caption, shortcut, handler, parent, TMenuItemKind::Command, flags);
}

// A submenu runs nothing itself; its items carry the handler.
[[nodiscard]] constexpr TMenuItem Submenu(std::string_view name, std::string_view caption, std::string_view parent,
                                          TItemFlags flags = kNoFlags) {
    // The two {} are the shortcut and the handler, in this order. The name given here is what ties
    // the tree together: NewMI names FileMenu as its parent, and N7 in turn names NewMI. Renaming
    // a submenu therefore means changing the parent in each of its rows as well. The empty handler
    // is what lets the row pass the check below the table.
    return Item(name, caption, {}, {}, parent, TMenuItemKind::Submenu, flags);
}

// A separator has a name although it shows no text, because states are set by name. FileSep and
// ListBreak start hidden together with the numbered entries next to them, and can be shown later
// only through their names.
[[nodiscard]] constexpr TMenuItem Separator(std::string_view name, std::string_view parent,
                                            TItemFlags flags = kNoFlags) {
    // The caption "-" and the kind say the same thing twice, so code may go by either one. Writing
    // the caption here keeps it out of the rows, where a separator with other text could slip in.
    // Shortcut and handler stay empty as for a submenu.
    return Item(name, "-", {}, {}, parent, TMenuItemKind::Separator, flags);
}

// "No modifier" is a state of its own and not a wildcard: F8 alone is NextHintMI, while F8 with
// Shift is PrevHintMI, and both rows live side by side because the whole pair of key and modifiers
// differs.
[[nodiscard]] constexpr TShortcut Plain(TKey key) { return {key, TShiftState::None}; }
// Used for function keys only, F8 and F9. Shift with a letter is ordinary typing in an editor, so
// a letter here would take a capital away from the text.
[[nodiscard]] constexpr TShortcut Shift(TKey key) { return {key, TShiftState::Shift}; }
// Some of these stand in two rows on purpose, once per menu that offers the command: Ctrl+Z is on
// UndoMI and UndoPMI, Ctrl+S on SaveMI and TabSave, each pair with the same handler. A change of
// such a key has to be made in both rows, or the menus show different keys for one command.
[[nodiscard]] constexpr TShortcut Ctrl(TKey key) { return {key, TShiftState::Ctrl}; }
// The same letter may serve several commands as long as the modifiers differ: Alt+S inserts
// <SPAN>, Ctrl+S saves and Ctrl+Alt+S belongs to the <STYLE> block. Before giving out a new key,
// look for the letter under each of these helpers.
[[nodiscard]] constexpr TShortcut Alt(TKey key) { return {key, TShiftState::Alt}; }
// Both modifiers go into one TShiftState value, so the chord is distinct from the one with Ctrl
// alone. The table relies on this for pairs: Ctrl+Z undoes and Ctrl+Shift+Z redoes, Ctrl+A inserts
// the link without an address and Ctrl+Shift+A runs AnchorBtnClick.
[[nodiscard]] constexpr TShortcut ShiftCtrl(TKey key) { return {key, TShiftState::Shift | TShiftState::Ctrl}; }
// Distinct from Alt alone in the same way: Alt+J inserts the <SCRIPT> tag that links a file,
// Ctrl+Alt+J the paired <SCRIPT> block.
[[nodiscard]] constexpr TShortcut CtrlAlt(TKey key) { return {key, TShiftState::Ctrl | TShiftState::Alt}; }

using K = TKey;

// Ctrl+Alt+S is carried by both STYLE1 and STRONG1; the search finds STYLE1 first, so the strong
// emphasis is reached by mouse only. The "Фреймы" menu is hidden as a whole.
constexpr TMenuItem kItems[] = {
    Submenu("FileMenu", "&Файл", kMainMenu),
    Submenu("NewMI", "Создать", "FileMenu"),
    Command("N7", "Пустую страницу", "NewBtnClick", "NewMI", Ctrl(K::N)),
    Command("NewNormalMI", "Обычную страницу", "NewNormalMIClick", "NewMI"),
    Command("NewHTTMI", "Шаблон страницы (HTT)", "NewHTTMIClick", "NewMI"),
    Command("NewCSSFileMI", "Стилевой файл (CSS)", "NewCSSFileMIClick", "NewMI"),
    Command("NewFrameMI", "Фреймовую структуру", "NewFrameMIClick", "NewMI"),
    Command("OpenMI", "Открыть", "OpenBtnClick", "FileMenu", Ctrl(K::O)),
    Command("SaveMI", "Сохранить", "SaveBtnClick", "FileMenu", Ctrl(K::S)),
    Command("SaveAsMI", "Сохранить как ...", "SaveAsBtnClick", "FileMenu", ShiftCtrl(K::S)),
    Command("CloseMI", "Закрыть", "CloseBtnClick", "FileMenu", Ctrl(K::W)),
    // The program's own: the page in the desktop's browser. F9 with any other modifier previews,
    // but a menu's key comes first.
    Command("BrowserMI", "Открыть в браузере", "BrowserBtnClick", "FileMenu", Shift(K::F9)),
    Separator("N11", "FileMenu"),
    Command("FontMI", "Шрифт ...", "FontMIClick", "FileMenu", ShiftCtrl(K::F)),
    Command("ToolsMI", "Настройки ...", "ToolsMIClick", "FileMenu"),
    Separator("FileSep", "FileMenu", kHidden),
    Command("FileName1", "1", "FileName5Click", "FileMenu", {}, kHidden),
    Command("FileNam2", "2", "FileName5Click", "FileMenu", {}, kHidden),
    Command("FileName3", "3", "FileName5Click", "FileMenu", {}, kHidden),
    Command("FileName4", "4", "FileName5Click", "FileMenu", {}, kHidden),
    Command("FileName5", "5", "FileName5Click", "FileMenu", {}, kHidden),
    Separator("N1", "FileMenu"),
    Command("ExitMI", "Выход", "ExitMIClick", "FileMenu", Alt(K::X)),

    Submenu("EditMenu", "Правка", kMainMenu),
    Command("UndoMI", "Отменить", "UndoBtnClick", "EditMenu", Ctrl(K::Z), kDisabledAtStart),
    Command("RedoMI", "Повторить", "RedoBtnClick", "EditMenu", ShiftCtrl(K::Z), kDisabledAtStart),
    Separator("N8", "EditMenu"),
    Command("CutMI", "Вырезать", "CutBtnClick", "EditMenu", Ctrl(K::X), kDisabledAtStart),
    Command("CopyMI", "Копировать", "CopyBtnClick", "EditMenu", Ctrl(K::C), kDisabledAtStart),
    Command("PasteMI", "Вставить", "PasteBtnClick", "EditMenu", Ctrl(K::V), kDisabledAtStart),
    // The program's own addition; Ctrl+A is the empty link's, so it has no key.
    Command("SelectAllMI", "Выделить всё", "SelectAllClick", "EditMenu"),
    Separator("N23", "EditMenu"),
    Command("FindMI", "Найти  ...", "FindMIClick", "EditMenu", Ctrl(K::F)),
    Command("ReplaceMI", "Заменить ...", "ReplaceMIClick", "EditMenu", Ctrl(K::H)),

    Submenu("DocMenu", "Документ", kMainMenu),
    Command("HTML1", "<HTML> - начало страницы", "PairedTagClick", "DocMenu"),
    Command("HEAD1", "<HEAD> - шапка страницы", "PairedTagClick", "DocMenu"),
    Command("TITLE1", "<TITLE> - заголовок страницы", "PairedTagInLineClick", "DocMenu"),
    Command("LINKCSS1", "<LINK> - связь с файлом стилей", "SingleTagClick", "DocMenu", Alt(K::L)),
    Command("STYLE1", "<STYLE> - стилевой блок", "PairedTagClick", "DocMenu", CtrlAlt(K::S)),
    Command("SCRIPT1", "<SCRIPT> - связь с файлом Javascript", "SingleTagClick", "DocMenu", Alt(K::J)),
    Command("SCRIPTJavascript1", "<SCRIPT> - блок Javascript", "PairedTagClick", "DocMenu", CtrlAlt(K::J)),
    Command("BODY1", "<BODY> - тело страницы", "PairedTagClick", "DocMenu"),
    Command("TEXT1", "         ... TEXT - цвет текста", "AttributeClick", "DocMenu"),
    Command("BGCOLOR1", "         ... BGCOLOR - цвет фона", "AttributeClick", "DocMenu"),
    Command("BACKGROUND1", "         ... BACKGROUND - фоновый рисунок", "AttributeClick", "DocMenu"),
    Command("LINK1", "         ... LINK - цвет ссылок", "AttributeClick", "DocMenu"),
    Command("ALINK1", "         ... ALINK - цвет активных ссылок", "AttributeClick", "DocMenu"),
    Command("VLINK1", "         ... VLINK - цвет посещённых ссылок", "AttributeClick", "DocMenu"),
    // The page check's commands, the program's own.
    Separator("CheckSep", "DocMenu"),
    Command("CheckPageMI", "Проверить страницу", "CheckPageClick", "DocMenu"),
    Command("NextHintMI", "Следующая подсказка", "NextHintClick", "DocMenu", Plain(K::F8)),
    Command("PrevHintMI", "Предыдущая подсказка", "PrevHintClick", "DocMenu", Shift(K::F8)),
    Command("ToUtf8MI", "Преобразовать в UTF-8", "ToUtf8Click", "DocMenu"),

    Submenu("TextMenu", "Текст", kMainMenu),
    Command("FONT1", "<FONT>", "PairedTagInLineClick", "TextMenu", {}, kHidden),
    Submenu("N13", "      ... FACE - название шрифта", "TextMenu", kHidden),
    Command("FACE1", "sans-serif - без засечек", "right1Click", "N13"),
    Command("SIZE1", "serif - с засечками", "right1Click", "N13"),
    Command("COLOR1", "monospace - моноширинный", "right1Click", "N13"),
    Command("cursive1", "cursive - рукописный", "right1Click", "N13"),
    Submenu("SIZE2", "      ... SIZE - размер", "TextMenu", kHidden),
    Command("N110", "SIZE = 1", "right1Click", "SIZE2"),
    Command("SIZE21", "SIZE = 2", "right1Click", "SIZE2"),
    Command("SIZE13", "SIZE = 3", "right1Click", "SIZE2"),
    Command("SIZE24", "SIZE = 4", "right1Click", "SIZE2"),
    Command("SIZE12", "SIZE = 5", "right1Click", "SIZE2"),
    Command("SIZE23", "SIZE = 6", "right1Click", "SIZE2"),
    Command("SIZE11", "SIZE = 7", "right1Click", "SIZE2"),
    Command("COLOR2", "      ... COLOR - цвет", "AttributeClick", "TextMenu", {}, kHidden),
    Command("EM1", "<EM> - выделение", "PairedTagInLineClick", "TextMenu", CtrlAlt(K::E)),
    Command("STRONG1", "<STRONG> - сильное выделение", "PairedTagInLineClick", "TextMenu", CtrlAlt(K::S)),
    Command("CODE1", "<CODE> - программный код", "PairedTagInLineClick", "TextMenu"),
    Command("PRE1", "<PRE> - сохранить форматирование", "PairedTagClick", "TextMenu", Alt(K::P)),
    Command("B1", "<B> - жирный", "PairedTagInLineClick", "TextMenu", Ctrl(K::B)),
    Command("I1", "<I> - курсив", "PairedTagInLineClick", "TextMenu", Ctrl(K::I)),
    Command("U1", "<U> - подчеркивание", "PairedTagInLineClick", "TextMenu", Ctrl(K::U)),
    Command("tt1", "<TT> - моноширинный шрифт", "PairedTagInLineClick", "TextMenu", ShiftCtrl(K::T)),
    Command("SUB1", "<SUB> - нижний индекс", "PairedTagInLineClick", "TextMenu", ShiftCtrl(K::L)),
    Command("SUP1", "<SUP> - верхний индекс", "PairedTagInLineClick", "TextMenu", ShiftCtrl(K::H)),

    Submenu("SymbolMenu", "Символы", kMainMenu),
    Command("nbsp1", "&nbsp; - неразрывный пробел", "nbsp1Click", "SymbolMenu", Ctrl(K::Space), kAmpersandIsText),
    Command("copy1", "&copy; - знак авторского права © ", "nbsp1Click", "SymbolMenu", {}, kAmpersandIsText),
    Command("reg1", "&reg; - знак зарегистрированной марки ®", "nbsp1Click", "SymbolMenu", {}, kAmpersandIsText),
    Command("sect1", "&sect; - знак параграфа §", "nbsp1Click", "SymbolMenu", {}, kAmpersandIsText),
    Command("laquo1", "&laquo; - левые русские кавычки", "nbsp1Click", "SymbolMenu", Ctrl(K::F11), kAmpersandIsText),
    Command("raquo1", "&raquo; - правые русские кавычки ", "nbsp1Click", "SymbolMenu", Ctrl(K::F12), kAmpersandIsText),
    Command("deg1", "&deg; - знак градусов", "nbsp1Click", "SymbolMenu", {}, kAmpersandIsText),
    Command("plusmn1", "&plusmn; - плюс-минус ±", "nbsp1Click", "SymbolMenu", {}, kAmpersandIsText),
    Command("ndash1", "&ndash; - короткое тире", "nbsp1Click", "SymbolMenu", Alt(K::Minus), kAmpersandIsText),
    Command("N1571", "&mdash; - длинное тире", "nbsp1Click", "SymbolMenu", Ctrl(K::Minus), kAmpersandIsText),
    Command("N2151", "&times; - знак умножения", "nbsp1Click", "SymbolMenu", {}, kAmpersandIsText),
    Command("N2471", "&divide; - знак деления", "nbsp1Click", "SymbolMenu", {}, kAmpersandIsText),

    Submenu("ParamMenu", "Абзацы", kMainMenu),
    Command("H11", "<H1> - заголовок документа", "PairedTagInLineClick", "ParamMenu", Ctrl(K::Digit1)),
    Command("H21", "<H2> - заголовок раздела", "PairedTagInLineClick", "ParamMenu", Ctrl(K::Digit2)),
    Command("H31", "<H3> - заголовок подраздела", "PairedTagInLineClick", "ParamMenu", Ctrl(K::Digit3)),
    Submenu("N12", "      ... ALIGN - выравнивание", "ParamMenu", kHidden),
    Command("ALIGN2", "left", "right1Click", "N12"),
    Command("center2", "center", "right1Click", "N12"),
    Command("right1", "right", "right1Click", "N12"),
    Command("P1", "<P> - новый абзац", "PairedTagClick", "ParamMenu", Ctrl(K::P)),
    Submenu("N19", "      ... ALIGN - выравнивание", "ParamMenu"),
    Command("N25", "left", "right1Click", "N19"),
    Command("center3", "center", "right1Click", "N19"),
    Command("right2", "right", "right1Click", "N19"),
    Command("justify1", "justify", "right1Click", "N19"),
    Command("DIV1", "<DIV> - блок", "PairedTagInLineClick", "ParamMenu", Alt(K::D)),
    Command("ID1", "ID=\"\" - идентификатор", "IDClassClick", "ParamMenu", Alt(K::I)),
    Command("CLASS1", "CLASS=\"\" - класс элемента", "IDClassClick", "ParamMenu", Alt(K::C)),
    Command("CENTER1", "<CENTER> - центрировать", "PairedTagInLineClick", "ParamMenu", ShiftCtrl(K::C), kHidden),

    Submenu("ListMenu", "Списки", kMainMenu),
    Command("UL1", "<UL> - маркированный список", "PairedTagClick", "ListMenu", ShiftCtrl(K::U)),
    Submenu("TYPE1", "      ... TYPE - тип маркера", "ListMenu"),
    Command("disk1", "disc", "right1Click", "TYPE1"),
    Command("square1", "square", "right1Click", "TYPE1"),
    Command("circle1", "circle", "right1Click", "TYPE1"),
    Command("OL1", "<OL> - нумерованный список", "PairedTagClick", "ListMenu", ShiftCtrl(K::O)),
    Submenu("N14", "      ... TYPE - стиль нумерации", "ListMenu"),
    Command("N111", "1 - арабские цифры", "right1Click", "N14"),
    Command("A2", "A - заглавные буквы", "right1Click", "N14"),
    Command("a3", "a - строчные буквы", "right1Click", "N14"),
    Command("I2", "I - заглавные римские", "right1Click", "N14"),
    Command("i3", "i - строчные римские", "right1Click", "N14"),
    Command("START1", "      ... START - начальный номер", "AttributeClick", "ListMenu"),
    Command("LI1", "<LI> - элемент", "SingleTagClick", "ListMenu", Ctrl(K::L)),
    Command("DL1", "<DL> - список определений", "PairedTagClick", "ListMenu"),
    Command("DT1", "<DT> - термин", "SingleTagClick", "ListMenu"),
    Command("DD1", "<DD> - описание", "SingleTagClick", "ListMenu"),

    Submenu("InsertMenu", "Вставка", kMainMenu),
    Command("BR_MI", "<BR> - разрыв строки", "SingleTagClick", "InsertMenu", Ctrl(K::Enter)),
    Command("Span_MI", "<SPAN> - строчный элемент", "PairedTagInLineClick", "InsertMenu", Alt(K::S)),
    Command("A_MI", "<A> - локальная гиперссылка", "AnchorBtnClick", "InsertMenu", ShiftCtrl(K::A)),
    Command("A1", "<A> - гиперссылка (без адреса)", "PairedTagInLineClick", "InsertMenu", Ctrl(K::A)),
    Submenu("N10", "      ... TARGET - целевое окно", "InsertMenu"),
    Command("TARGET1", "имя фрейма ...", "right1Click", "N10"),
    Command("blank1", "_blank - новое окно", "right1Click", "N10"),
    Command("parent1", "_parent - родительское окно", "right1Click", "N10"),
    Command("top1", "_top - в полном окне", "right1Click", "N10"),
    Command("NAME1", "      ... NAME - имя закладки", "AttributeClick", "InsertMenu"),
    Command("IMG1", "<IMG> - рисунок", "ImgBtnClick", "InsertMenu", ShiftCtrl(K::I)),
    Command("WIDTH1", "      ... WIDTH - ширина", "AttributeClick", "InsertMenu"),
    Command("HEIGHT1", "      ... HEIGHT - высота", "AttributeClick", "InsertMenu"),
    Submenu("ALIGN1", "      ... ALIGN - выравнивание", "InsertMenu"),
    Command("left3", "left", "right1Click", "ALIGN1"),
    Command("right5", "right", "right1Click", "ALIGN1"),
    Command("top3", "top", "right1Click", "ALIGN1"),
    Command("middle1", "middle", "right1Click", "ALIGN1"),
    Command("bottom2", "bottom", "right1Click", "ALIGN1"),
    Command("HSPACE1", "      ... HSPACE - горизонтальный отступ", "AttributeClick", "InsertMenu"),
    Command("VSPACE1", "      ... VSPACE - вертикальный отступ", "AttributeClick", "InsertMenu"),
    Command("ALT1", "      ... ALT - подпись", "AttributeClick", "InsertMenu"),
    Command("TITLE2", "      ... TITLE - всплывающая подсказка", "AttributeClick", "InsertMenu"),

    Submenu("TableMenu", "Таблицы", kMainMenu),
    Command("TD1", "<TABLE> - таблица", "PairedTagClick", "TableMenu", Ctrl(K::T)),
    Command("WIDTH2", "      ... WIDTH - ширина", "AttributeClick", "TableMenu"),
    Command("HEIGHT2", "      ... HEIGHT - высота", "AttributeClick", "TableMenu"),
    Submenu("ALIGN3", "      ... ALIGN - выравнивание", "TableMenu"),
    Command("left4", "left", "right1Click", "ALIGN3"),
    Command("center4", "center", "right1Click", "ALIGN3"),
    Command("right6", "right", "right1Click", "ALIGN3"),
    Command("BORDER1", "      ... BORDER - граница", "AttributeClick", "TableMenu"),
    Command("CELLSPACING1", "      ... CELLSPACING - расстояние между ячейками", "AttributeClick", "TableMenu"),
    Command("CELLPADDING1", "      ... CELLPADDING - отступ внутри ячейки", "AttributeClick", "TableMenu"),
    Command("BGCOLOR2", "      ... BGCOLOR - цвет фона", "AttributeClick", "TableMenu"),
    Command("BACKGROUND2", "      ... BACKGROUND - фоновый рисунок", "AttributeClick", "TableMenu"),
    Command("TR1", "<TR> - строка", "PairedTagClick", "TableMenu", Ctrl(K::R)),
    Command("TD2", "<TD> - ячейка", "PairedTagInLineClick", "TableMenu", Ctrl(K::D)),
    Command("TH1", "<TH> - заголовок", "PairedTagInLineClick", "TableMenu", Alt(K::H)),
    Command("WIDTH3", "      ... WIDTH - ширина", "AttributeClick", "TableMenu"),
    Command("HEIGHT3", "      ... HEIGHT - высота", "AttributeClick", "TableMenu"),
    Submenu("ALIGN4", "      ... ALIGN - горизонтальное выравнивание", "TableMenu"),
    Command("left5", "left", "right1Click", "ALIGN4"),
    Command("center5", "center", "right1Click", "ALIGN4"),
    Command("right7", "right", "right1Click", "ALIGN4"),
    Submenu("VALIGN1", "      ... VALIGN - вертикальное выравнивание", "TableMenu"),
    Command("top4", "top", "right1Click", "VALIGN1"),
    Command("middle2", "middle", "right1Click", "VALIGN1"),
    Command("bottom3", "bottom", "right1Click", "VALIGN1"),
    Command("BGCOLOR3", "      ... BGCOLOR - цвет фона", "AttributeClick", "TableMenu"),
    Command("BACKGROUND3", "      ... BACKGROUND - фоновый рисунок", "AttributeClick", "TableMenu"),
    Command("COLSPAN1", "      ... COLSPAN - объединение столбцов", "AttributeClick", "TableMenu"),
    Command("ROWSPAN1", "      ... ROWSPAN - объединение строк", "AttributeClick", "TableMenu"),

    Submenu("FrameMenu", "Фреймы", kMainMenu, kHidden),
    Command("FRAMESET1", "<FRAMESET> - набор фреймов", "PairedTagClick", "FrameMenu"),
    Command("COLS1", "      ... COLS - деление на столбцы", "AttributeClick", "FrameMenu"),
    Command("ROWS1", "      ... ROWS - деление на строки", "AttributeClick", "FrameMenu"),
    Command("FRAMESPACING1", "      ... BORDER - ширина границы", "AttributeClick", "FrameMenu"),
    Command("FRAME1", "<FRAME> - фрейм", "SingleTagClick", "FrameMenu"),
    Command("NAME2", "      ... NAME - имя фрейма", "AttributeClick", "FrameMenu"),
    Command("NORESIZE1", "      ... NORESIZE - запрет изменения размеров", "AttributeClick", "FrameMenu"),
    Submenu("SCROLLING1", "      ... SCROLLING - режим прокрутки", "FrameMenu"),
    Command("auto1", "auto", "right1Click", "SCROLLING1"),
    Command("yes1", "yes", "right1Click", "SCROLLING1"),
    Command("no1", "no", "right1Click", "SCROLLING1"),
    Command("MARGINWIDTH1", "      ... MARGINWIDTH - поля по ширине", "AttributeClick", "FrameMenu"),
    Command("MARGINHEIGHT1", "      ... MARGINHEIGHT - поля по высоте", "AttributeClick", "FrameMenu"),

    Submenu("CSSTextMenu", "CSS:Текст", kMainMenu),
    Command("color3", "color: цвет символов", "InsertCSSPropertyClick", "CSSTextMenu"),
    Command("background4", "background: цвет фона", "InsertCSSPropertyClick", "CSSTextMenu"),
    Separator("N3", "CSSTextMenu"),
    Submenu("FontFamMI", "font-family: семейство шрифтов", "CSSTextMenu"),
    Command("ArialHelveticasansserif1", "Arial, Helvetica, sans-serif;", "InsertPureClick", "FontFamMI"),
    Command("TimesNewRoman1", "Times New Roman, Times, serif;", "InsertPureClick", "FontFamMI"),
    Command("CourierNewCouriermonospace1", "Courier New, Courier, monospace;", "InsertPureClick", "FontFamMI"),
    Command("VerdanaArialHelveticasansserif1", "Verdana, Arial, Helvetica, sans-serif;", "InsertPureClick",
            "FontFamMI"),
    Command("GenevaArialHelveticasansserif1", "Geneva, Arial, Helvetica, sans-serif;", "InsertPureClick", "FontFamMI"),
    Command("GeorgiaTimesNewRomanTimesserif1", "Georgia, Times New Roman, Times, serif;", "InsertPureClick",
            "FontFamMI"),
    Command("fontsize1", "font-size: размер шрифта", "InsertCSSPropertyClick", "CSSTextMenu"),
    Submenu("fontstyle1", "font-style: стиль шрифта", "CSSTextMenu"),
    Command("normal1", "normal;", "InsertPureClick", "fontstyle1"),
    Command("italic1", "italic;", "InsertPureClick", "fontstyle1"),
    Submenu("fontweight1", "font-weight: насыщенность шрифта", "CSSTextMenu"),
    Command("normal2", "normal;", "InsertPureClick", "fontweight1"),
    Command("bold1", "bold;", "InsertPureClick", "fontweight1"),
    Separator("N2", "CSSTextMenu"),
    Submenu("textalign1", "text-align: выравнивание", "CSSTextMenu"),
    Command("left1", "left;", "InsertPureClick", "textalign1"),
    Command("center6", "center;", "InsertPureClick", "textalign1"),
    Command("right3", "right;", "InsertPureClick", "textalign1"),
    Command("justify2", "justify;", "InsertPureClick", "textalign1"),
    Command("textindent1", "text-indent: абзацный отступ", "InsertCSSPropertyClick", "CSSTextMenu"),
    Submenu("textdecoration1", "text-decoration: оформление", "CSSTextMenu"),
    Command("none1", "none;", "InsertPureClick", "textdecoration1"),
    Command("underline1", "underline;", "InsertPureClick", "textdecoration1"),
    Command("overline1", "overline;", "InsertPureClick", "textdecoration1"),
    Command("linethrough1", "line-through;", "InsertPureClick", "textdecoration1"),
    Separator("N5", "CSSTextMenu"),
    Command("ahover1", "a:hover - мышка над гиперссылкой", "aactive1Click", "CSSTextMenu"),
    Command("avisited1", "a:visited - посещённая гиперссылка", "aactive1Click", "CSSTextMenu"),
    Command("aactive1", "a:active - активная гиперссылка", "aactive1Click", "CSSTextMenu"),

    Submenu("CSSBlockMenu", "CSS:Блоки", kMainMenu),
    Command("width4", "width: ширина", "InsertCSSPropertyClick", "CSSBlockMenu"),
    Command("height4", "height: высота", "InsertCSSPropertyClick", "CSSBlockMenu"),
    Separator("N4", "CSSBlockMenu"),
    Submenu("border2", "border: рамка", "CSSBlockMenu"),
    Command("border3", "border: рамка со всех сторон", "InsertCSSPropertyClick", "border2"),
    Command("bordertop1", "border-top: рамка сверху", "InsertCSSPropertyClick", "border2"),
    Command("borderright1", "border-right: рамка справа", "InsertCSSPropertyClick", "border2"),
    Command("borderbottom1", "border-bottom: рамка снизу", "InsertCSSPropertyClick", "border2"),
    Command("borderleft1", "border-left: рамка слева", "InsertCSSPropertyClick", "border2"),
    Submenu("margin1", "margin: внешние отступы", "CSSBlockMenu"),
    Command("margin2", "margin: отстуры со всех сторон", "InsertCSSPropertyClick", "margin1"),
    Command("margintop1", "margin-top: отступы сверху", "InsertCSSPropertyClick", "margin1"),
    Command("marginright1", "margin-right: отступы справа", "InsertCSSPropertyClick", "margin1"),
    Command("marginbottom1", "margin-bottom: отступы снизу", "InsertCSSPropertyClick", "margin1"),
    Command("marginleft1", "margin-left: отступы слева", "InsertCSSPropertyClick", "margin1"),
    Submenu("padding1", "padding: внутренние поля", "CSSBlockMenu"),
    Command("padding2", "padding: поля со всех сторон", "InsertCSSPropertyClick", "padding1"),
    Command("paddingtop1", "padding-top: поля сверху", "InsertCSSPropertyClick", "padding1"),
    Command("paddingright1", "padding-right: поля справа", "InsertCSSPropertyClick", "padding1"),
    Command("paddingbottom1", "padding-bottom: поля снизу", "InsertCSSPropertyClick", "padding1"),
    Command("paddingleft1", "padding-left: поля слева", "InsertCSSPropertyClick", "padding1"),

    Command("HelpMI", "Справка", "HelpMIClick", kMainMenu, Plain(K::F1)),

    Command("List1MI", "1", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List2MI", "2", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List3MI", "3", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List4MI", "4", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List5MI", "5", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List6MI", "6", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List7MI", "7", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List8MI", "8", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List9MI", "9", "List10MIClick", kEditorMenu, {}, kHidden),
    Command("List10MI", "0", "List10MIClick", kEditorMenu, {}, kHidden),
    Separator("ListBreak", kEditorMenu, kHidden),
    Command("UndoPMI", "Отменить", "UndoBtnClick", kEditorMenu, Ctrl(K::Z), kDisabledAtStart),
    // The program's own additions, as in the "Правка" menu.
    Command("RedoPMI", "Повторить", "RedoBtnClick", kEditorMenu, ShiftCtrl(K::Z), kDisabledAtStart),
    Separator("N22", kEditorMenu),
    Command("CutPMI", "Вырезать", "CutBtnClick", kEditorMenu, Ctrl(K::X), kDisabledAtStart),
    Command("CopyPMI", "Копировать", "CopyBtnClick", kEditorMenu, Ctrl(K::C), kDisabledAtStart),
    Command("PastePMI", "Вставить", "PasteBtnClick", kEditorMenu, Ctrl(K::V)),
    Separator("SelectAllSep", kEditorMenu),
    Command("SelectAllPMI", "Выделить всё", "SelectAllClick", kEditorMenu),

    Command("TabSave", "Сохранить", "SaveBtnClick", kTabMenu, Ctrl(K::S)),
    Command("TabCloseMI", "Закрыть", "CloseBtnClick", kTabMenu, Ctrl(K::W)),
};

// Handlers are named by text, so the compiler cannot check them as it would a function. This walks
// the whole table while compiling: a slip such as "SaveBtnClik" stops the build instead of leaving
// an entry whose handler is unknown. For a command with a new handler, the name therefore has to
// be added to kHandlerNames as well. The check needs kItems, the row helpers and IsHandlerName to
// stay constexpr; it covers the handlers only, not names, parents or shortcuts.
static_assert(std::ranges::all_of(kItems,
                                  [](const TMenuItem& item) {
                                      // Submenus and separators have an empty handler and pass at
                                      // once; the "||" keeps IsHandlerName from being asked about
                                      // them.
                                      return item.Handler.empty() || IsHandlerName(item.Handler);
                                  }),
              "a menu item names a handler that kHandlerNames lacks");

}  // namespace

// A view of the static table: nothing is copied, the caller has nothing to free, and the span and
// the views in its items stay valid for the whole run. The items are constant, so states that
// change while the program runs are kept elsewhere, as in TMenuStateTable, which takes this span
// as its default. The order is part of the contract. Each submenu row stands above the rows that
// name it as parent, so a single pass can build the menus, and rows of one parent follow each
// other as they are shown. Moving a row can also change which of two items with the same shortcut
// is found first.
std::span<const TMenuItem> MenuItems() noexcept { return kItems; }

}  // namespace authoring
