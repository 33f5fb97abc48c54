// Keyboard, mouse, focus, pointer shape and resizing: the window's input turned into the
// control's operations.
#include <cstdio>
#include <exception>

#include "ztCustomMemo.h"
#include "ztStoreLine.h"

namespace zt {

bool TztCustomMemo::IsWordBreakChar(char c) noexcept {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 32 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 94) || (u >= 123 && u <= 125);
}

bool TztCustomMemo::KeyDown(TKey key, TShiftState shift) {
    SetCaretVisible(false);
    if (OnKeyDown) OnKeyDown(*this, key, shift);
    const bool taken = ExecuteKey(key, shift);
    SetCaretVisible(true);
    return taken;
}

void TztCustomMemo::KeyPress(char ch) {
    if (ReadOnly) return;
    SetCaretVisible(false);
    if (OnKeyPress) OnKeyPress(*this, ch);
    const auto code = static_cast<unsigned char>(ch);
    if ((code < 32 && ch != CharOf(TCtrlChar::Tab)) || ch == CharOf(TCtrlChar::CtrlBackspace)) {
        ExecuteKey(static_cast<TCtrlChar>(code));
    } else {
        if (DelErase && !SelectionEmpty()) DeleteSelection(true);
        InsertChar(ch);
    }
    SetCaretVisible(true);
}

void TztCustomMemo::TypeText(std::string_view text) {
    if (ReadOnly || text.empty()) return;
    SetCaretVisible(false);
    if (DelErase && !SelectionEmpty()) DeleteSelection(true);
    InsertTyped(text);
    SetCaretVisible(true);
}

bool TztCustomMemo::offerToBars(TBarEvent event, TMouseButton button, TShiftState shift, int x, int y) {
    // A bar that is not shown takes nothing, wherever its last bounds were.
    for (TztIntScrollBar* bar : {VertBarShown() ? &vertBar_ : nullptr, HorzBarShown() ? &horzBar_ : nullptr}) {
        if (!bar) continue;
        const bool taken = event == TBarEvent::Down ? bar->MouseDown(button, shift, x, y)
                           : event == TBarEvent::Up ? bar->MouseUp(button, shift, x, y)
                                                    : bar->MouseMove(shift, x, y);
        if (taken) return true;
    }
    return false;
}

void TztCustomMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
    if (host_ && !host_->Focused()) host_->SetFocus();
    if (IgnoreNextMouseDown) {
        // The second press of a double click that selected a word: the word stays selected.
        IgnoreNextMouseDown = false;
        return;
    }
    if (button == TMouseButton::mbRight) {
        // Outside the selection a right click first puts the caret where it was made, so that the
        // context menu acts there; inside, the menu acts on the selection.
        if (PointInRect({x, y}, TextRect()) && !SelectionHolds(PointToPos(x, y))) {
            caretToPoint(x, y);
            cursorMoved();
            ResetSelection();
        }
        return;
    }
    // A middle click keeps the caret and the selection.
    if (button != TMouseButton::mbLeft) return;
    if (offerToBars(TBarEvent::Down, button, shift, x, y)) return;
    if (PointInRect({x, y}, TextRect())) {
        SetCaretVisible(false);
        caretToPoint(x, y);
        cursorMoved();
        if (Has(shift, TShiftState::Shift))
            ExtendSelection();
        else
            ResetSelection();
        // The caret stays hidden until the button is released.
        MouseSelecting = true;
    }
    if (OnGutterClick && PointInRect({x, y}, gutter_.BoundsRect())) {
        const TCaretPos pos = PointToPos(x, y);
        if (pos.Line < lineCount()) OnGutterClick(*this, pos.Line);
    }
}

void TztCustomMemo::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(*this, shift, x, y);
    if (offerToBars(TBarEvent::Move, TMouseButton::mbLeft, shift, x, y)) return;
    // Outside the text area a drag does nothing; the view does not scroll by itself.
    if (PointInRect({x, y}, TextRect()) && Has(shift, TShiftState::Left) && MouseSelecting) {
        caretToPoint(x, y);
        ExtendSelection();
    }
}

