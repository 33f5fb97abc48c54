// The editor widget as a screen reader finds it: its text, caret offsets, character rectangles and
// the character at a point against what the view shows, for a table of lines; its name, role and
// states; the units of text around an offset; and the caret, selection and edits a screen reader
// makes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "WidgetFixture.h"
#include "ztCustomMemo.h"
#include "ztMemoWidget.h"

using namespace zt;

namespace {

class MemoAccessible : public test::TWidgetFixture {
protected:
    [[nodiscard]] QAccessibleInterface& Face() const { return *QAccessible::queryAccessibleInterface(view_); }
    [[nodiscard]] QAccessibleTextInterface& Text() const { return *Face().textInterface(); }
    [[nodiscard]] QAccessibleEditableTextInterface& Editable() const { return *Face().editableTextInterface(); }
    // Where the view shows its caret, on the screen: one pixel below its cell's top.
    [[nodiscard]] QPoint CaretCell() const { return view_->mapToGlobal(view_->CaretRect().topLeft() - QPoint(0, 1)); }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(view_, key, mods); }
    static QString Q(const char* utf8) { return QString::fromUtf8(utf8); }
};

// Each line of the table walked by the view's own Right key: the caret's offset grows by one a
// character, the character there is the one the line holds, its rectangle is where the view shows
// the caret and as wide as the character's cells, and the point in its middle gives the offset
// back. Past a line's end the caret goes on into virtual space, the line padded as it goes.
TEST_F(MemoAccessible, OffsetsAndRectanglesFollowTheViewLineByLine) {
    struct TLine {
        const char* Text;
        std::vector<int> Cells;  // of each character in turn
    };
    const std::vector<TLine> table{
        {"<p>a</p>", {1, 1, 1, 1, 1, 1, 1, 1}},
        {"Привет", {1, 1, 1, 1, 1, 1}},
        {"中文", {2, 2}},
        {"a😀b", {1, 2, 1}},
        {"👩‍💻", {2}},
        {"\tx", {1, 1}},
        {"", {}},
    };
    for (const bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1251");
        std::vector<std::string> lines;
        for (const TLine& l : table) lines.emplace_back(l.Text);
        if (!utf8) {
            // The code page holds the ASCII and Cyrillic lines; each byte is a character there.
            lines = {"<p>a</p>", "\xCF\xF0\xE8\xE2\xE5\xF2", "\tx", ""};
        }
        memo_.Document().IsUtf8 = utf8;
        Load(lines);
        const int count = Text().characterCount();
        int offset = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<int> cells = utf8 ? table[i].Cells : std::vector<int>(lines[i].size(), 1);
            int start = -1;
            int end = -1;
            const QString line = Text().textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            EXPECT_EQ(start, offset);
            EXPECT_EQ(end, offset + static_cast<int>(cells.size()) + (i + 1 < lines.size() ? 1 : 0));
            if (utf8) {
                EXPECT_EQ(line, Q(lines[i].c_str()) + (i + 1 < lines.size() ? QStringLiteral("\n") : QString()));
            }
            const int lineStart = start;
            int x = CaretCell().x();
            for (std::size_t c = 0; c <= cells.size(); ++c) {
                SCOPED_TRACE(::testing::Message() << "line " << i << " character " << c);
                ASSERT_EQ(Text().cursorPosition(), offset);
                const QRect rect = Text().characterRect(offset);
                EXPECT_EQ(rect.topLeft(), CaretCell());
                EXPECT_EQ(rect.left(), x);
                const int width = c < cells.size() ? cells[c] : 1;
                EXPECT_EQ(rect.width(), width * memo_.CharWidth);
                EXPECT_EQ(rect.height(), memo_.LineHeight);
                EXPECT_EQ(Text().offsetAtPoint(rect.center()), offset);
                if (c == cells.size()) break;
                const QString ch = Text().textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
                EXPECT_EQ(start, offset);
                EXPECT_EQ(end, offset + 1);
                EXPECT_FALSE(ch.isEmpty());
                EXPECT_EQ(Text().text(offset, offset + 1), ch);
                Press(Qt::Key_Right);
                x += width * memo_.CharWidth;
                ++offset;
            }
            EXPECT_EQ(Text().text(lineStart, offset), line.left(line.size() - (i + 1 < lines.size() ? 1 : 0)));
            // Into virtual space: two steps on, the line holds two blanks more, and so does the text.
            Press(Qt::Key_Right);
            Press(Qt::Key_Right);
            EXPECT_EQ(Text().cursorPosition(), offset + 2);
            EXPECT_EQ(Text().characterRect(offset + 2).topLeft(), CaretCell());
            EXPECT_EQ(Text().text(offset, offset + 2), QStringLiteral("  "));
            EXPECT_EQ(Text().characterCount(), count + 2);
            if (i + 1 == lines.size()) break;
            // To the next line's start: the blanks go with the caret.
            memo_.MoveCaret(0, static_cast<int>(i) + 1);
            memo_.ResetSelection();
            EXPECT_EQ(Text().characterCount(), count);
            offset += 1;
        }
        // Below the last line and outside the text area there is no character.
        const QPoint below = view_->mapToGlobal(QPoint(memo_.TextRect().Left + 2, memo_.TextRect().Bottom - 2));
        EXPECT_EQ(Text().offsetAtPoint(below), -1);
        EXPECT_EQ(Text().offsetAtPoint(view_->mapToGlobal(QPoint(0, 0))), -1);
    }
}

