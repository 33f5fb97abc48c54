// The editor widget as a screen reader reads and edits it.
#include "ztMemoAccessible.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ztCustomMemo.h"
#include "ztMemoAnnouncer.h"
#include "ztMemoWidget.h"
#include "ztQtCodePage.h"
#include "ztTextUnits.h"

namespace {

// Answers Qt's accessibility queries and requests for the editor by translating between character
// offsets and the control's positions (a line and a byte column), using the character index held
// by the widget's announcer. Queries read the control and that index directly, while whatever
// moves the caret, selects, scrolls or edits runs inside the widget's guarded(). Every edit goes
// through the selection: select() marks the range, then the control deletes it or inserts over it.
// The factory, registered by Install, returns null for an object that is not a TztMemoWidget,
// which leaves that object to Qt's other factories.
QAccessibleInterface* MemoAccessible(const QString&, QObject* object) {
    if (auto* widget = qobject_cast<TztMemoWidget*>(object)) return new TztMemoAccessible(widget);
    return nullptr;
}

// The cells of the character at byte `at` of a line: one past its end, where the caret stands
// after the last character and a line break is shown.
int CellsAt(const zt::TztLineCells& cells, std::size_t at) {
    // The width is the distance to the next character's cell, so a tab running from cell 4 to cell
    // 8 is 4 wide. A distance of 0 is raised to 1, which keeps the rectangle of a line break from
    // being empty.
    return std::max(1, cells.CellOf(cells.Next(at)) - cells.CellOf(at));
}

std::optional<zt::TTextUnit> UnitOf(QAccessible::TextBoundaryType type) {
    switch (type) {
        case QAccessible::CharBoundary: return zt::TTextUnit::Char;
        case QAccessible::WordBoundary: return zt::TTextUnit::Word;
        // A line of source text is the editor's sentence and paragraph.
        case QAccessible::SentenceBoundary:
        case QAccessible::ParagraphBoundary:
        case QAccessible::LineBoundary: return zt::TTextUnit::Line;
        // No unit is not an error: UnitText takes it to mean the whole text.
        case QAccessible::NoBoundary: return std::nullopt;
    }
    return std::nullopt;
}

// Text from a screen reader in the document's bytes, its line breaks as the control takes them.
std::string FromScreenReader(const QString& text, bool utf8, utf8::Replacement replacement) {
    QString crlf = text;
    // Pairs are folded to "\n" first, otherwise the second step would turn "\r\n" into "\r\r\n".
    // So "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc". A "\r" standing alone passes
    // through unchanged.
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    return zt::qt::ToDocumentText(crlf, utf8, replacement);
}

}  // namespace

TztMemoAccessible::TztMemoAccessible(TztMemoWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

void TztMemoAccessible::Install() {
    // Each editor's constructor calls Install, but a local static is initialized once, so the
    // factory is registered a single time however many editors are made.
    static const bool installed = [] {
        QAccessible::installFactory(MemoAccessible);
        return true;
    }();
    (void)installed;
}

// The cast is unchecked. It holds because the constructor accepts nothing but a TztMemoWidget, and
// it needs that widget to be still alive.
TztMemoWidget& TztMemoAccessible::editor() const { return *static_cast<TztMemoWidget*>(widget()); }

void* TztMemoAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The result is a void pointer, so the cast to the exact interface has to happen here: each
    // base sits at its own address inside the object, and a plain "this" would point Qt at the
    // wrong one.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TztMemoAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Read from the control on every query, so a change of ReadOnly shows in the next answer; the
    // two flags set from it are always opposites.
    const bool readOnly = editor().Memo().ReadOnly;
    s.editable = !readOnly;
    s.readOnly = readOnly;
    s.multiLine = true;
    s.selectableText = true;
    s.focusable = true;
    return s;
}

QString TztMemoAccessible::text(QAccessible::Text t) const {
    // The text is read through the text interface, never as one value.
    if (t == QAccessible::Value) return {};
    return QAccessibleWidget::text(t);
}

// ---------------------------------------------------------------- caret and selection

int TztMemoAccessible::selectionCount() const { return editor().Memo().SelectionEmpty() ? 0 : 1; }

void TztMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const zt::TztCustomMemo& memo = editor().Memo();
    // The control has at most one selection, so 0 is the only index with an answer. Any other
    // index, or an empty selection, leaves both offsets at the 0 set above.
    if (selectionIndex != 0 || memo.SelectionEmpty()) return;
    const zt::TztCharIndex& text = editor().Announcer().Text();
    const zt::TTextRange range = memo.SelRange();
    *startOffset = TztMemoAnnouncer::ToInt(text.OffsetOf(range.Start));
    *endOffset = TztMemoAnnouncer::ToInt(text.OffsetOf(range.End));
}

void TztMemoAccessible::select(int start, int end) {
    TztMemoWidget& w = editor();
    w.guarded([&] {
        zt::TztCustomMemo& memo = w.Memo();
        const zt::TztCharIndex& text = w.Announcer().Text();
        // Both ends are turned into positions before the caret moves. They are not put in order:
        // with end before start, the caret still goes to end and the anchor to start.
        const zt::TCaretPos anchor = text.PosOf(start);
        const zt::TCaretPos caret = text.PosOf(end);
        memo.MoveCaret(anchor.Col, anchor.Line);
        // Dropping the old selection while the caret stands at the anchor makes that the point
        // from which ExtendSelection below reaches to the caret.
        memo.ResetSelection();
        memo.SetCaretLine(caret.Line);
        memo.SetCaretCol(caret.Col);
        // Equal ends leave a bare caret with nothing selected, which setCursorPosition and
        // insertText rely on. Positions are compared rather than offsets, so two offsets that map
        // to one position count as equal too.
        if (caret == anchor)
            memo.ResetSelection();
        else
            memo.ExtendSelection();
    });
}

// With a single selection to hold, adding one replaces the one there is.
void TztMemoAccessible::addSelection(int startOffset, int endOffset) { select(startOffset, endOffset); }

void TztMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) select(startOffset, endOffset);
}

void TztMemoAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    TztMemoWidget& w = editor();
    w.guarded([&] { w.Memo().ResetSelection(); });
}

int TztMemoAccessible::cursorPosition() const {
    return TztMemoAnnouncer::ToInt(editor().Announcer().Text().OffsetOf(editor().Memo().Caret()));
}

void TztMemoAccessible::setCursorPosition(int position) { select(position, position); }

// ---------------------------------------------------------------- the text

int TztMemoAccessible::characterCount() const { return TztMemoAnnouncer::ToInt(editor().Announcer().Text().Count()); }

QString TztMemoAccessible::text(int startOffset, int endOffset) const {
    TztMemoAnnouncer& announcer = editor().Announcer();
    const zt::TztCharIndex& text = announcer.Text();
    // A negative end stands for the end of the text, and a negative start is raised to 0: on a
    // text of 10 characters, (-3, -1) reads [0, 10).
    const std::int64_t end = endOffset < 0 ? text.Count() : endOffset;
    return announcer.ToQString(text.Text(std::max(startOffset, 0), end));
}

namespace {

using TUnitFinder = zt::TUnitSpan (*)(const zt::TztCharIndex&, std::int64_t, zt::TTextUnit);

// Shared by the three offset queries below, which differ only in the finder they pass: the unit
// at, before or after the offset.
QString UnitText(TztMemoAnnouncer& announcer, int offset, QAccessible::TextBoundaryType type, TUnitFinder find,
                 int* startOffset, int* endOffset) {
    const zt::TztCharIndex& text = announcer.Text();
    // The whole text is the answer when the boundary type names no unit, whichever finder was
    // passed.
    zt::TUnitSpan span{0, text.Count()};
    if (const std::optional<zt::TTextUnit> unit = UnitOf(type)) span = find(text, offset, *unit);
    *startOffset = TztMemoAnnouncer::ToInt(span.Start);
    *endOffset = TztMemoAnnouncer::ToInt(span.End);
    // When no unit was found the text is empty, but both offsets have still been written from the
    // finder's span.
    return span.Found() ? announcer.ToQString(text.Text(span.Start, span.End)) : QString();
}

}  // namespace

QString TztMemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const {
    return UnitText(editor().Announcer(), offset, boundaryType, zt::UnitAt, startOffset, endOffset);
}

QString TztMemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
    return UnitText(editor().Announcer(), offset, boundaryType, zt::UnitBefore, startOffset, endOffset);
}

QString TztMemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const {
    return UnitText(editor().Announcer(), offset, boundaryType, zt::UnitAfter, startOffset, endOffset);
}

QString TztMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// ---------------------------------------------------------------- geometry

