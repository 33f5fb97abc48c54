// Caret motions of the navigation keys, with the extend rule, and the command table.
#include "ztCustomMemo.h"
#include "ztTextUtil.h"

namespace zt {

namespace {

// A position at the end of the text counts as a word character.
bool classAt(std::string_view t, int i) noexcept {
    return i < static_cast<int>(t.size()) && IsWordDelimiter(t[static_cast<std::size_t>(i)]);
}

}  // namespace

bool TztCustomMemo::extendRule(TShiftState shift) const noexcept {
    return Has(shift, TShiftState::Shift) && caret_ == sel_.Caret;
}

void TztCustomMemo::endMotion(bool extend) {
    if (extend)
        ExtendSelection();
    else
        ResetSelection();
}

void TztCustomMemo::MoveBy(int dx, int dy, TShiftState shift) {
    const bool extend = extendRule(shift);
    if (Has(shift, TShiftState::Ctrl)) {
        if (dx > 0)
            WordRight();
        else if (dx < 0)
            WordLeft();
    } else {
        SetCaretLine(caret_.Line + dy);
        SetCaretCol(caret_.Col + dx);
    }
    endMotion(extend);
}

void TztCustomMemo::WordLeft() {
    SetCaretCol(caret_.Col - 1);
    const std::string t = TrimRight(caretLineText());
    if (caret_.Col > static_cast<int>(t.size())) SetCaretCol(static_cast<int>(t.size()));
    while (caret_.Col > 0) {
        if (classAt(t, caret_.Col - 1) != classAt(t, caret_.Col)) break;
        SetCaretCol(caret_.Col - 1);
    }
}

void TztCustomMemo::WordRight() {
    const std::string t = TrimRight(caretLineText());
    const int n = static_cast<int>(t.size());
    SetCaretCol(caret_.Col + 1);
    while (caret_.Col < n) {
        if (classAt(t, caret_.Col) != classAt(t, caret_.Col - 1)) break;
        SetCaretCol(caret_.Col + 1);
    }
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
    std::string_view s = caretLineText();
    if (!extend) s = s.substr(0, TrimmedLength(s));
    const std::size_t cut = std::min(s.size(), static_cast<std::size_t>(caret_.Col));
    std::string rewritten(s.substr(0, cut));
    rewritten += TrimRight(s.substr(cut));
    const int len = static_cast<int>(rewritten.size());
    if (validLine(caret_.Line)) cutLine(caret_.Line, rewritten.size());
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
    SetCaretLine(lineCount() - 1);
    SetCaretCol(lineLength(caret_.Line));
    endMotion(extend);
}

void TztCustomMemo::PageMove(int dir, TShiftState shift) {
    if (LineHeight == 0) return;
    const bool extend = extendRule(shift);
    const int page = TextRect().Height() / LineHeight - 1;
    SetCaretLine(caret_.Line + dir * page);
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

void TztCustomMemo::ExecuteKey(TVKey key, TShiftState shift) {
    const bool ctrl = Has(shift, TShiftState::Ctrl);
    switch (key) {
        case TVKey::PageUp: PageMove(-1, shift); break;
        case TVKey::PageDown: PageMove(+1, shift); break;
        case TVKey::End:
            if (ctrl)
                TextEnd(shift);
            else
                LineEnd(shift);
            break;
        case TVKey::Home:
            if (ctrl)
                TextHome(shift);
            else
                LineHome(shift);
            break;
        case TVKey::Insert:
            // There is no overwrite mode: plain Insert does nothing.
            if (Has(shift, TShiftState::Shift) && !ReadOnly) PasteFromClipboard();
            if (ctrl) CopyToClipboard();
            break;
        case TVKey::Delete:
            if (ReadOnly) break;
            if (Has(shift, TShiftState::Shift))
                CutToClipboard();
            else if (DelErase && !SelectionEmpty())
                DeleteSelection(true);
            else
                DeleteChar();
            break;
        default: break;
    }
}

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
