// The real editor widget under the offscreen platform: mouse, double click in either order Qt may
// report it, wheel, keys and typed text, the input method, clipboard, caret, pointer, resizing,
// and scrolling that moves pixels and repaints only the uncovered row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "MemoFixture.h"
#include "QtWait.h"
#include "WidgetFixture.h"
#include "ztCustomMemo.h"
#include "ztMemoWidget.h"
#include "ztQtCodePage.h"

using namespace zt;
using Lines = std::vector<std::string>;

namespace {

// Counts the area the widget was asked to paint.
class PaintCounter : public QObject {
public:
    long long area = 0;
    int events = 0;
    // Returning false lets the widget go on to handle the event, so counting does not stop the
    // painting.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++events;
            // The rectangles of a region do not overlap, so their sum is the area itself.
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                area += static_cast<long long>(r.width()) * r.height();
        }
        return false;
    }
};

using Widget = zt::test::TWidgetFixture;

TEST_F(Widget, AClickBeyondALinesEndPadsTheLine) {
    Load({"abc", "de"});
    const TRect tr = memo_.TextRect();
    // Three characters of 8 pixels, then 40 pixels or five cells more, and one pixel into the next
    // cell: column 8. The line is padded from 3 to 8 characters to hold the caret there.
    QTest::mouseClick(view_, Qt::LeftButton, {}, QPoint(tr.Left + 3 * 8 + 40 + 1, tr.Top + 5));
    EXPECT_EQ(memo_.Caret(), (TCaretPos{8, 0}));
    EXPECT_EQ(Line(0), "abc     ");
    // Once the caret leaves for another line, the five blanks are taken away again.
    QTest::mouseClick(view_, Qt::LeftButton, {}, Cell(1, 1));
    EXPECT_EQ(Line(0), "abc");
    EXPECT_EQ(memo_.Caret(), (TCaretPos{1, 1}));
}

TEST_F(Widget, DraggingSelectsAcrossLinesAndShiftClickExtends) {
    Load({"hello world", "second line", "third"});
    Mouse(QEvent::MouseButtonPress, Cell(2, 0), Qt::LeftButton, Qt::LeftButton);
    // Qt reports a move with no button of its own; the buttons held during it come in the other
    // argument, and that is what makes this a drag.
    Mouse(QEvent::MouseMove, Cell(6, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, Cell(3, 1), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, Cell(3, 1), Qt::LeftButton, {});
    // From column 2 of the first line to column 3 of the second, with the line break between them
    // as CR LF.
    EXPECT_EQ(memo_.GetSelText(), "llo world\r\nsec");
    // A move without the button selects nothing more.
    Mouse(QEvent::MouseMove, Cell(1, 2), Qt::NoButton, {});
    EXPECT_EQ(memo_.GetSelText(), "llo world\r\nsec");
    // Shift+click moves only the far end: the selection still starts at column 2 of the first
    // line, where the drag began.
    Click(Cell(2, 2), Qt::ShiftModifier);
    EXPECT_EQ(memo_.GetSelText(), "llo world\r\nsecond line\r\nth");
}

TEST_F(Widget, ARightClickKeepsTheSelectionAndTheCaret) {
    Load({"hello world"});
    Click(Cell(0, 0));
    Click(Cell(5, 0), Qt::ShiftModifier);
    ASSERT_EQ(memo_.GetSelText(), "hello");
    // The right click falls inside the selection, at column 2, while the caret stands at 5. A
    // click that placed the caret would show in both checks below.
    Click(Cell(2, 0), {}, Qt::RightButton);
    EXPECT_EQ(memo_.GetSelText(), "hello");
    EXPECT_EQ(memo_.Caret(), (TCaretPos{5, 0}));
}

TEST_F(Widget, ADoubleClickSelectsAWordWhicheverOrderQtReportsItIn) {
    struct Order {
        const char* name;
        bool pressBeforeDoubleClick;
    };
    for (const Order& order : {Order{"double click in place of the second press", false},
                               Order{"second press, then the double click", true}}) {
        Load({"<a href=\"x.htm\">link</a>"});
        // Column 4 is the "r" of "href", which takes up columns 3 to 6. The caret is expected to
        // stay at the clicked column and not to go to an end of the word.
        const QPoint p = Cell(4, 0);
        Click(p);
        // In one order the double click replaces the second press, in the other it follows it.
        // Both must end in the same selection.
        if (order.pressBeforeDoubleClick) Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        // A little jitter while the button is still down must not turn into a drag.
        Mouse(QEvent::MouseMove, Cell(6, 0), Qt::NoButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, {});
        EXPECT_EQ(memo_.GetSelText(), "href") << order.name;
        EXPECT_EQ(memo_.Caret(), (TCaretPos{4, 0})) << order.name;
        // The flag must be down again in both orders, or it would carry over into the click that
        // follows.
        EXPECT_FALSE(memo_.IgnoreNextMouseDown) << order.name;
        // The next click is an ordinary one again.
        Click(Cell(1, 0));
        EXPECT_TRUE(memo_.SelectionEmpty()) << order.name;
        EXPECT_EQ(memo_.Caret(), (TCaretPos{1, 0})) << order.name;
    }
}

TEST_F(Widget, ADoubleClickThroughThePlatformOrAloneSelectsTheWord) {
    // Through the window: the platform's own double-click detection and event order.
    Load({"one two three"});
    // The window form takes window coordinates, hence mapTo. Column 5 is the "w" of "two".
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, view_->mapTo(window_.get(), Cell(5, 0)));
    EXPECT_EQ(memo_.GetSelText(), "two");
    EXPECT_EQ(memo_.Caret(), (TCaretPos{5, 0}));
    // QTest's widget form reports the double click without a first click.
    QTest::mouseDClick(view_, Qt::LeftButton, {}, Cell(9, 0));
    EXPECT_EQ(memo_.GetSelText(), "three");
    Click(Cell(1, 0));
    EXPECT_TRUE(memo_.SelectionEmpty());
}

