// The editor control: creation, the document it shows, the caret rules, the selection, text
// queries, line properties, notifications and the undo commands.
#include "ztCustomMemo.h"

#include "Graphemes.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "ztErrors.h"
#include "ztTextUtil.h"

namespace zt {

TztCustomMemo::TztCustomMemo() : ownDoc_(std::make_unique<TztTextDocument>()), doc_(ownDoc_.get()) {
    styles_.Add(clBlack, clWhite, 0);
    doc_->AddWatcher(*this);
}

TztCustomMemo::~TztCustomMemo() { doc_->RemoveWatcher(*this); }

// ---------------------------------------------------------------- the document shown

void TztCustomMemo::leaveDocument() {
    longLineReader_.reset();
    doc_->RemoveWatcher(*this);
    if (padLine_ == caret_.Line && validLine(padLine_)) {
        // Blanks past the line's own characters stood only for the caret.
        const TztMemoStrings& lines = doc_->Lines();
        std::size_t keep = lines.Length(padLine_);
        while (keep > static_cast<std::size_t>(padKept_) && lines.At(padLine_, keep - 1) == ' ') --keep;
        doc_->CutLine(padLine_, keep);
    }
    padLine_ = -1;
}

void TztCustomMemo::DocumentGone(const TztTextDocument& document) {
    if (&document != doc_ || doc_ == ownDoc_.get()) return;
    doc_ = ownDoc_.get();
    doc_->AddWatcher(*this);
    caret_ = {};
    sel_ = {};
    TopLine = LeftCol = 0;
    padLine_ = -1;
    Invalidate();
}

void TztCustomMemo::SetDocument(TztTextDocument* document, const TViewState& view) {
    TztTextDocument& next = document ? *document : *ownDoc_;
    if (&next != doc_) {
        hintMarks_.Clear();
        pairMarks_.Clear();
        leaveDocument();
        doc_ = &next;
        doc_->AddWatcher(*this);
    }
    // The view as it was, inside the text; the caret's line padded up to it as the caret rules do.
    const int last = lineCount() - 1;
    auto inside = [last](TCaretPos p) { return TCaretPos{std::max(p.Col, 0), std::clamp(p.Line, 0, last)}; };
    caret_ = inside(view.Caret);
    sel_ = {inside(view.Selection.Anchor), inside(view.Selection.End), inside(view.Selection.Caret)};
    TopLine = std::clamp(view.TopLine, 0, last);
    LeftCol = std::max(view.LeftCol, 0);
    padLine_ = -1;
    padLine(caret_.Line, caret_.Col);
    Invalidate();
    SetCaretCol(caret_.Col);  // in view, the status told
    SelectionChanged();
    cursorMoved();
    UndoChanged();
}

namespace {

// Marks the changes made while it lives as the view's own.
class TOwnChange {
public:
    explicit TOwnChange(bool& flag) noexcept : flag_(flag), was_(std::exchange(flag, true)) {}
    ~TOwnChange() { flag_ = was_; }
    TOwnChange(const TOwnChange&) = delete;
    TOwnChange& operator=(const TOwnChange&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace

void TztCustomMemo::replace(TTextRange range, TLinesText text, TChangeKind kind) {
    const TOwnChange own(ownChange_);
    doc_->Replace(range, std::move(text), kind);
}

void TztCustomMemo::replaceInLine(int i, int from, int to, std::string_view s, TChangeKind kind) {
    const TOwnChange own(ownChange_);
    doc_->ReplaceInLine(i, from, to, s, kind);
}

void TztCustomMemo::cutLine(int i, std::size_t length) {
    const auto had = static_cast<std::size_t>(lineLength(i));
    if (length >= had) return;
    replaceInLine(i, static_cast<int>(length), static_cast<int>(had), {}, TChangeKind::Caret);
}

// ---------------------------------------------------------------- caret

void TztCustomMemo::SetCaretCol(int col) {
    if (col < 0) {
        if (caret_.Line == 0) {
            col = 0;
        } else {
            SetCaretLine(caret_.Line - 1);
            col = validLine(caret_.Line) ? lineLength(caret_.Line) : 0;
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

TztLineCells TztCustomMemo::LineCells(int i) const {
    // A Windows-1251 line is its bytes: its text is not read at all.
    if (!doc_->IsUtf8) return TztLineCells(std::string_view(), false);
    if (!validLine(i)) return TztLineCells(std::string_view(), true);
    if (const utf8::TColumnIndex* index = columnIndex(i)) {
        // A long line is read in parts around what is asked: it is never gathered into one piece.
        longLineReader_.emplace(doc_->Lines(), i);
        return TztLineCells(*longLineReader_, *index);
    }
    return TztLineCells(line(i), true);
}

const utf8::TColumnIndex* TztCustomMemo::columnIndex(int i) const {
    if (!doc_->IsUtf8 || !validLine(i)) return nullptr;
    // The store keeps a long line's index through its changes.
    doc_->Lines().CountCells(true);
    return doc_->Lines().ColumnIndex(i);
}

std::size_t TztCustomMemo::nextStop(int i, std::size_t at) const {
    if (!doc_->IsUtf8 || !validLine(i)) return at + 1;
    // Read where the characters lie, a window after `at`: a key in a very long line reads what it
    // changes. A cluster longer than the window ends at its edge.
    const std::size_t length = doc_->Lines().Length(i);
    if (at >= length) return at + 1;
    constexpr std::size_t kAround = 256;
    const std::size_t from = at > 4 ? at - 4 : 0;
    const std::string_view s = doc_->Lines().Range(i, from, std::min(length, at + kAround));
    return from + utf8::ClusterEnd(s, at - from);
}

std::size_t TztCustomMemo::prevStop(int i, std::size_t at) const {
    if (at == 0) return 0;
    if (!doc_->IsUtf8 || !validLine(i)) return at - 1;
    const std::size_t length = doc_->Lines().Length(i);
    if (at > length) return at - 1;
    constexpr std::size_t kAround = 256;
    const std::size_t from = at > kAround ? at - kAround : 0;
    const std::string_view s = doc_->Lines().Range(i, from, std::min(length, at + 4));
    return from + utf8::ClusterStart(s, at - from);
}

int TztCustomMemo::CaretColumn() const { return LineCells(caret_.Line).ColumnOf(static_cast<std::size_t>(caret_.Col)); }

void TztCustomMemo::goToLine(int newLine) {
    if (!doc_->IsUtf8) {
        SetCaretLine(newLine);
        return;
    }
    const int cell = caretCell();
    // The line reached is padded only up to the caret's cell, not to the byte it stood at.
    caret_.Col = 0;
    SetCaretLine(newLine);
    setCaretCell(cell);
}

void TztCustomMemo::setCaretCell(int cell) { SetCaretCol(static_cast<int>(LineCells(caret_.Line).AtCell(cell, true))); }

void TztCustomMemo::SetCaretLine(int newLine) {
    const bool shown = caretVisible_;
    if (shown) SetCaretVisible(false);
    if (newLine < 0) newLine = 0;
    if (newLine >= lineCount()) newLine = lineCount() - 1;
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
    // Without this, SetCaretLine would first pad the target line to the old column: coming from
    // column 40, a line of 3 characters would briefly grow to 40.
    SetCaretCol(0);
    SetCaretLine(newLine);
    SetCaretCol(col);
}

void TztCustomMemo::padLine(int i, int length) {
    const auto had = static_cast<std::size_t>(lineLength(i));
    if (static_cast<int>(had) >= length) return;
    if (padLine_ != i) {
        padLine_ = i;
        padKept_ = static_cast<int>(had);
        padFilled_.clear();
    }
    const TOwnChange padding(padding_);
    const auto at = static_cast<int>(had);
    replaceInLine(i, at, at, std::string(static_cast<std::size_t>(length) - had, ' '), TChangeKind::Caret);
}

void TztCustomMemo::trimLine(int i) {
    // From the end, so that leaving a very long line reads only its last characters.
    if (validLine(i)) cutLine(i, trimmedLength(i));
}

namespace {

// Where a position stands after a change it lies behind moved the text; inside the replaced text
// it goes to the change's start.
TCaretPos movedBy(TCaretPos p, const TTextChange& c) noexcept {
    if (p < c.Start) return p;
    if (p < c.OldEnd) return c.Start;
    if (p.Line == c.OldEnd.Line) return {c.NewEnd.Col + (p.Col - c.OldEnd.Col), c.NewEnd.Line};
    return {p.Col, p.Line + (c.NewEnd.Line - c.OldEnd.Line)};
}

}  // namespace

void TztCustomMemo::EncodingChanged() {
    // The widths and a long line's columns were counted by the other encoding's rules.
    longLineReader_.reset();
    doc_->Lines().CountCells(doc_->IsUtf8);
    Invalidate();
    // The status line's column counts characters as the encoding makes them.
    fire(OnMoveCursor);
}

void TztCustomMemo::SetMarks(TMarkLayer layer, std::vector<TTextMark> marks) {
    TztTextMarks& mine = layer == TMarkLayer::Hints ? hintMarks_ : pairMarks_;
    // The lines that lose a mark and those that get one.
    for (const TTextMark& m : mine.All()) InvalidateLines(m.Line, m.Line);
    mine.Set(std::move(marks));
    for (const TTextMark& m : mine.All()) InvalidateLines(m.Line, m.Line);
}

void TztCustomMemo::TextChanged(const TTextChange& c) {
    if (host_) host_->ShownTextChanged(c);
    hintMarks_.Follow(c);
    pairMarks_.Follow(c);
    if (c.Kind == TChangeKind::Reset)
        padLine_ = -1;
    else if (!padding_)
        trackPadding(c);
    if (!ownChange_) {
        if (c.Kind == TChangeKind::Reset) {
            afterAssign();
            return;
        }
        for (TCaretPos* p : {&caret_, &sel_.Anchor, &sel_.End, &sel_.Caret}) *p = movedBy(*p, c);
    }
    if (c.InPlace())
        InvalidateLines(c.Start.Line, c.Start.Line);
    else
        InvalidateLines(c.Start.Line, -1);
    if (!ownChange_) LinesChanged(c.Start.Line, c.InPlace() ? c.Start.Line : -1);
}

// The padded line's own characters after a change, which begins on it or above it. A change
// inside them moves the padding; text put into the padding makes everything up to it the line's
// own, and the blanks it passed over are noted; taking that text away again (Backspace, Undo)
// leaves those blanks padding once more. A removal in the padding leaves the rest padding.
void TztCustomMemo::trackPadding(const TTextChange& c) {
    if (padLine_ < c.Start.Line) return;
    if (padLine_ > c.Start.Line) {
        if (padLine_ <= c.OldEnd.Line)
            padLine_ = -1;  // its line went with the change
        else
            padLine_ += c.NewEnd.Line - c.OldEnd.Line;
        return;
    }
    const int col = c.Start.Col;
    const int now = lineLength(padLine_);
    // What followed the range stands after the new text now.
    const int tail = lineLength(c.NewEnd.Line) - c.NewEnd.Col;
    const bool oneOld = c.OldEnd.Line == c.Start.Line;
    const bool oneNew = c.NewEnd.Line == c.Start.Line;
    const int was =
        col + static_cast<int>(c.Removed.Lines.empty() ? 0 : c.Removed.Lines[0].size()) + (oneOld ? tail : 0);
    const int put = (oneNew ? c.NewEnd.Col : now) - col;
    if (!oneOld && oneNew && tail > 0) {
        padKept_ = now;  // the rest of another line joined on: text of its own
        padFilled_.clear();
    } else if (col < padKept_) {
        // Blanks at or after the change are no longer known to have been padding.
        std::erase_if(padFilled_, [col](const TFilledPadding& f) { return f.To > col; });
        int kept = std::clamp(padKept_ + now - was, col, now);
        while (!padFilled_.empty() && kept == padFilled_.back().To) {
            kept = padFilled_.back().From;
            padFilled_.pop_back();
        }
        padKept_ = kept;
    } else if (put > 0) {
        if (col > padKept_) padFilled_.push_back({padKept_, col});
        padKept_ = std::min(col + put, now);
    } else {
        padKept_ = std::min(padKept_, now);
    }
}

std::string TztCustomMemo::TextWithoutPadding() const {
    if (padLine_ != caret_.Line || !validLine(padLine_)) return doc_->Text();
    // Only blanks are left out, and only after the line's last character of its own.
    const std::string_view s = line(padLine_);
    std::size_t keep = s.size();
    while (keep > static_cast<std::size_t>(padKept_) && s[keep - 1] == ' ') --keep;
    return doc_->Lines().Text(padLine_, keep);
}

// ---------------------------------------------------------------- selection

void TztCustomMemo::SetSelection(TCaretPos anchor, TCaretPos selEnd) noexcept {
    sel_.Anchor = anchor;
    sel_.End = selEnd;
}

void TztCustomMemo::snapCaret() noexcept {
    if (!doc_->IsUtf8 || !validLine(caret_.Line)) return;
    const auto col = static_cast<std::size_t>(std::max(caret_.Col, 0));
    const std::size_t length = doc_->Lines().Length(caret_.Line);
    if (col >= length) return;
    // The characters around the caret are read where they lie, so that a key in a very long line
    // does not gather the line; a cluster longer than the window (a run of hundreds of combining
    // marks) is taken as ending at its edge.
    constexpr std::size_t kAround = 256;
    const std::size_t from = col > kAround ? col - kAround : 0;
    const std::string_view s = doc_->Lines().Range(caret_.Line, from, std::min(length, col + 4));
    std::size_t at = col - from;
    if (utf8::IsClusterBoundary(s, at)) return;
    while (at > 0 && !utf8::IsClusterBoundary(s, at)) --at;
    caret_.Col = static_cast<int>(from + at);
}

void TztCustomMemo::ResetSelection() {
    snapCaret();
    const bool wasSelected = !SelectionEmpty();
    const TRect r = LinesRect(sel_.Anchor.Line, sel_.End.Line);
    sel_ = TSelection::At(caret_);
    if (wasSelected) {
        SelectionChanged();
        InvalidateRect(r);
    }
    cursorMoved();
}

void TztCustomMemo::ExtendSelection() {
    snapCaret();
    const TRect r = LinesRect(sel_.Caret.Line, caret_.Line);
    sel_.End = sel_.Caret = caret_;
    SelectionChanged();
    InvalidateRect(r);
    cursorMoved();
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
    // Only the selected characters are read; virtual space past a line's end contributes nothing.
    auto text = [this](int i, int from, int to) {
        const auto [a, b] = partOf(i, from, to);
        return b > a ? doc_->Lines().Range(i, a, b) : std::string_view();
    };
    if (r.OneLine()) return std::string(text(r.Start.Line, r.Start.Col, r.End.Col));
    std::string out(text(r.Start.Line, r.Start.Col, INT_MAX));
    for (int i = r.Start.Line + 1; i < r.End.Line; ++i) {
        out += "\r\n";
        out += text(i, 0, INT_MAX);
    }
    out += "\r\n";
    out += text(r.End.Line, 0, r.End.Col);
    return out;
}

int TztCustomMemo::SelLength() const {
    if (SelectionEmpty()) return 0;
    const TTextRange r = SelRange();
    auto length = [this](int i, int from, int to) {
        const auto [a, b] = partOf(i, from, to);
        return static_cast<int>(b - a);
    };
    if (r.OneLine()) return length(r.Start.Line, r.Start.Col, r.End.Col);
    int n = length(r.Start.Line, r.Start.Col, INT_MAX) + 2 + length(r.End.Line, 0, r.End.Col);
    for (int i = r.Start.Line + 1; i < r.End.Line; ++i) n += length(i, 0, INT_MAX) + 2;
    return n;
}

std::pair<std::size_t, std::size_t> TztCustomMemo::partOf(int i, int from, int to) const {
    const int n = validLine(i) ? lineLength(i) : 0;
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    return {static_cast<std::size_t>(from), static_cast<std::size_t>(to)};
}

std::string TztCustomMemo::GetLineIndent() const {
    if (!AutoIndent || !validLine(caret_.Line)) return {};
    const TztMemoStrings& lines = doc_->Lines();
    const std::size_t limit = std::min(lines.Length(caret_.Line), static_cast<std::size_t>(std::max(caret_.Col, 0)));
    std::size_t n = 0;
    while (n < limit && lines.At(caret_.Line, n) == ' ') ++n;
    return std::string(n, ' ');
}

// ---------------------------------------------------------------- whole text

void TztCustomMemo::ClearAll() {
    SetCaretLine(0);
    SetCaretCol(0);
    LeftCol = 0;
    TopLine = 0;
    ClearText();
    ClearUndo();
    Invalidate();
}

void TztCustomMemo::ClearText() {
    const int last = lineCount() - 1;
    if (last > 0 || !line(0).empty()) {
        SetSelection({0, 0}, {lineLength(last), last});
        DeleteSelection(true);
    }
    if (Caret() != TCaretPos{}) {
        MoveCaret(0, 0);
        ResetSelection();
    }
}

void TztCustomMemo::SetText(std::string text) {
    doc_->BeginUpdate();
    // The caret is put at the start of an empty line first, so that the caret rules touch
    // nothing of the new text.
    resetText(std::vector<std::string>(1));
    SetCaretCol(0);
    SetCaretLine(0);
    ResetSelection();
    resetText(std::move(text));
    doc_->EndUpdate();
    LinesChanged(0, -1);
}

void TztCustomMemo::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open file \"" + fileName + "\"");
    ResetSelection();
    ClearUndo();
    SetCaretCol(0);
    SetCaretLine(0);
    LoadFromStream(in);
    Invalidate();
}

void TztCustomMemo::LoadFromStream(std::istream& in) { SetText(TztMemoStrings::ReadStream(in)); }

void TztCustomMemo::resetText(std::string text) {
    const TOwnChange own(ownChange_);
    doc_->Reset(std::move(text));
}

void TztCustomMemo::resetText(std::vector<std::string> lines) {
    const TOwnChange own(ownChange_);
    doc_->Reset(std::move(lines));
}

void TztCustomMemo::SetLines(std::vector<std::string> src) {
    doc_->BeginUpdate();
    resetText(std::move(src));
    doc_->EndUpdate();
    afterAssign();
}

void TztCustomMemo::SetLines(const TztMemoStrings* src) {
    if (!src) return;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(src->Count()));
    for (int i = 0; i < src->Count(); ++i) lines.emplace_back(src->View(i));
    SetLines(std::move(lines));
}

void TztCustomMemo::AssignText(std::string text) {
    doc_->BeginUpdate();
    resetText(std::move(text));
    doc_->EndUpdate();
    afterAssign();
}

void TztCustomMemo::AssignText(std::string text, TCaretPos caret) {
    doc_->BeginUpdate();
    resetText(std::move(text));
    // Put without the caret rules: the line the caret stood on before is gone with the old text.
    caret_ = {std::max(caret.Col, 0), std::clamp(caret.Line, 0, lineCount() - 1)};
    padLine_ = -1;
    sel_ = TSelection::At(caret_);
    padLine(caret_.Line, caret_.Col);
    doc_->EndUpdate();
    afterAssign();
    SetCaretCol(caret_.Col);  // in view, the status told
    ResetSelection();
}

void TztCustomMemo::afterAssign() {
    // Keep the caret and the selection on lines that exist; columns may stay in virtual space.
    const int last = lineCount() - 1;
    caret_.Line = std::min(caret_.Line, last);
    for (TCaretPos* p : {&sel_.Anchor, &sel_.End, &sel_.Caret}) p->Line = std::min(p->Line, last);
    LinesChanged(0, -1);
    SelectionChanged();
    Invalidate();
}

// ---------------------------------------------------------------- line properties

int TztCustomMemo::GetLineStyle(int i) const { return Lines().LineStyle(i); }

bool TztCustomMemo::GetInComment(int i) const { return Lines().InComment(i); }

void TztCustomMemo::SetInComment(int i, bool b) { doc_->Lines().SetInComment(i, b); }

int TztCustomMemo::GetOpenBracket(int i) const { return Lines().OpenBracket(i); }

void TztCustomMemo::SetOpenBracket(int i, int n) { doc_->Lines().SetOpenBracket(i, n); }

bool TztCustomMemo::GetAttrsValid(int i) const {
    Lines().CheckLineIndex(i);
    return Lines().AttrsValid(i);
}

void TztCustomMemo::SetAttrsValid(int i, bool b) { doc_->Lines().SetAttrsValid(i, b); }

std::string TztCustomMemo::GetLineAttrs(int i) const { return Lines().Attrs(i); }

void TztCustomMemo::SetLineAttrs(int i, std::string_view s) {
    doc_->Lines().SetAttrs(i, s);
    if (IsLineVisible(i)) LineChanged(i);
}

// ---------------------------------------------------------------- notifications

void TztCustomMemo::LinesChanged(int first, int last) {
    TztMemoStrings& lines = doc_->Lines();
    if (last < first) {
        // Only the first line's text changed; the lines below moved. Marking them as a range
        // keeps this O(1) on a long text.
        lines.MarkStale(first);
        lines.MarkAllStaleFrom(first + 1);
    } else {
        for (int i = first; i <= last; ++i) lines.MarkStale(i);
    }
    InvalidateLines(first, last);
    fire(OnChange);
}

void TztCustomMemo::LineChanged(int i) {
    doc_->Lines().MarkStale(i);
    InvalidateLines(i, i);
}

void TztCustomMemo::SelectionChanged() {
    fire(OnSelectionChange);
    viewChanged();
}

void TztCustomMemo::viewChanged() {
    if (editSteps_ > 0)
        viewMoved_ = true;
    else if (host_)
        host_->ViewChanged();
}

void TztCustomMemo::StatusChanged() { fire(OnStatusChange); }

// ---------------------------------------------------------------- undo commands

void TztCustomMemo::placeCaret(TCaretPos p) {
    if (p.Line != caret_.Line && caret_.Col > p.Col) SetCaretCol(p.Col);
    SetCaretLine(p.Line);
    SetCaretCol(p.Col);
    ResetSelection();
}

void TztCustomMemo::Undo() {
    const TUndo* next = doc_->History().NextUndo();
    if (!next) return;
    placeCaret(next->After);
    if (const std::optional<TTextRange> r = doc_->Undo()) placeCaret(r->Start);
}

void TztCustomMemo::Redo() {
    const TUndo* next = doc_->History().NextRedo();
    if (!next) return;
    placeCaret(next->Before);
    if (const std::optional<TTextRange> r = doc_->Redo()) placeCaret(r->Start);
}

void TztCustomMemo::SetUndoLimit(int value) {
    if (value == undoLimit_) return;
    undoLimit_ = std::clamp(value, 1, 100);
    doc_->History().SetLimit(undoLimit_);
}

void TztCustomMemo::UndoChanged() {
    if (OnUndoChange) OnUndoChange(*this, CanUndo(), CanRedo());
}

}  // namespace zt
