// The editing operations of the control: typing, line breaks, deletions, block insertion,
// snippets, the operations behind the line store, and the clipboard.
#include <algorithm>

#include "ztCustomMemo.h"
#include "ztTextUtil.h"
#include "ztUndoList.h"

namespace zt {

namespace {

template <typename Entry>
std::unique_ptr<Entry> makeEntry(TCaretPos before, TCaretPos after, std::string text) {
    auto e = std::make_unique<Entry>();
    e->ColBefore = before.Col;
    e->LineBefore = before.Line;
    e->ColAfter = after.Col;
    e->LineAfter = after.Line;
    e->Text = std::move(text);
    return e;
}

// s with at least n characters, padded with blanks.
std::string padTo(std::string_view s, int n) {
    std::string out(s);
    if (static_cast<int>(out.size()) < n) out.append(static_cast<std::size_t>(n) - out.size(), ' ');
    return out;
}

// A CR or LF standing alone, or a CR LF pair, becomes CR LF.
std::string normalizeBreaks(std::string_view t) {
    std::string out;
    out.reserve(t.size() + t.size() / 16);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Points the control's gathering of undo entries at steps while it lives, also when an edit throws.
class TRecordedSteps {
public:
    TRecordedSteps(std::vector<std::unique_ptr<TUndo>>*& slot, std::vector<std::unique_ptr<TUndo>>& steps)
        : slot_(slot) {
        slot_ = &steps;
    }
    ~TRecordedSteps() { End(); }
    TRecordedSteps(const TRecordedSteps&) = delete;
    TRecordedSteps& operator=(const TRecordedSteps&) = delete;
    void End() noexcept { slot_ = nullptr; }

private:
    std::vector<std::unique_ptr<TUndo>>*& slot_;
};

}  // namespace

void TztCustomMemo::InsertChar(char ch) {
    const TCaretPos before = Caret();
    std::string inserted;
    int newCol;
    if (ch == '\t') {
        const int tab = std::max(1, TabSize);  // a tab size below 1 would never reach a stop
        int n = caret_.Col + 1;
        while (n % tab != 0) ++n;
        inserted.assign(static_cast<std::size_t>(n - caret_.Col), ' ');
        newCol = n;
    } else {
        inserted.assign(1, ch);
        newCol = caret_.Col + 1;
    }
    // In place, so that a key in a very long line costs the key.
    const std::size_t had = validLine(caret_.Line) ? lines_.Length(caret_.Line) : 0;
    const auto col = static_cast<std::size_t>(caret_.Col);
    if (had < col)
        insertInLine(caret_.Line, had, std::string(col - had, ' ') + inserted);
    else
        insertInLine(caret_.Line, col, inserted);
    SetCaretCol(newCol);
    ResetSelection();
    const TRect r = LineRect(caret_.Line);
    LinesChanged(caret_.Line, caret_.Line);
    if (undoList_) record(makeEntry<TInsertCharUndo>(before, Caret(), std::move(inserted)));
    InvalidateRect(r);
}

void TztCustomMemo::NewLine() {
    const TCaretPos before = Caret();
    const std::string s(caretLineText());
    const std::string indent = GetLineIndent();
    const std::size_t cut = std::min(s.size(), static_cast<std::size_t>(caret_.Col));
    const std::string head = s.substr(0, cut);
    storeLine(caret_.Line, head, cut);
    std::string rest = TrimRight(std::string_view(s).substr(cut));
    std::string restLead;
    if (AutoIndent) {
        const std::size_t blanks = rest.find_first_not_of(' ');
        restLead = rest.substr(0, blanks == std::string::npos ? rest.size() : blanks);
        rest.erase(0, restLead.size());
    }
    lines_.InsertLine(caret_.Line + 1, indent + rest);
    LineHome(TShiftState::None);
    MoveBy(0, 1, TShiftState::None);
    SetCaretCol(static_cast<int>(indent.size()));
    ResetSelection();
    if (undoList_) {
        auto e = makeEntry<TInsertCharUndo>(before, Caret(), "\r" + indent);
        e->Restores.push_back({0, head.substr(TrimmedLength(head)), std::move(restLead)});
        record(std::move(e));
    }
    Invalidate();
    LinesChanged(caret_.Line - 1, -1);
}

void TztCustomMemo::DeleteChar() { deleteChar(Caret(), false); }

void TztCustomMemo::DeleteChar(TCaretPos before) { deleteChar(before, true); }

void TztCustomMemo::deleteChar(TCaretPos before, bool byBackspace) {
    if (ReadOnly) return;
    ResetSelection();
    // The line is changed in place: the Delete key's form first loses the blanks at the line's end
    // after the caret, then one character goes.
    const int l = caret_.Line;
    const std::size_t length = lines_.Length(l);
    const std::size_t cut = std::min(length, static_cast<std::size_t>(caret_.Col));
    if (!byBackspace) {
        std::size_t kept = length;
        while (kept > cut && IsTrimmable(lines_.At(l, kept - 1))) --kept;
        eraseInLine(l, kept, length - kept);
    }
    std::optional<TRect> noted;
    if (caret_.Col < static_cast<int>(lines_.Length(l))) {
        const char removed = lines_.At(l, static_cast<std::size_t>(caret_.Col));
        eraseInLine(l, static_cast<std::size_t>(caret_.Col), 1);
        LinesChanged(caret_.Line, caret_.Line);
        noted = LineRect(caret_.Line);
        if (undoList_) {
            auto e = makeEntry<TDeleteCharUndo>(before, Caret(), std::string(1, removed));
            e->ByBackspace = byBackspace;
            record(std::move(e));
        }
    } else if (caret_.Line < lines_.Count() - 1) {
        insertInLine(l, lines_.Length(l), std::string(line(l + 1)));
        DeleteLine(caret_.Line + 1, false, before, Caret());
        LinesChanged(caret_.Line, -1);
        noted = TextRect();
        if (undoList_) {
            auto e = makeEntry<TDeleteCharUndo>(before, Caret(), "\r");
            e->ByBackspace = byBackspace;
            record(std::move(e));
        }
    }
    ResetSelection();
    if (noted) InvalidateRect(*noted);
}

void TztCustomMemo::Backspace() {
    if (!SelectionEmpty()) {
        DeleteSelection(true);
        return;
    }
    const TCaretPos before = Caret();
    MoveBy(-1, 0, TShiftState::None);
    if (Caret() != before) DeleteChar(before);
}

void TztCustomMemo::DeleteWordLeft() {
    ResetSelection();
    MoveBy(-1, 0, TShiftState::Shift | TShiftState::Ctrl);
    DeleteSelection(true);
}

void TztCustomMemo::DeleteLine(int lineIndex, bool doRecord, std::optional<TCaretPos> before,
                               std::optional<TCaretPos> after) {
    if (lineIndex == -1) lineIndex = caret_.Line;
    if (!validLine(lineIndex)) return;
    if (!before) before = Caret();
    const std::string text = doRecord && undoList_ ? std::string(line(lineIndex)) : std::string();
    const bool wasOnly = lines_.Count() == 1;
    const bool wasLast = !wasOnly && lineIndex == lines_.Count() - 1;
    if (wasOnly)
        storeLine(0, {}, 0);
    else
        lines_.RemoveLines(lineIndex, 1);
    LinesChanged(validLine(lineIndex) ? lineIndex : lineIndex - 1, -1);
    InvalidateRect(TextRect());
    if (!after) {
        const int l = validLine(lineIndex) ? lineIndex : lineIndex - 1;
        const int len = static_cast<int>(line(l).size());
        if (len < caret_.Col) SetCaretCol(len);
        SetCaretLine(l);
        after = Caret();
    } else {
        SetCaretCol(after->Col);
        SetCaretLine(after->Line);
    }
    ResetSelection();
    if (doRecord && undoList_) {
        auto e = makeEntry<TDeleteLineUndo>(*before, *after, text);
        e->LineIndex = lineIndex;
        e->WasOnly = wasOnly;
        e->WasLast = wasLast;
        record(std::move(e));
    }
}

void TztCustomMemo::DeleteSelection(bool repaint) { (void)takeSelection(repaint, true); }

TLinesText TztCustomMemo::takeSelection(bool repaint, bool doRecord) {
    TLinesText removed;
    if (SelectionEmpty()) return removed;
    const TCaretPos before = Caret();
    const TTextRange range = SelRange();
    const int c1 = range.Start.Col, c2 = range.End.Col;
    const int l1 = std::clamp(range.Start.Line, 0, lines_.Count() - 1);
    const int l2 = std::clamp(range.End.Line, l1, lines_.Count() - 1);
    const std::string_view first = line(l1);
    std::string joined(Slice(first, 0, c1));
    if (l1 == l2) {
        removed.Lines.emplace_back(Slice(first, c1, c2));
    } else {
        removed.Lines.emplace_back(Slice(first, c1, INT_MAX));
        // The start lay in virtual space: the line is padded up to it.
        if (c1 > static_cast<int>(first.size())) joined.append(static_cast<std::size_t>(c1) - first.size(), ' ');
    }
    joined += Slice(line(l2), c2, INT_MAX);
    TLineText lastHead(Slice(line(l2), 0, c2));
    storeLine(l1, joined, std::min(first.size(), static_cast<std::size_t>(std::max(c1, 0))));
    if (l2 > l1) {
        removeLinesAfter(l1, l2 - l1, removed);
        removed.Lines.push_back(std::move(lastHead));
    }
    // The caret goes to the start of the range without standing at its old column on the line
    // first, so that the line is padded no further than the start.
    caret_.Col = std::min(caret_.Col, c1);
    SetCaretLine(l1);
    SetCaretCol(c1);
    ResetSelection();
    LinesChanged(l1, -1);
    SelectionChanged();
    if (repaint) Invalidate();
    if (doRecord && undoList_) {
        auto e = makeEntry<TDeleteBufUndo>(before, Caret(), std::string());
        e->FromCol = c1;
        e->FromLine = l1;
        e->ToCol = c2;
        e->ToLine = l2;
        e->Removed = std::move(removed);
        record(std::move(e));
        return {};
    }
    return removed;
}

// Removes the n lines after l1 in one step, moving all but the last into removed, and leaves the
// text and the caret as removing them one by one with DeleteLine would: the caret's line, when
// the first removal takes the caret off it, is trimmed; the caret ends on the line after l1 (or
// on l1 when none is left), its column no longer than any line it was put on.
void TztCustomMemo::removeLinesAfter(int l1, int n, TLinesText& removed) {
    const int count = lines_.Count();
    const auto target = [&](int removedSoFar) { return l1 + 1 < count - removedSoFar ? l1 + 1 : l1; };
    const int x = caret_.Line;
    if (x >= 0 && x < count - 1 && x != target(1)) trimLine(x <= l1 ? x : x + 1);
    int col = caret_.Col;
    for (int j = 1; j <= n; ++j) {
        const int old = target(j) == l1 ? l1 : l1 + 1 + j;
        col = std::min(col, static_cast<int>(line(old).size()));
    }
    TLinesText middle = lines_.TakeLines(l1 + 1, n - 1);
    for (TLineText& l : middle.Lines) removed.Lines.push_back(std::move(l));
    removed.Blocks = std::move(middle.Blocks);
    lines_.RemoveLines(l1 + 1, 1);
    LinesChanged(validLine(l1 + 1) ? l1 + 1 : l1, -1);
    InvalidateRect(TextRect());
    caret_.Col = col;
    caret_.Line = target(n);
}

void TztCustomMemo::InsertText(const std::string& text) { insertText(TLinesText::FromCrLf(text), true); }

void TztCustomMemo::InsertText(TLinesText text) { insertText(std::move(text), true); }

void TztCustomMemo::insertText(TLinesText text, bool doRecord) {
    if (text.Lines.empty()) text.Lines.emplace_back();
    const TCaretPos start = SelRange().Start;
    DeleteSelection(false);
    const TCaretPos before = Caret();
    const int c1 = start.Col;
    const int l1 = std::clamp(start.Line, 0, lines_.Count() - 1);
    // The history keeps its own copy; slices stay slices of the same blocks.
    std::optional<TLinesText> kept;
    if (doRecord && undoList_ && !undoList_->Busy()) kept = text.Copy();
    const std::string s = padTo(line(l1), c1);
    const std::string_view head = std::string_view(s).substr(0, static_cast<std::size_t>(c1));
    const std::string_view rest = std::string_view(s).substr(static_cast<std::size_t>(c1));
    const std::size_t n = text.Lines.size() - 1;
    if (n == 0) {
        const std::string_view piece = text.Lines[0].View();
        std::string joined(head);
        joined += piece;
        joined += rest;
        storeLine(l1, joined, static_cast<std::size_t>(c1));
        SetCaretCol(c1);
        if (!piece.empty()) SetCaretCol(caret_.Col + static_cast<int>(piece.size()));
    } else {
        std::string first(head);
        first += text.Lines[0].View();
        storeLine(l1, first, static_cast<std::size_t>(c1));
        std::string last(text.Lines[n].View());
        const int lastLength = static_cast<int>(last.size());
        last += rest;
        text.Lines.erase(text.Lines.begin());
        text.Lines.pop_back();
        lines_.InsertLines(l1 + 1, std::move(text));
        const int at = l1 + static_cast<int>(n);
        lines_.InsertLine(at, last);
        // On the way to its new line the caret is not to pad that line to its old column.
        caret_.Col = std::min(caret_.Col, lastLength);
        SetCaretLine(at);
        SetCaretCol(lastLength);
    }
    ResetSelection();
    LinesChanged(l1, -1);
    if (kept) {
        auto e = makeEntry<TPasteUndo>(before, Caret(), std::string());
        e->Inserted = std::move(*kept);
        record(std::move(e));
    }
    Invalidate();
}
void TztCustomMemo::InsertSnippet(std::string s) {
    const std::string indent = GetLineIndent();
    // Deleting the selection and inserting are one step of the history.
    std::vector<std::unique_ptr<TUndo>> steps;
    TRecordedSteps gathering(undoSteps_, steps);
    DeleteSelection(false);
    ResetSelection();
    int col = caret_.Col;
    int lineIndex = caret_.Line;
    bool marked = false;
    std::string out;
    out.reserve(s.size() + 16);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '\r') {
            if (i + 1 < s.size() && s[i + 1] == '\n') {
                out += "\r\n";
                ++i;
                if (!marked) ++lineIndex, col = 0;
            } else {
                out += "\r\n";
                out += indent;
                if (!marked) ++lineIndex, col = static_cast<int>(indent.size());
            }
        } else if (c == '\a') {
            marked = true;
        } else if (c < 32 && c != '\t') {
            // Other control characters and a lone LF are dropped; a tab of the selection stays.
        } else {
            out += static_cast<char>(c);
            if (!marked) ++col;
        }
    }
    InsertText(out);
    MoveCaret(col, lineIndex);
    ResetSelection();
    gathering.End();
    recordGroup(std::move(steps), Caret());
    if (host_) host_->SetFocus();
}

