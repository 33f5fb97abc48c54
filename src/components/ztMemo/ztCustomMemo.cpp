// The editor control: creation, the caret rules, the selection, text queries, line properties,
// notifications and the undo commands.
#include "ztCustomMemo.h"

#include <algorithm>

#include "ztErrors.h"
#include "ztTextUtil.h"
#include "ztUndoList.h"

namespace zt {

TztCustomMemo::TztCustomMemo() {
    ownUndoList_ = std::make_unique<TztUndoList>(this);
    undoList_ = ownUndoList_.get();
    styles_.Add(clBlack, clWhite, 0);
    lines_.AppendLine({});
    lines_.SetWatcher(this);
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
            col = validLine(caret_.Line) ? static_cast<int>(lines_.Length(caret_.Line)) : 0;
        }
    }
    if (validLine(caret_.Line)) padLine(caret_.Line, col);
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
    if (newLine != caret_.Line) {
        trimLine(caret_.Line);
        // Whatever the caret rules padded stood on the line just left, and is gone with the trim.
        padLine_ = -1;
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

void TztCustomMemo::padLine(int i, int length) {
    const std::size_t had = lines_.Length(i);
    if (static_cast<int>(had) >= length) return;
    if (padLine_ != i) {
        padLine_ = i;
        padKept_ = static_cast<int>(had);
        padFilled_.clear();
    }
    ownChange_ = true;
    lines_.Pad(i, static_cast<std::size_t>(length));
    ownChange_ = false;
}

void TztCustomMemo::trimLine(int i) {
    if (!validLine(i)) return;
    // From the end, so that leaving a very long line reads only its last characters.
    const std::size_t length = lines_.Length(i);
    std::size_t kept = length;
    while (kept > 0 && IsTrimmable(lines_.At(i, kept - 1))) --kept;
    eraseInLine(i, kept, length - kept);
}

namespace {

// Where the characters of a line's own end after the line changed from `was` to `now` at column
// `from`, when before they ended at `kept` and the rest were padding blanks. A change inside them
// moves the padding; text put into the padding makes everything up to it the line's own, and the
// blanks it passed over are noted in `filled`; taking that text away again (Backspace, Undo)
// leaves those blanks padding once more. (In a run of blanks only the column tells where a blank
// went in.)
// The same for a change known by its place: it starts at column p, the changed characters end at
// changedEnd in the new line, which is `grew` characters longer (shorter when negative) and
// nowSize long.
int keptAfterChange(int kept, int p, int changedEnd, int grew, int nowSize,
                    std::vector<TztCustomMemo::TFilledPadding>& filled) {
    if (p < kept) {
        // Blanks at or after the change are no longer known to have been padding.
        std::erase_if(filled, [p](const TztCustomMemo::TFilledPadding& f) { return f.To > p; });
        int k = std::clamp(kept + grew, p, nowSize);
        while (!filled.empty() && k == filled.back().To) {
            k = filled.back().From;
            filled.pop_back();
        }
        return k;
    }
    if (changedEnd <= p) return std::min(kept, nowSize);
    if (p > kept) filled.push_back({kept, p});
    return std::min(changedEnd, nowSize);
}

int keptAfter(std::string_view was, std::string_view now, int kept, std::size_t from,
              std::vector<TztCustomMemo::TFilledPadding>& filled) {
    const std::size_t limit = std::min(was.size(), now.size());
    std::size_t prefix = 0;
    while (prefix < limit && prefix < from && was[prefix] == now[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < limit - prefix && was[was.size() - 1 - suffix] == now[now.size() - 1 - suffix]) ++suffix;
    const auto nowSize = static_cast<int>(now.size());
    return keptAfterChange(kept, static_cast<int>(prefix), nowSize - static_cast<int>(suffix),
                           nowSize - static_cast<int>(was.size()), nowSize, filled);
}

}  // namespace

void TztCustomMemo::storeLine(int i, std::string_view s, std::size_t from) {
    if (line(i) == s) return;
    if (i == padLine_) padKept_ = keptAfter(line(i), s, padKept_, from, padFilled_);
    ownChange_ = true;
    lines_.Put(i, s);
    ownChange_ = false;
}

void TztCustomMemo::insertInLine(int i, std::size_t at, std::string_view s) {
    if (s.empty()) return;
    const auto n = static_cast<int>(s.size());
    const auto p = static_cast<int>(at);
    if (i == padLine_)
        padKept_ = keptAfterChange(padKept_, p, p + n, n, static_cast<int>(lines_.Length(i)) + n, padFilled_);
    ownChange_ = true;
    lines_.InsertInLine(i, at, s);
    ownChange_ = false;
}

void TztCustomMemo::eraseInLine(int i, std::size_t at, std::size_t n) {
    if (n == 0) return;
    const auto p = static_cast<int>(at);
    const auto removed = static_cast<int>(n);
    if (i == padLine_)
        padKept_ = keptAfterChange(padKept_, p, p, -removed, static_cast<int>(lines_.Length(i)) - removed, padFilled_);
    ownChange_ = true;
    lines_.EraseInLine(i, at, n);
    ownChange_ = false;
}

void TztCustomMemo::LinesReplaced(int first, int removed, int inserted) {
    if (padLine_ >= first) {
        if (removed == 1 && inserted == 1 && padLine_ == first) {
            // A change from outside (Lines().Put) leaves no padding the control can vouch for.
            if (!ownChange_) padLine_ = -1;
        } else if (padLine_ >= first + removed) {
            padLine_ += inserted - removed;
        } else {
            padLine_ = -1;
        }
    }
    if (removed == 1 && inserted == 1)
        InvalidateLines(first, first);
    else
        InvalidateLines(first, -1);
}

std::string TztCustomMemo::TextWithoutPadding() const {
    if (padLine_ != caret_.Line || !validLine(padLine_)) return lines_.Text();
    // Only blanks are left out, and only after the line's last character of its own.
    const std::string_view s = line(padLine_);
    std::size_t keep = s.size();
    while (keep > static_cast<std::size_t>(padKept_) && s[keep - 1] == ' ') --keep;
    return lines_.Text(padLine_, keep);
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
    const std::string_view s = caretLineText();
    int n = 0;
    while (n < static_cast<int>(s.size()) && n < caret_.Col && s[static_cast<std::size_t>(n)] == ' ') ++n;
    return std::string(static_cast<std::size_t>(n), ' ');
}

void TztCustomMemo::ClearAll() {
    SetCaretLine(0);
    SetCaretCol(0);
    LeftCol = 0;
    TopLine = 0;
    linesView_.Clear();
    ClearUndo();
    Invalidate();
}

void TztCustomMemo::SetLines(std::vector<std::string> src) {
    linesView_.Assign(std::move(src));
    afterAssign();
}

void TztCustomMemo::AssignText(std::string text) {
    lines_.BeginUpdate();
    lines_.Reset(std::move(text));
    if (lines_.Count() == 0) lines_.AppendLine({});
    lines_.EndUpdate();
    afterAssign();
}

void TztCustomMemo::AssignText(std::string text, TCaretPos caret) {
    lines_.BeginUpdate();
    lines_.Reset(std::move(text));
    if (lines_.Count() == 0) lines_.AppendLine({});
    // Put without the caret rules: the line the caret stood on before is gone with the old text.
    caret_ = {std::max(caret.Col, 0), std::clamp(caret.Line, 0, lines_.Count() - 1)};
    padLine_ = -1;
    sel_ = TSelection::At(caret_);
    padLine(caret_.Line, caret_.Col);
    lines_.EndUpdate();
    afterAssign();
    SetCaretCol(caret_.Col);  // in view, the status told
    ResetSelection();
}

void TztCustomMemo::afterAssign() {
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
    linesView_.Assign(*src);
    afterAssign();
}

// ---------------------------------------------------------------- line properties

int TztCustomMemo::GetLineStyle(int i) const { return lines_.LineStyle(i); }

bool TztCustomMemo::GetInComment(int i) const { return lines_.InComment(i); }

void TztCustomMemo::SetInComment(int i, bool b) { lines_.SetInComment(i, b); }

int TztCustomMemo::GetOpenBracket(int i) const { return lines_.OpenBracket(i); }

void TztCustomMemo::SetOpenBracket(int i, int n) { lines_.SetOpenBracket(i, n); }

bool TztCustomMemo::GetAttrsValid(int i) const {
    lines_.CheckLineIndex(i);
    return lines_.AttrsValid(i);
}

void TztCustomMemo::SetAttrsValid(int i, bool b) { lines_.SetAttrsValid(i, b); }

std::string TztCustomMemo::GetLineAttrs(int i) const { return lines_.Attrs(i); }

void TztCustomMemo::SetLineAttrs(int i, std::string_view s) {
    lines_.SetAttrs(i, s);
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
