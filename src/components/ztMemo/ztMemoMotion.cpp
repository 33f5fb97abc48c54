// Caret motions of the navigation keys, with the extend rule, and the command table.
#include "ztCustomMemo.h"
#include "ztStoreLine.h"
#include "ztTextUtil.h"

namespace zt {

namespace {

// A position at the end of the text (n, its length without trailing blanks) counts as a word
// character.
bool classAt(const utf8::TLineReader& t, int n, const TztLineCells& cells, int i) {
    // The test i < n comes first, so BreaksWord is never asked about a position at or past the
    // trimmed end.
    return i < n && BreaksWord(t, cells, i, &IsWordDelimiter);
}

}  // namespace

// Compares the caret with the selection's moving end, so each motion must call this before it
// moves the caret and keep the answer for endMotion. If the caret has left that end, a Shift
// motion does not extend the old selection but resets it.
bool TztCustomMemo::extendRule(TShiftState shift) const noexcept {
    return Has(shift, TShiftState::Shift) && caret_ == sel_.Caret;
}

void TztCustomMemo::endMotion(bool extend) {
    if (extend)
        ExtendSelection();
    else
        ResetSelection();
}

// With Ctrl held dy is ignored: Ctrl+Up and Ctrl+Down leave the caret where it is, yet endMotion
// still runs and, without Shift, resets the selection.
void TztCustomMemo::MoveBy(int dx, int dy, TShiftState shift) {
    const bool extend = extendRule(shift);
    if (Has(shift, TShiftState::Ctrl)) {
        if (dx > 0)
            WordRight();
        else if (dx < 0)
            WordLeft();
    } else {
        // Left and Right stay on the line: its cells need not be counted.
        if (dy != 0)
            goToLine(caret_.Line + dy);
        else
            SetCaretLine(caret_.Line);
        // Outside UTF-8 a column is one byte, so dx is simply added; from column 0 a step left
        // passes -1, the same value the UTF-8 branch passes by hand.
        if (!doc_->IsUtf8) {
            SetCaretCol(caret_.Col + dx);
        } else {
            // A character a step, a whole cluster each; past the line's start the end of the line
            // above.
            for (int k = 0; k < dx; ++k)
                SetCaretCol(static_cast<int>(nextStop(caret_.Line, static_cast<std::size_t>(caret_.Col))));
            for (int k = 0; k > dx; --k)
                SetCaretCol(caret_.Col == 0
                                ? -1
                                : static_cast<int>(prevStop(caret_.Line, static_cast<std::size_t>(caret_.Col))));
        }
    }
    endMotion(extend);
}

// Both step a character at a time: in a UTF-8 document a whole one. They read the characters they
// pass, never the whole line.
void TztCustomMemo::WordLeft() {
    // The first step is unconditional, so a caret already at a word's start gets away from it. At
    // column 0 it may change the line, which is why the reader, n and the cells are taken only
    // afterwards.
    SetCaretCol(caret_.Col == 0 ? -1 : static_cast<int>(prevStop(caret_.Line, static_cast<std::size_t>(caret_.Col))));
    const TStoreLine t(doc_->Lines(), caret_.Line);
    const int n = static_cast<int>(trimmedLength(caret_.Line));
    const TztLineCells cells = LineCells(caret_.Line);
    // A caret among trailing blanks is pulled back to n, which counts as a word character. With
    // "foo" and blanks after it, a caret at 10 goes to 3 and the loop then carries it on to 0.
    if (caret_.Col > n) SetCaretCol(n);
    while (caret_.Col > 0) {
        const int prev = static_cast<int>(cells.Prev(static_cast<std::size_t>(caret_.Col)));
        if (classAt(t, n, cells, prev) != classAt(t, n, cells, caret_.Col)) break;
        SetCaretCol(prev);
    }
}

// Takes one step, then goes on until the class changes. In "foo bar", if the blank is a delimiter,
// the caret stops at 3, then 4, then 7, the end of the text.
void TztCustomMemo::WordRight() {
    const TStoreLine t(doc_->Lines(), caret_.Line);
    const int n = static_cast<int>(trimmedLength(caret_.Line));
    const TztLineCells cells = LineCells(caret_.Line);
    int prev = caret_.Col;
    SetCaretCol(static_cast<int>(cells.Next(static_cast<std::size_t>(caret_.Col))));
    while (caret_.Col < n) {
        if (classAt(t, n, cells, caret_.Col) != classAt(t, n, cells, prev)) break;
        prev = caret_.Col;
        SetCaretCol(static_cast<int>(cells.Next(static_cast<std::size_t>(caret_.Col))));
    }
    // Only a step beyond the trimmed end wraps to the next line; landing exactly on n stays. The
    // reader and cells still belong to the old line, so they must not be used after this.
    if (caret_.Col > n && caret_.Line < lineCount() - 1) {
        SetCaretLine(caret_.Line + 1);
        SetCaretCol(0);
    }
}

void TztCustomMemo::LineHome(TShiftState shift) {
    const bool extend = extendRule(shift);
    SetCaretCol(0);
    LeftCol = 0;
    endMotion(extend);
}

void TztCustomMemo::LineEnd(TShiftState shift) {
    const bool extend = extendRule(shift);
    // The end of the line's text; extending, the caret beyond it keeps the blanks before it.
    std::size_t len = 0;
    if (validLine(caret_.Line)) {
        // The caret may stand past the line's end, so the cut is capped: length 3 with the caret
        // at 10 gives 3.
        const std::size_t cut = std::min(doc_->Lines().Length(caret_.Line), static_cast<std::size_t>(caret_.Col));
        len = doc_->Lines().TrimmedLength(caret_.Line, extend ? cut : 0);
        cutLine(caret_.Line, len);
    }
    SetCaretCol(static_cast<int>(len));
    endMotion(extend);
}

void TztCustomMemo::TextHome(TShiftState shift) {
    const bool extend = extendRule(shift);
    SetCaretCol(0);
    SetCaretLine(0);
    LeftCol = 0;
    endMotion(extend);
}

void TztCustomMemo::TextEnd(TShiftState shift) {
    const bool extend = extendRule(shift);
    // The line is set first because lineLength below reads caret_.Line; the other way round, the
    // column would come from the line being left.
    SetCaretLine(lineCount() - 1);
    SetCaretCol(lineLength(caret_.Line));
    endMotion(extend);
}

void TztCustomMemo::PageMove(int dir, TShiftState shift) {
    // LineHeight divides below, so zero must leave here.
    if (LineHeight == 0) return;
    const bool extend = extendRule(shift);
    // One row less than fits, so a row of the old page stays in sight: height 200 with rows of 16
    // gives 12 - 1 = 11.
    const int page = TextRect().Height() / LineHeight - 1;
    goToLine(caret_.Line + dir * page);
    // Ctrl overrides the page step: the caret ends at the very start or end of the text.
    if (Has(shift, TShiftState::Ctrl)) {
        if (dir < 0) {
            SetCaretLine(0);
            SetCaretCol(0);
        } else {
            SetCaretLine(lineCount() - 1);
            SetCaretCol(lineLength(caret_.Line));
        }
    }
    endMotion(extend);
}

// True means the key belongs to this table, even when nothing was done, as for Delete in a
// read-only control; false is returned just for keys not listed.
bool TztCustomMemo::ExecuteKey(TKey key, TShiftState shift) {
    const bool ctrl = Has(shift, TShiftState::Ctrl);
    switch (key) {
        case TKey::Left: MoveBy(-1, 0, shift); break;
        case TKey::Up: MoveBy(0, -1, shift); break;
        case TKey::Right: MoveBy(1, 0, shift); break;
        case TKey::Down: MoveBy(0, 1, shift); break;
        case TKey::PageUp: PageMove(-1, shift); break;
        case TKey::PageDown: PageMove(+1, shift); break;
        case TKey::End:
            if (ctrl)
                TextEnd(shift);
            else
                LineEnd(shift);
            break;
        case TKey::Home:
            if (ctrl)
                TextHome(shift);
            else
                LineHome(shift);
            break;
        case TKey::Insert:
            // There is no overwrite mode: plain Insert does nothing.
            if (Has(shift, TShiftState::Shift) && !ReadOnly) PasteFromClipboard();
            if (ctrl) CopyToClipboard();
            break;
        case TKey::Delete:
            if (ReadOnly) break;
            // Shift is tested first, so it cuts whatever DelErase says. Without DelErase, plain
            // Delete goes to DeleteChar even when a selection exists.
            if (Has(shift, TShiftState::Shift))
                CutToClipboard();
            else if (DelErase && !SelectionEmpty())
                DeleteSelection(true);
            else
                DeleteChar();
            break;
        default: return false;
    }
    return true;
}

// Characters not listed are ignored, and no result tells the caller so.
void TztCustomMemo::ExecuteKey(TCtrlChar ch) {
    switch (ch) {
        case TCtrlChar::CtrlC: CopyToClipboard(); break;
        case TCtrlChar::Backspace: Backspace(); break;
        case TCtrlChar::Enter: NewLine(); break;
        case TCtrlChar::CtrlV: PasteFromClipboard(); break;
        case TCtrlChar::CtrlX: CutToClipboard(); break;
        case TCtrlChar::CtrlY: DeleteLine(-1, true); break;
        case TCtrlChar::CtrlBackspace: DeleteWordLeft(); break;
        default: break;
    }
}

}  // namespace zt