TEST_F(Widget, ADoubleClickOnABlankSelectsNothingAndPlacesTheCaret) {
    Load({"ab   cd"});
    const QPoint p = Cell(3, 0);
    Click(p);
    Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, Cell(5, 0), Qt::NoButton, Qt::LeftButton);
    // The release is at column 5, two cells from the press at column 3, so two of the three blanks
    // end up selected.
    Mouse(QEvent::MouseButtonRelease, Cell(5, 0), Qt::LeftButton, {});
    // Without a word the second press acts as a press, and the drag after it selects.
    EXPECT_EQ(memo_.GetSelText(), "  ");
}

TEST_F(Widget, WheelDeltasAccumulateIntoNotches) {
    Lines lines;
    // Far more lines than the view can show, so that the end of the text does not stop the
    // scrolling.
    for (int i = 0; i < 200; ++i) lines.push_back("line " + std::to_string(i));
    Load(lines);
    const int step = TztCustomMemo::WheelLines();
    ASSERT_EQ(step, QApplication::wheelScrollLines());
    // A notch is 120 units. The first half scrolls nothing but is remembered, and the second half
    // completes the notch. The remainder is shared by all editors, so SetUp clears it before a
    // test starts.
    Wheel(-60);
    EXPECT_EQ(memo_.TopLine, 0);
    Wheel(-60);
    EXPECT_EQ(memo_.TopLine, step);
    // Two whole notches in one event, added to the one already made: three steps from the top.
    Wheel(-240);
    EXPECT_EQ(memo_.TopLine, 3 * step);
    Wheel(120);
    EXPECT_EQ(memo_.TopLine, 2 * step);
}