void TztCustomMemo::caretToPoint(int x, int y) {
    const TPoint cell = PointToCell(x, y);
    SetCaretLine(TopLine + cell.y);
    setCaretCell(LeftCol + cell.x);
}

bool TztCustomMemo::SelectionHolds(TCaretPos p) const noexcept {
    // Past a line's end, and below the last line, no character shows selected.
    if (SelectionEmpty() || !validLine(p.Line) || p.Col >= lineLength(p.Line)) return false;
    const TTextRange r = SelRange();
    return !(p < r.Start) && p < r.End;
}

void TztCustomMemo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
    if (offerToBars(TBarEvent::Up, button, shift, x, y)) return;
    if (button == TMouseButton::mbLeft) SetCaretVisible(true);
    MouseSelecting = false;
    LastMouseUpX = x;
    LastMouseUpY = y;
}

void TztCustomMemo::DblClick() {
    // The word under the first click's release, not under the second press.
    const TPoint p{LastMouseUpX, LastMouseUpY};
    if (PointInRect(p, TextRect())) {
        const TPoint cell = PointToCell(p.x, p.y);
        // The character the cell falls in: in a UTF-8 document a cell is not a byte.
        const int lineIndex = TopLine + cell.y;
        SelectWordAt(static_cast<int>(LineCells(lineIndex).AtCell(LeftCol + cell.x, false)), lineIndex);
    }
    fire(OnDblClick);
}

void TztCustomMemo::SelectWordAt(int col, int lineIndex) {
    SetCaretCol(col);
    SetCaretLine(lineIndex);
    if (caret_.Col != col || caret_.Line != lineIndex) return;
    // The word is read where it stands, not the whole line.
    const TStoreLine s(doc_->Lines(), caret_.Line);
    const int length = static_cast<int>(s.Size());
    const TztLineCells cells = LineCells(caret_.Line);
    // The position at the end of the line counts as a word character. A character of a UTF-8
    // document beyond ASCII breaks words when it is punctuation, a symbol or a separator.
    auto breaks = [&](int i) { return i < length && BreaksWord(s, cells, i, &TztCustomMemo::IsWordBreakChar); };
    if (col < length && doc_->Lines().At(caret_.Line, static_cast<std::size_t>(col)) == ' ') return;
    int i = col;
    while (i > 0 && !breaks(i)) i = static_cast<int>(cells.Prev(static_cast<std::size_t>(i)));
    const int start = breaks(i) ? static_cast<int>(cells.Next(static_cast<std::size_t>(i))) : 0;
    int j = col;
    while (j < length && !breaks(j)) j = static_cast<int>(cells.Next(static_cast<std::size_t>(j)));
    const int end = j;
    // On a single break character start is col + 1 and end col: exactly that character.
    SetSelection({start, lineIndex}, {end, lineIndex});
    if (end != start) {
        IgnoreNextMouseDown = true;
        SelectionChanged();
        InvalidateRect(LinesRect(caret_.Line, caret_.Line));
    }
}

void TztCustomMemo::FocusGained() {
    ensureMetrics();
    if (host_) host_->CreateCaret(2, LineHeight - 2);
    SetCaretVisible(true);
}

void TztCustomMemo::FocusLost() {
    if (host_) host_->DestroyCaret();
    caretVisible_ = false;
}

TCursorKind TztCustomMemo::CursorAt(int x, int y) const noexcept {
    return PointInRect({x, y}, TextRect()) ? TCursorKind::crIBeam : TCursorKind::crArrow;
}

void TztCustomMemo::Resize() {
    try {
        UpdateLayout();
        fire(OnResize);
    } catch (const std::exception& error) {
        // A failed layout or handler must not break the window's resize.
        std::fprintf(stderr, "tovu: the editor's layout failed on a resize: %s\n", error.what());
    }
}

}  // namespace zt