QRect TztMemoAccessible::characterRect(int offset) const {
    TztMemoWidget& w = editor();
    zt::TztCustomMemo& memo = w.Memo();
    const zt::TztCharIndex& text = w.Announcer().Text();
    const zt::TCaretPos p = text.PosOf(offset);
    const zt::TztLineCells cells = memo.LineCells(p.Line);
    const auto at = static_cast<std::size_t>(p.Col);
    const zt::TRect tr = memo.TextRect();
    // Columns are counted in cells, not bytes, because LeftCol is in cells. With a cell of 12,
    // LeftCol 4 and CharWidth 8, x is 64 pixels right of the text area's left edge. Nothing is
    // clipped, so a character scrolled out of view gets a rectangle outside the text area.
    const int x = tr.Left + (cells.CellOf(at) - memo.LeftCol) * memo.CharWidth;
    const int y = tr.Top + (p.Line - memo.TopLine) * memo.LineHeight;
    return {w.mapToGlobal(QPoint(x, y)), QSize(CellsAt(cells, at) * memo.CharWidth, memo.LineHeight)};
}

int TztMemoAccessible::offsetAtPoint(const QPoint& point) const {
    TztMemoWidget& w = editor();
    zt::TztCustomMemo& memo = w.Memo();
    const QPoint local = w.mapFromGlobal(point);
    const zt::TRect tr = memo.TextRect();
    // The cell sizes are tested because they are divisors below. Right and Bottom are exclusive,
    // and rejecting points left of or above the area keeps the divisions from seeing negative
    // numbers.
    if (memo.CharWidth <= 0 || memo.LineHeight <= 0 || local.x() < tr.Left || local.y() < tr.Top ||
        local.x() >= tr.Right || local.y() >= tr.Bottom)
        return -1;
    const int line = (local.y() - tr.Top) / memo.LineHeight + memo.TopLine;
    if (line >= memo.Document().Count()) return -1;
    // The reverse of the sum in characterRect: 70 pixels into the area with CharWidth 8 and
    // LeftCol 4 gives 70 / 8 + 4 = cell 12.
    const int cell = (local.x() - tr.Left) / memo.CharWidth + memo.LeftCol;
    const std::size_t byte = memo.LineCells(line).AtCell(cell, false);
    return TztMemoAnnouncer::ToInt(w.Announcer().Text().OffsetOf({static_cast<int>(byte), line}));
}

void TztMemoAccessible::scrollToSubstring(int startIndex, int endIndex) {
    (void)endIndex;
    // Only the start of the range is brought into view; its end plays no part.
    TztMemoWidget& w = editor();
    w.guarded([&] {
        zt::TztCustomMemo& memo = w.Memo();
        const zt::TCaretPos p = w.Announcer().Text().PosOf(startIndex);
        if (p.Line < memo.TopLine || p.Line > memo.LastVisibleLine())
            memo.ScrollBy(memo.VertScrollBar(), p.Line - memo.TopLine);
        const int cell = memo.LineCells(p.Line).CellOf(static_cast<std::size_t>(p.Col));
        // The same rule sideways, in cells: a start outside the visible columns is scrolled
        // towards the left edge.
        if (cell < memo.LeftCol || cell > memo.LastVisibleCol())
            memo.ScrollBy(memo.HorzScrollBar(), cell - memo.LeftCol);
    });
}

// ---------------------------------------------------------------- editing

void TztMemoAccessible::deleteText(int startOffset, int endOffset) {
    TztMemoWidget& w = editor();
    // Tested before select(), so a refused call, including one with an empty or reversed range,
    // leaves the user's caret and selection alone.
    if (w.Memo().ReadOnly || endOffset <= startOffset) return;
    select(startOffset, endOffset);
    w.guarded([&] {
        w.Memo().DeleteSelection(true);
        w.Memo().ResetSelection();
    });
}

// An insertion is the replacement of an empty range, so the read-only test and the line break
// conversion are those of replaceText.
void TztMemoAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void TztMemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    TztMemoWidget& w = editor();
    if (w.Memo().ReadOnly) return;
    // An end before the start is raised to it: (8, 5) becomes (8, 8), a plain insertion at 8 that
    // removes nothing.
    select(startOffset, std::max(startOffset, endOffset));
    w.guarded([&] { w.Memo().InsertText(FromScreenReader(text, w.Memo().Document().IsUtf8, w.Replacement())); });
}