TEST_F(Widget, ScrollingMovesThePixelsAndRepaintsOnlyTheUncoveredRow) {
    Lines lines;
    for (int i = 0; i < 200; ++i) lines.push_back("line " + std::to_string(i) + " <p>text</p>");
    Load(lines, 0, 5);
    // A visible caret would add its own painting to the area counted below.
    memo_.SetHiddenCaret(true);
    // Paints still waiting from the load and the hidden caret must be done before the counter is
    // attached.
    QApplication::processEvents();
    PaintCounter counter;
    view_->installEventFilter(&counter);
    memo_.ScrollBy(memo_.VertScrollBar(), 1);
    QApplication::processEvents();
    const TRect tr = memo_.TextRect();
    const TRect bar = memo_.VertScrollBar().BoundsRect();
    EXPECT_GE(counter.events, 1);
    // The limit is one row of text and the whole vertical scroll bar. Repainting the full text
    // area would go far beyond it.
    EXPECT_LE(counter.area, static_cast<long long>(tr.Width()) * memo_.LineHeight +
                                static_cast<long long>(bar.Width()) * bar.Height());
    view_->removeEventFilter(&counter);
    // What is on the screen now is what a full repaint would draw.
    auto expectScreenAsRepainted = [&](const char* what) {
        QApplication::processEvents();
        // The picture is taken of the whole window, so it is cut down to the view, whose geometry
        // is given in the window's coordinates. The line edit below is left out.
        const QImage shown = view_->screen()->grabWindow(window_->winId()).toImage().copy(view_->geometry());
        // grab has the widget paint itself anew, which makes it the standard to compare the moved
        // pixels with.
        const QImage fresh = view_->grab().toImage();
        // A failed ASSERT leaves only this lambda; the scrolling steps after it still run.
        ASSERT_EQ(shown.size(), fresh.size()) << what;
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), fresh.convertToFormat(QImage::Format_RGB32)) << what;
    };
    expectScreenAsRepainted("one line down");
    // With the caret shown, the moved pixels must not carry it along.
    memo_.SetHiddenCaret(false);
    QApplication::processEvents();
    // With no caret on show, the two comparisons below would prove nothing about it.
    ASSERT_FALSE(view_->CaretRect().isNull());
    Wheel(-120);
    expectScreenAsRepainted("a notch down with the caret");
    Wheel(240);
    expectScreenAsRepainted("two notches up with the caret");
}

