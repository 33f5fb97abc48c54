// The editor control: creation, the caret rules, the selection, text queries, line properties,
// notifications and the undo commands.
#include "ztCustomMemo.h"

#include <algorithm>

#include "ztErrors.h"
#include "ztTextUtil.h"
#include "ztUndoList.h"

namespace zt {

TztCustomMemo::TztCustomMemo() : lines_(this) {
    ownUndoList_ = std::make_unique<TztUndoList>(this);
    undoList_ = ownUndoList_.get();
    styles_.Add(clBlack, clWhite, 0);
    lines_.RawAppend(std::string());
}

TztCustomMemo::~TztCustomMemo() {
    destroying_ = true;
    ownUndoList_.reset();
}

// ---------------------------------------------------------------- caret

void TztCustomMemo::SetCaretCol(int col) {
    if (col < 0) {
        if (caretLine_ == 0) {
            col = 0;
        } else {
            SetCaretLine(caretLine_ - 1);
            col = validLine(caretLine_) ? static_cast<int>(line(caretLine_).size()) : 0;
        }
    }
    if (validLine(caretLine_)) {
        const std::string& s = line(caretLine_);
        if (static_cast<int>(s.size()) < col) {
            std::string padded = s;
            padded.append(static_cast<std::size_t>(col) - s.size(), ' ');
            storeLine(caretLine_, std::move(padded));
            lines_.MarkStale(caretLine_);
            InvalidateLines(caretLine_, caretLine_);
        }
    }
    caretCol_ = col;
    const bool shown = caretVisible_;
    if (shown) SetCaretVisible(false);
    ScrollCaretIntoView();
    UpdateScrollBars();
    StatusChanged();
    if (shown) SetCaretVisible(true);
}

void TztCustomMemo::SetCaretLine(int newLine) {
    const bool shown = caretVisible_;
    if (shown) SetCaretVisible(false);
    if (newLine < 0) newLine = 0;
    if (newLine >= lines_.Count()) newLine = lines_.Count() - 1;
    if (newLine != caretLine_ && validLine(caretLine_)) {
        const std::string& s = line(caretLine_);
        const std::size_t kept = TrimmedLength(s);
        if (kept != s.size()) storeLine(caretLine_, s.substr(0, kept));
    }
    caretLine_ = newLine;
    SetCaretCol(caretCol_);
    ScrollCaretIntoView();
    UpdateScrollBars();
    StatusChanged();
    if (shown) SetCaretVisible(true);
}

void TztCustomMemo::MoveCaret(int col, int newLine) {
    ResetSelection();
    SetCaretCol(0);
    SetCaretLine(newLine);
    SetCaretCol(col);
}

// ---------------------------------------------------------------- selection

void TztCustomMemo::SetSelection(TCaretPos anchor, TCaretPos selEnd) noexcept {
    anchorCol_ = anchor.Col;
    anchorLine_ = anchor.Line;
    selEndCol_ = selEnd.Col;
    selEndLine_ = selEnd.Line;
}

void TztCustomMemo::ResetSelection() {
    const bool wasSelected = !SelectionEmpty();
    const TRect r = LinesRect(anchorLine_, selEndLine_);
    anchorCol_ = selEndCol_ = selCaretCol_ = caretCol_;
    anchorLine_ = selEndLine_ = selCaretLine_ = caretLine_;
    if (wasSelected) {
        SelectionChanged();
        InvalidateRect(r);
    }
    fire(OnMoveCursor);
}

void TztCustomMemo::ExtendSelection() {
    const TRect r = LinesRect(selCaretLine_, caretLine_);
    selEndCol_ = selCaretCol_ = caretCol_;
    selEndLine_ = selCaretLine_ = caretLine_;
    SelectionChanged();
    InvalidateRect(r);
    fire(OnMoveCursor);
}

void TztCustomMemo::NormalizeRange(int& c1, int& l1, int& c2, int& l2) noexcept {
    if (l2 < l1 || (l2 == l1 && c2 < c1)) {
        std::swap(c1, c2);
        std::swap(l1, l2);
    }
}

std::string TztCustomMemo::GetSelText() const {
    if (SelectionEmpty()) return {};
    int c1 = anchorCol_, l1 = anchorLine_, c2 = selEndCol_, l2 = selEndLine_;
    NormalizeRange(c1, l1, c2, l2);
    auto text = [this](int i) -> std::string_view {
        return validLine(i) ? std::string_view(line(i)) : std::string_view();
    };
    auto cut = [](std::string_view s, int from, int to) -> std::string_view {
        const auto n = static_cast<int>(s.size());
        from = std::clamp(from, 0, n);
        to = std::clamp(to, from, n);
        return s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    };
    if (l1 == l2) return std::string(cut(text(l1), c1, c2));
    std::string out(cut(text(l1), c1, INT_MAX));
    for (int i = l1 + 1; i < l2; ++i) {
        out += "\r\n";
        out += text(i);
    }
    out += "\r\n";
    out += cut(text(l2), 0, c2);
    return out;
}

int TztCustomMemo::SelLength() const { return static_cast<int>(GetSelText().size()); }

std::string TztCustomMemo::GetLineIndent() const {
    if (!AutoIndent) return {};
    const std::string s = caretLineText();
    int n = 0;
    while (n < static_cast<int>(s.size()) && n < caretCol_ && s[static_cast<std::size_t>(n)] == ' ') ++n;
    return std::string(static_cast<std::size_t>(n), ' ');
}

void TztCustomMemo::ClearAll() {
    SetCaretLine(0);
    SetCaretCol(0);
    LeftCol = 0;
    TopLine = 0;
    lines_.Clear();
    ClearUndo();
    Invalidate();
}

void TztCustomMemo::SetLines(std::vector<std::string> src) {
    lines_.Assign(std::move(src));
    // Keep the caret and the selection on lines that exist; columns may stay in virtual space.
    const int last = lines_.Count() - 1;
    caretLine_ = std::min(caretLine_, last);
    anchorLine_ = std::min(anchorLine_, last);
    selEndLine_ = std::min(selEndLine_, last);
    selCaretLine_ = std::min(selCaretLine_, last);
    LinesChanged(0, -1);
    SelectionChanged();
    Invalidate();
}

void TztCustomMemo::SetLines(const TztMemoStrings* src) {
    if (!src) return;
    for (int i = 0; i < src->Count(); ++i)
        if (src->Objects(i)) throw EInvalidOperation(kLinkedObjectsMessage);
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(src->Count()));
    for (int i = 0; i < src->Count(); ++i) texts.push_back(src->Get(i));
    SetLines(std::move(texts));
}