TEST_F(MemoAccessible, AnEditableMultiLineTextNamedAsTheWidgetIs) {
    view_->setAccessibleName(Q("Текст документа: index.html"));
    EXPECT_EQ(Face().role(), QAccessible::EditableText);
    EXPECT_EQ(Face().text(QAccessible::Name), Q("Текст документа: index.html"));
    EXPECT_EQ(Face().text(QAccessible::Value), QString()) << "the text is read through its interface";
    QAccessible::State state = Face().state();
    EXPECT_TRUE(state.editable);
    EXPECT_TRUE(state.multiLine);
    EXPECT_TRUE(state.focused);
    EXPECT_FALSE(state.readOnly);
    memo_.ReadOnly = true;
    state = Face().state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_FALSE(state.editable);
    ASSERT_NE(Face().editableTextInterface(), nullptr);
}

// The units around an offset as the toolkit names them: a sentence and a paragraph are lines of
// the source; no boundary is the whole text; a unit that is not there is -1 to -1.
TEST_F(MemoAccessible, TextByCharactersWordsAndLinesAroundAnOffset) {
    memo_.Document().IsUtf8 = true;
    Load({"<p>Привет, мир</p>", "", "конец"});
    struct TCase {
        int Offset;
        QAccessible::TextBoundaryType Type;
        const char* At;
        int Start, End;
    };
    const TCase cases[] = {
        {4, QAccessible::CharBoundary, "р", 4, 5},
        {4, QAccessible::WordBoundary, "Привет", 3, 9},
        {9, QAccessible::WordBoundary, ", ", 9, 11},
        {15, QAccessible::LineBoundary, "<p>Привет, мир</p>\n", 0, 19},
        {18, QAccessible::SentenceBoundary, "<p>Привет, мир</p>\n", 0, 19},
        {19, QAccessible::ParagraphBoundary, "\n", 19, 20},
        {0, QAccessible::NoBoundary, "<p>Привет, мир</p>\n\nконец", 0, 25},
    };
    for (const TCase& c : cases) {
        int start = -2;
        int end = -2;
        EXPECT_EQ(Text().textAtOffset(c.Offset, c.Type, &start, &end), Q(c.At)) << c.Offset;
        EXPECT_EQ(start, c.Start) << c.Offset;
        EXPECT_EQ(end, c.End) << c.Offset;
    }
    int start = -2;
    int end = -2;
    EXPECT_EQ(Text().textBeforeOffset(20, QAccessible::LineBoundary, &start, &end), QStringLiteral("\n"));
    EXPECT_EQ(Text().textAfterOffset(20, QAccessible::WordBoundary, &start, &end), QString());
    EXPECT_EQ(start, -1);
    EXPECT_EQ(end, -1);
    EXPECT_EQ(Text().textBeforeOffset(0, QAccessible::CharBoundary, &start, &end), QString());
    EXPECT_EQ(start, -1);
    EXPECT_EQ(Text().text(3, 9), Q("Привет"));
    EXPECT_EQ(Text().text(20, -1), Q("конец"));
    Text().attributes(5, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 25);
}

// What a screen reader asks of the text moves the view's caret and selection as the keys would,
// and its edits are steps of the history; a read-only editor keeps its text.
TEST_F(MemoAccessible, AScreenReaderMovesTheCaretSelectsAndEdits) {
    memo_.Document().IsUtf8 = true;
    Load({"один два", "три"});
    Text().setCursorPosition(5);
    EXPECT_EQ(memo_.Caret(), (TCaretPos{9, 0})) << "after «один », two bytes a letter";
    EXPECT_EQ(Text().selectionCount(), 0);
    Text().setSelection(0, 5, 10);
    EXPECT_EQ(memo_.GetSelText(), "два\r\nт");
    EXPECT_EQ(Text().selectionCount(), 1);
    int start = 0;
    int end = 0;
    Text().selection(0, &start, &end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 10);
    EXPECT_EQ(Text().cursorPosition(), 10);
    Text().removeSelection(0);
    EXPECT_EQ(Text().selectionCount(), 0);
    EXPECT_EQ(Text().cursorPosition(), 10);

    Editable().insertText(4, Q(",\nи"));
    EXPECT_EQ(test::VisibleLinesOf(memo_), (std::vector<std::string>{"один,", "и два", "три"}));
    Editable().replaceText(8, 11, Q("2"));
    EXPECT_EQ(test::VisibleLinesOf(memo_), (std::vector<std::string>{"один,", "и 2", "три"}));
    Editable().deleteText(4, 7);
    EXPECT_EQ(test::VisibleLinesOf(memo_), (std::vector<std::string>{"один 2", "три"}));
    memo_.Undo();
    EXPECT_EQ(test::VisibleLinesOf(memo_), (std::vector<std::string>{"один,", "и 2", "три"}));

    memo_.ReadOnly = true;
    Editable().insertText(0, Q("x"));
    Editable().deleteText(0, 3);
    Editable().replaceText(0, 3, Q("y"));
    EXPECT_EQ(test::VisibleLinesOf(memo_), (std::vector<std::string>{"один,", "и 2", "три"}));
}

// A scroll to a part of the text out of view brings that part into view, as the scroll bars do.
TEST_F(MemoAccessible, ScrollingToAPartOfTheTextShowsIt) {
    std::vector<std::string> lines(200, "line");
    lines[150] = std::string(300, 'x') + "end";
    Load(lines);
    const int at = static_cast<int>(150 * 5 + 300);
    Text().scrollToSubstring(at, at + 3);
    EXPECT_LE(memo_.TopLine, 150);
    EXPECT_GE(memo_.LastVisibleLine(), 150);
    EXPECT_LE(memo_.LeftCol, 300);
    EXPECT_GE(memo_.LastVisibleCol(), 300);
}

}  // namespace