TEST_F(Widget, KeysMoveAndTypeAndTabAndArrowsKeepTheFocus) {
    Load({"abc"}, 1, 0);
    QTest::keyClick(view_, Qt::Key_Right);
    EXPECT_EQ(memo_.CaretCol(), 2);
    QTest::keyClick(view_, Qt::Key_Tab);
    // The caret was at column 2, and Tab fills with blanks up to column 4.
    EXPECT_EQ(Line(0), "ab  c");
    EXPECT_TRUE(view_->hasFocus());
    // Qt by itself would use Tab and Shift+Tab to move the focus, and the line edit is there to
    // take it. The view has to use these keys first.
    QTest::keyClick(view_, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(view_->hasFocus());
    QTest::keyClick(view_, Qt::Key_Down);
    QTest::keyClick(view_, Qt::Key_Up);
    EXPECT_TRUE(view_->hasFocus());
    QTest::keyClick(view_, Qt::Key_End);
    QTest::keyClicks(view_, QStringLiteral("x!"));
    QTest::keyClick(view_, Qt::Key_Return);
    Type(QString::fromUtf8("Жё"));
    // The six blanks are two from Tab, up to column 4, and four from Shift+Tab, up to column 8.
    // The two Cyrillic letters are held as one Windows-1251 byte each.
    EXPECT_EQ(zt::test::LinesOf(memo_), (Lines{"ab      cx!", "\xC6\xB8"}));
    QTest::keyClick(view_, Qt::Key_Backspace);
    QTest::keyClick(view_, Qt::Key_Home);
    QTest::keyClick(view_, Qt::Key_Delete);
    // Backspace takes the second letter, Home goes before the first and Delete takes that one,
    // which leaves an empty line for Ctrl+Y to remove.
    EXPECT_EQ(zt::test::LinesOf(memo_), (Lines{"ab      cx!", ""}));
    QTest::keyClick(view_, Qt::Key_Y, Qt::ControlModifier);  // Ctrl+Y deletes the line
    EXPECT_EQ(zt::test::LinesOf(memo_), (Lines{"ab      cx!"}));
}

TEST_F(Widget, ACharacterTheCodePageLacksIsTypedAsItsReference) {
    Load({""});
    Type(QString::fromUtf8("a✓b"));
    // The check mark is U+2713, 10003 in decimal.
    EXPECT_EQ(Line(0), "a&#10003;b");
    // The setting works on what is typed from now on; the reference already in the line stays.
    view_->SetReplacement(utf8::Replacement::QuestionMark);
    Type(QString::fromUtf8("é"));
    EXPECT_EQ(Line(0), "a&#10003;b?");
}

TEST_F(Widget, OtherKeysGoOnToTheWindowAfterOnKeyDown) {
    Load({"abc"});
    std::vector<TKey> keys;
    // The handler leaves the key as it is, so it only observes. It must see both keys, the one the
    // editor uses and the one it does not.
    memo_.OnKeyDown = [&](TztCustomMemo&, TKey& key, TShiftState) { keys.push_back(key); };
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(view_, &f5);
    // An event left unaccepted is passed on by Qt to the parent widgets, which is how a shortcut
    // key can reach the window.
    EXPECT_FALSE(f5.isAccepted());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(view_, &left);
    EXPECT_TRUE(left.isAccepted());
    EXPECT_EQ(keys, (std::vector<TKey>{TKey::F5, TKey::Left}));
}

TEST_F(Widget, TextFromTheInputMethodIsTypedAndItIsToldWhereTheCaretIs) {
    Load({"ab"}, 2, 0);
    QInputMethodEvent preedit(QStringLiteral("e"), {});
    QApplication::sendEvent(view_, &preedit);
    // Text still being composed is not part of the document.
    EXPECT_EQ(Line(0), "ab");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("ёé"));
    QApplication::sendEvent(view_, &commit);
    // The first letter is in Windows-1251 as B8. The second, U+00E9, is not, so it becomes a
    // reference with its decimal number, 233.
    EXPECT_EQ(Line(0), "ab\xB8&#233;");
    // CellRect counts columns from the left edge of the view, so the scrolled-off columns are
    // subtracted first.
    const TRect cell = memo_.CellRect(memo_.CaretCol() - memo_.LeftCol, 0);
    EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorRectangle).toRect(), QRect(cell.Left, cell.Top + 1, 2, 14));
    EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorRectangle).toRect(), view_->CaretRect());
    EXPECT_EQ(view_->inputMethodQuery(Qt::ImSurroundingText).toString(), QString::fromUtf8("abё&#233;"));
    // Three letters and the six characters of the reference stand before the caret.
    EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorPosition).toInt(), 9);
    EXPECT_TRUE(view_->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(Widget, AnInputMethodIsToldTheTextAroundTheCaretOfAVeryLongLine) {
    // A query reads a part of the line around the caret, not the line: the part holds what
    // stands just before and after the caret, and the caret's position is counted in it.
    for (const bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1251");
        memo_.Document().IsUtf8 = utf8;
        std::string line;
        // The Windows-1251 piece is written as two literals because "a" is a hexadecimal digit and
        // would otherwise be read as part of the escape before it.
        const std::string piece = utf8 ? "жa😀 "
                                       : "\xE6"
                                         "a ";
        while (line.size() < 300'000) line += piece;
        const std::size_t caret = line.size() / 2 / piece.size() * piece.size() + (utf8 ? 2 : 1);  // after "ж"
        Load({"first", line}, static_cast<int>(caret), 1);
        const QString around = view_->inputMethodQuery(Qt::ImSurroundingText).toString();
        const int at = view_->inputMethodQuery(Qt::ImCursorPosition).toInt();
        // Far below the 300000 bytes of the line, so an answer with the whole line in it fails.
        EXPECT_LT(around.size(), 3000);
        // In UTF-8, 40 bytes are five whole pieces, so the cuts on both sides fall between
        // characters.
        const QString before = zt::qt::FromDocumentText(std::string_view(line).substr(caret - 40, 40), utf8);
        const QString after = zt::qt::FromDocumentText(std::string_view(line).substr(caret, 40), utf8);
        EXPECT_TRUE(around.left(at).endsWith(before));
        EXPECT_TRUE(around.mid(at).startsWith(after));
        // Nothing is selected, so the anchor and the caret are at the same place.
        EXPECT_EQ(view_->inputMethodQuery(Qt::ImAnchorPosition).toInt(), at);
    }
}

TEST_F(Widget, TheClipboardCarriesUnicodeTextBothWays) {
    Load({"\xCF\xF0\xE8\xE2\xE5\xF2", "\xEC\xE8\xF0"});  // Привет / мир
    memo_.SetSelection({0, 0}, {3, 1});
    memo_.CopyToClipboard();
    // The clipboard has Unicode text with a plain line feed, though the document holds code page
    // bytes.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Привет\nмир"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Тест ✓\nдва"));
    memo_.MoveCaret(3, 1);
    // The paste must add text at the end of the second line, with nothing selected for it to
    // replace.
    memo_.ResetSelection();
    memo_.PasteFromClipboard();
    EXPECT_EQ(zt::test::LinesOf(memo_),
              (Lines{"\xCF\xF0\xE8\xE2\xE5\xF2", "\xEC\xE8\xF0\xD2\xE5\xF1\xF2 &#10003;", "\xE4\xE2\xE0"}));
    QGuiApplication::clipboard()->clear();
    const std::size_t lines = memo_.Lines().Count();
    // An empty clipboard must not add a line.
    memo_.PasteFromClipboard();
    EXPECT_EQ(static_cast<std::size_t>(memo_.Lines().Count()), lines);
}

TEST_F(Widget, AUtf8DocumentTakesTypedComposedAndPastedTextAsItIs) {
    memo_.Document().IsUtf8 = true;
    Load({""});
    // A key's text as a layout sends it: an emoji is one key, two UTF-16 units.
    for (const char* text : {"😀", "₽", "ж"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(text));
        QApplication::sendEvent(view_, &press);
    }
    EXPECT_EQ(Line(0), "😀₽ж");
    QTest::keyClick(view_, Qt::Key_Backspace);
    QTest::keyClick(view_, Qt::Key_Backspace);
    // Each Backspace takes a whole character, one of two bytes and one of three, and never a part
    // of its UTF-8 sequence.
    EXPECT_EQ(Line(0), "😀");

    // An input method: the text being composed shows at the caret but is not in the text; the
    // committed text is one undo step.
    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QApplication::sendEvent(view_, &preedit);
    EXPECT_EQ(Line(0), "😀");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("你好"));
    QApplication::sendEvent(view_, &commit);
    EXPECT_EQ(Line(0), "😀你好");
    EXPECT_EQ(view_->inputMethodQuery(Qt::ImSurroundingText).toString(), QString::fromUtf8("😀你好"));
    // The emoji is a surrogate pair and counts as two, the other characters as one each.
    EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);  // UTF-16 units
    const TRect cell = memo_.CellRect(6 - memo_.LeftCol, 0);              // 😀 你 好: two cells each
    EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorRectangle).toRect(), QRect(cell.Left, cell.Top + 1, 2, 14));
    EXPECT_EQ(view_->inputMethodQuery(Qt::ImCursorRectangle).toRect(), view_->CaretRect());
    memo_.Undo();
    EXPECT_EQ(Line(0), "😀");
    // The committed text is brought back, as the clipboard steps below work on the full line.
    memo_.Redo();

    // The clipboard both ways, exact; an unpaired surrogate arriving becomes U+FFFD.
    memo_.SetSelection({0, 0}, {10, 0});
    memo_.CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("😀你好"));
    // A combining accent and a flag made of two code points must come through neither composed nor
    // split, and the lone surrogate at the end has no valid UTF-8 form.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("е\u0301 🇷🇺\nдва") + QChar(0xD800));
    memo_.MoveCaret(10, 0);
    memo_.ResetSelection();
    memo_.PasteFromClipboard();
    EXPECT_EQ(zt::test::LinesOf(memo_), (Lines{"😀你好е\u0301 🇷🇺", "два\uFFFD"}));
}