int TztCustomMemo::AddLine(const std::string& s) {
    if (lines_.Count() == 0) lines_.AppendLine({});
    PageMove(+1, TShiftState::Ctrl);
    if (lines_.Count() == 1 && line(0).empty()) {
        InsertText(s);
    } else {
        lines_.AppendLine({});
        SetCaretCol(0);
        SetCaretLine(lines_.Count());
        ResetSelection();
        InsertText(s);
    }
    return lines_.Count() - 1;
}

void TztCustomMemo::InsertLine(int i, std::string s) {
    SetCaretCol(0);
    SetCaretLine(i);
    ResetSelection();
    if (!(lines_.Count() == 1 && line(0).empty())) s += "\r\n";
    InsertText(s);
}

void TztCustomMemo::CopyToClipboard() {
    const std::string t = GetSelText();
    if (host_)
        host_->SetClipboardText(t);
    else
        localClipboard_ = t;
}

void TztCustomMemo::CutToClipboard() {
    CopyToClipboard();
    DeleteSelection(true);
}

void TztCustomMemo::PasteFromClipboard() {
    const std::optional<std::string> clip = host_ ? host_->ClipboardText() : localClipboard_;
    if (!clip) return;
    std::string_view t(*clip);
    t = t.substr(0, t.find('\0'));
    InsertText(normalizeBreaks(t));
}

void TztCustomMemo::insertAtCaretRaw(const std::string& s, int caretAdvance) {
    if (s.empty()) return;
    std::string text = padTo(caretLineText(), caret_.Col);
    text.insert(static_cast<std::size_t>(caret_.Col), s);
    storeLine(caret_.Line, text, static_cast<std::size_t>(caret_.Col));
    LinesChanged(caret_.Line, caret_.Line);
    SetCaretCol(caret_.Col + caretAdvance);
    ResetSelection();
}

void TztCustomMemo::removeAtCaretRaw(std::size_t count) {
    std::string text(caretLineText());
    const auto at = std::min(text.size(), static_cast<std::size_t>(caret_.Col));
    count = std::min(count, text.size() - at);
    if (count == 0) return;
    text.erase(at, count);
    storeLine(caret_.Line, text, at);
    LinesChanged(caret_.Line, caret_.Line);
}

}  // namespace zt
