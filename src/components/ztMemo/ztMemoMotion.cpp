// Caret motions of the navigation keys, with the extend rule, and the command table.
#include "ztCustomMemo.h"
#include "ztTextUtil.h"

namespace zt {

namespace {

// A position at the end of the text counts as a word character.
bool classAt(const std::string& t, int i) noexcept {
    return i < static_cast<int>(t.size()) && IsWordDelimiter(t[static_cast<std::size_t>(i)]);
}

}  // namespace

bool TztCustomMemo::extendRule(TShiftState shift) const noexcept {
    return (shift & ssShift) && caretCol_ == selCaretCol_ && caretLine_ == selCaretLine_;
}

void TztCustomMemo::endMotion(bool extend) {
    if (extend)
        ExtendSelection();
    else
        ResetSelection();
}

void TztCustomMemo::MoveBy(int dx, int dy, TShiftState shift) {
    const bool extend = extendRule(shift);
    if (shift & ssCtrl) {
        if (dx > 0)
            WordRight();
        else if (dx < 0)
            WordLeft();
    } else {
        SetCaretLine(caretLine_ + dy);
        SetCaretCol(caretCol_ + dx);
    }
    endMotion(extend);
}

void TztCustomMemo::WordLeft() {
    SetCaretCol(caretCol_ - 1);
    const std::string t = TrimRight(caretLineText());
    if (caretCol_ > static_cast<int>(t.size())) SetCaretCol(static_cast<int>(t.size()));
    while (caretCol_ > 0) {
        if (classAt(t, caretCol_ - 1) != classAt(t, caretCol_)) break;
        SetCaretCol(caretCol_ - 1);
    }
}

void TztCustomMemo::WordRight() {
    const std::string t = TrimRight(caretLineText());
    const int n = static_cast<int>(t.size());
    SetCaretCol(caretCol_ + 1);
    while (caretCol_ < n) {
        if (classAt(t, caretCol_) != classAt(t, caretCol_ - 1)) break;
        SetCaretCol(caretCol_ + 1);
    }
    if (caretCol_ > n && caretLine_ < lines_.Count() - 1) {
        SetCaretLine(caretLine_ + 1);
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
    std::string s = caretLineText();
    if (!extend) s = TrimRight(s);
    const std::size_t cut = std::min(s.size(), static_cast<std::size_t>(caretCol_));
    std::string rewritten = s.substr(0, cut) + TrimRight(std::string_view(s).substr(cut));
    const int len = static_cast<int>(rewritten.size());
    if (validLine(caretLine_)) storeLine(caretLine_, std::move(rewritten));
    SetCaretCol(len);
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
    SetCaretLine(lines_.Count() - 1);
    SetCaretCol(static_cast<int>(caretLineText().size()));
    endMotion(extend);
}

void TztCustomMemo::PageMove(int dir, TShiftState shift) {
    if (LineHeight == 0) return;
    const bool extend = extendRule(shift);
    const int page = TextRect().Height() / LineHeight - 1;
    SetCaretLine(caretLine_ + dir * page);
    if (shift & ssCtrl) {
        if (dir < 0) {
            SetCaretLine(0);
            SetCaretCol(0);
        } else {
            SetCaretLine(lines_.Count() - 1);
            SetCaretCol(static_cast<int>(caretLineText().size()));
        }
    }
    endMotion(extend);
}

void TztCustomMemo::ExecuteKey(int code, TShiftState shift) {
    switch (code) {
        case 3: CopyToClipboard(); break;
        case 8: Backspace(); break;
        case 13: NewLine(); break;
        case 22: PasteFromClipboard(); break;
        case 24: CutToClipboard(); break;
        case 25: DeleteLine(-1, true); break;
        case 33: PageMove(-1, shift); break;
        case 34: PageMove(+1, shift); break;
        case 35:
            if (shift & ssCtrl)
                TextEnd(shift);
            else
                LineEnd(shift);
            break;
        case 36:
            if (shift & ssCtrl)
                TextHome(shift);
            else
                LineHome(shift);
            break;
        case 45:
            if ((shift & ssShift) && !ReadOnly) PasteFromClipboard();
            if (shift & ssCtrl) CopyToClipboard();
            break;
        case 46:
            if (ReadOnly) break;
            if (shift & ssShift)
                CutToClipboard();
            else if (DelErase && !SelectionEmpty())
                DeleteSelection(true);
            else
                DeleteChar();
            break;
        case 127: DeleteWordLeft(); break;
        default: break;
    }
}

}  // namespace zt