TEST_F(Widget, TheCaretIsTwoPixelsWideInvertsItsCellAndGoesWithTheFocus) {
    Load({"abc"}, 1, 0);
    QApplication::processEvents();
    const TRect cell = memo_.CellRect(1, 0);
    // The caret is one pixel short of its cell at the top and at the bottom.
    EXPECT_EQ(view_->CaretRect(), QRect(cell.Left, cell.Top + 1, 2, memo_.LineHeight - 2));
    const QImage image = view_->grab().toImage();
    const QRect caret = view_->CaretRect();
    // On the white cell before "b" the caret shows black, where there is no ink otherwise.
    EXPECT_EQ(QColor(image.pixel(caret.left(), caret.top() + 1)), QColor(Qt::black));
    // bottom() of a QRect is its last row, still inside the caret, so this pixel and the one above
    // check opposite corners.
    EXPECT_EQ(QColor(image.pixel(caret.left() + 1, caret.bottom())), QColor(Qt::black));
    // Losing the focus takes the caret away, and its rectangle becomes null.
    other_->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(memo_.CaretVisible());
    EXPECT_TRUE(view_->CaretRect().isNull());
    view_->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(memo_.CaretVisible());
}

TEST_F(Widget, ThePointerIsAnIBeamOverTheTextAndAnArrowOverTheBars) {
    Load({"abc"});
    const TRect tr = memo_.TextRect();
    // The corner at Right and Bottom still counts as text; five pixels further right the pointer
    // is over the scroll bar.
    Mouse(QEvent::MouseMove, QPoint(tr.Right, tr.Bottom), Qt::NoButton, {});
    EXPECT_EQ(view_->cursor().shape(), Qt::IBeamCursor);
    Mouse(QEvent::MouseMove, QPoint(tr.Right + 5, 50), Qt::NoButton, {});
    EXPECT_EQ(view_->cursor().shape(), Qt::ArrowCursor);
    Mouse(QEvent::MouseMove, QPoint(tr.Left + 20, 30), Qt::NoButton, {});
    EXPECT_EQ(view_->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(Widget, AResizeLaysTheControlOutAgain) {
    Lines lines;
    for (int i = 0; i < 100; ++i) lines.push_back("x");
    // The caret is put on the last line, so the text is scrolled to its end when the size changes.
    Load(lines, 0, 99);
    int resized = 0;
    memo_.OnResize = [&](TztCustomMemo&) { ++resized; };
    window_->resize(500, 420);
    QApplication::processEvents();
    // The layout may resize the view more than once, so the exact number of calls is left open.
    EXPECT_GE(resized, 1);
    // The bar is placed from the view's new width. The layout has no margins, so a window 500 wide
    // gives a view of 500 and a bar at 482.
    EXPECT_EQ(memo_.VertScrollBar().Left, view_->width() - 2 - 16);
    EXPECT_EQ(memo_.VertScrollBar().Height, view_->height() - 20 + 1);
    EXPECT_GE(memo_.LastVisibleLine(), 99);
}

TEST_F(Widget, ErrorsInHandlersReachTheErrorHandlerAndTheSilentAbortNothing) {
    Load({"abc"});
    std::vector<std::string> errors;
    view_->SetErrorHandler([&](const std::string& m) { errors.push_back(m); });
    memo_.OnKeyPress = [](TztCustomMemo&, char& ch) {
        if (ch == 'a') throw EAbort("quiet");
        throw std::runtime_error("loud");
    };
    // Each letter makes the handler throw. The EAbort for "a" is dropped without a word, while the
    // message of the exception for "b" is passed to the error handler, so neither leaves the event
    // handling.
    QTest::keyClicks(view_, QStringLiteral("ab"));
    EXPECT_EQ(errors, (std::vector<std::string>{"loud"}));
}

}  // namespace