bool TztCustomMemo::PointInRect(TPoint p, const TRect& r) noexcept {
    return r.Left <= p.x && p.x <= r.Right && r.Top <= p.y && p.y <= r.Bottom;
}

// ---------------------------------------------------------------- line properties

int TztCustomMemo::GetLineStyle(int i) const { return lines_.LineProp(i).LineStyle; }

bool TztCustomMemo::GetInComment(int i) const { return lines_.LineProp(i).InComment; }

void TztCustomMemo::SetInComment(int i, bool b) { lines_.LineProp(i).InComment = b; }

int TztCustomMemo::GetOpenBracket(int i) const { return lines_.LineProp(i).OpenBracket; }

void TztCustomMemo::SetOpenBracket(int i, int n) { lines_.LineProp(i).OpenBracket = n; }

bool TztCustomMemo::GetAttrsValid(int i) const {
    lines_.CheckLineIndex(i);
    return lines_.AttrsValid(i);
}

void TztCustomMemo::SetAttrsValid(int i, bool b) { lines_.SetAttrsValid(i, b); }

std::string TztCustomMemo::GetLineAttrs(int i) const { return lines_.LineProp(i).Attrs.str(); }

void TztCustomMemo::SetLineAttrs(int i, std::string_view s) {
    lines_.LineProp(i).Attrs.assign(s);
    if (IsLineVisible(i)) LineChanged(i);
}

// ---------------------------------------------------------------- notifications

void TztCustomMemo::LinesChanged(int first, int last) {
    if (last < first) {
        // Only the first line's text changed; the lines below moved. Marking them as a range
        // keeps this O(1) on a long text.
        lines_.MarkStale(first);
        lines_.MarkAllStaleFrom(first + 1);
    } else {
        for (int i = first; i <= last; ++i) lines_.MarkStale(i);
    }
    InvalidateLines(first, last);
    fire(OnChange);
}

void TztCustomMemo::LineChanged(int i) {
    lines_.MarkStale(i);
    InvalidateLines(i, i);
}

void TztCustomMemo::SelectionChanged() { fire(OnSelectionChange); }

void TztCustomMemo::StatusChanged() { fire(OnStatusChange); }

// ---------------------------------------------------------------- undo commands

void TztCustomMemo::record(std::unique_ptr<TUndo> entry) {
    if (undoList_) undoList_->Add(std::move(entry));
}

void TztCustomMemo::Undo() {
    if (undoList_) undoList_->Undo();
}

void TztCustomMemo::Redo() {
    if (undoList_) undoList_->Redo();
}

bool TztCustomMemo::CanUndo() const noexcept { return undoList_ && undoList_->Position() < undoList_->Count(); }

bool TztCustomMemo::CanRedo() const noexcept { return undoList_ && undoList_->Position() > 0; }

void TztCustomMemo::ClearUndo() {
    if (undoList_) undoList_->Clear();
}

void TztCustomMemo::SetUndoLimit(int value) {
    if (value == undoLimit_) return;
    undoLimit_ = std::clamp(value, 1, 100);
    if (undoList_) undoList_->SetLimit(undoLimit_);
}

void TztCustomMemo::UndoChanged() {
    if (OnUndoChange) OnUndoChange(*this, CanUndo(), CanRedo());
}

}  // namespace zt
