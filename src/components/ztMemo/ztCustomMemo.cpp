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
        if (caret_.Line == 0) {
            col = 0;
        } else {
            SetCaretLine(caret_.Line - 1);
            col = validLine(caret_.Line) ? static_cast<int>(line(caret_.Line).size()) : 0;
        }
    }
    if (validLine(caret_.Line)) {
        const std::string& s = line(caret_.Line);
        if (static_cast<int>(s.size()) < col) {
            std::string padded = s;
            padded.append(static_cast<std::size_t>(col) - s.size(), ' ');
            storeLine(caret_.Line, std::move(padded));
            lines_.MarkStale(caret_.Line);
            InvalidateLines(caret_.Line, caret_.Line);
        }
    }
    caret_.Col = col;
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
    if (newLine != caret_.Line && validLine(caret_.Line)) {
        const std::string& s = line(caret_.Line);
        const std::size_t kept = TrimmedLength(s);
        if (kept != s.size()) storeLine(caret_.Line, s.substr(0, kept));
    }
    caret_.Line = newLine;
    SetCaretCol(caret_.Col);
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
    sel_.Anchor = anchor;
    sel_.End = selEnd;
}

void TztCustomMemo::ResetSelection() {
    const bool wasSelected = !SelectionEmpty();
    const TRect r = LinesRect(sel_.Anchor.Line, sel_.End.Line);
    sel_ = TSelection::At(caret_);
    if (wasSelected) {
        SelectionChanged();
        InvalidateRect(r);
    }
    fire(OnMoveCursor);
}

void TztCustomMemo::ExtendSelection() {
    const TRect r = LinesRect(sel_.Caret.Line, caret_.Line);
    sel_.End = sel_.Caret = caret_;
    SelectionChanged();
    InvalidateRect(r);
    fire(OnMoveCursor);
}

void TztCustomMemo::NormalizeRange(int& c1, int& l1, int& c2, int& l2) noexcept {
    const TTextRange r = Ordered({c1, l1}, {c2, l2});
    c1 = r.Start.Col;
    l1 = r.Start.Line;
    c2 = r.End.Col;
    l2 = r.End.Line;
}

std::string TztCustomMemo::GetSelText() const {
    if (SelectionEmpty()) return {};
    const TTextRange r = SelRange();
    // Virtual space past a line's end contributes nothing.
    auto text = [this](int i) { return validLine(i) ? std::string_view(line(i)) : std::string_view(); };
    if (r.OneLine()) return std::string(Slice(text(r.Start.Line), r.Start.Col, r.End.Col));
    std::string out(Slice(text(r.Start.Line), r.Start.Col, INT_MAX));
    for (int i = r.Start.Line + 1; i < r.End.Line; ++i) {
        out += "\r\n";
        out += text(i);
    }
    out += "\r\n";
    out += Slice(text(r.End.Line), 0, r.End.Col);
    return out;
}

int TztCustomMemo::SelLength() const {
    if (SelectionEmpty()) return 0;
    const TTextRange r = SelRange();
    auto length = [this](int i, int from, int to) {
        return static_cast<int>(Slice(validLine(i) ? std::string_view(line(i)) : std::string_view(), from, to).size());
    };
    if (r.OneLine()) return length(r.Start.Line, r.Start.Col, r.End.Col);
    int n = length(r.Start.Line, r.Start.Col, INT_MAX) + 2 + length(r.End.Line, 0, r.End.Col);
    for (int i = r.Start.Line + 1; i < r.End.Line; ++i) n += length(i, 0, INT_MAX) + 2;
    return n;
}

std::string TztCustomMemo::GetLineIndent() const {
    if (!AutoIndent) return {};
    const std::string s = caretLineText();
    int n = 0;
    while (n < static_cast<int>(s.size()) && n < caret_.Col && s[static_cast<std::size_t>(n)] == ' ') ++n;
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
    caret_.Line = std::min(caret_.Line, last);
    for (TCaretPos* p : {&sel_.Anchor, &sel_.End, &sel_.Caret}) p->Line = std::min(p->Line, last);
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
    if (undoSteps_) {
        undoSteps_->push_back(std::move(entry));
        return;
    }
    if (undoList_) undoList_->Add(std::move(entry));
}

void TztCustomMemo::recordGroup(std::vector<std::unique_ptr<TUndo>> steps, TCaretPos after) {
    if (steps.empty()) return;
    if (steps.size() == 1) {
        record(std::move(steps.front()));
        return;
    }
    auto group = std::make_unique<TGroupUndo>();
    group->ColBefore = steps.front()->ColBefore;
    group->LineBefore = steps.front()->LineBefore;
    group->ColAfter = after.Col;
    group->LineAfter = after.Line;
    group->Parts = std::move(steps);
    record(std::move(group));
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
