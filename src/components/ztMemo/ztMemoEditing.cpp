// The editing operations of the control: typing, line breaks, deletions, block insertion,
// snippets, the line operations, and the clipboard. Each is one step of the document's history.
#include <algorithm>
#include <cstdio>
#include <utility>

#include "ztCustomMemo.h"
#include "ztTextUtil.h"

namespace zt {

namespace {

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

template <typename Entry>
std::unique_ptr<TUndo> entryFrom(TCaretPos before) {
    auto e = std::make_unique<Entry>();
    e->Before = before;
    return e;
}

}  // namespace

// One step of the document's history around an editing operation: opened with the caret before
// it, ended with the caret where the operation's step ends, also when the operation throws.
class TztCustomMemo::TEditStep {
public:
    TEditStep(TztCustomMemo& memo, std::unique_ptr<TUndo> entry) : memo_(memo) {
        memo_.doc_->BeginStep(std::move(entry));
        ++memo_.editSteps_;
    }
    ~TEditStep() {
        if (!open_) return;
        try {
            memo_.doc_->EndStep(memo_.caret_);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tovu: an edit's undo step could not be ended: %s\n", error.what());
        }
        try {
            over();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tovu: the caret's place could not be told: %s\n", error.what());
        }
    }
    TEditStep(const TEditStep&) = delete;
    TEditStep& operator=(const TEditStep&) = delete;
    void End() {
        open_ = false;
        try {
            memo_.doc_->EndStep(memo_.caret_);
        } catch (...) {
            --memo_.editSteps_;
            throw;
        }
        over();
    }

private:
    // The outermost step over: the host hears where the caret and the selection stand now.
    void over() {
        if (--memo_.editSteps_ > 0 || !std::exchange(memo_.viewMoved_, false)) return;
        memo_.viewChanged();
    }

    TztCustomMemo& memo_;
    bool open_ = true;
};

void TztCustomMemo::InsertChar(char ch) {
    std::string inserted;
    int newCol;
    if (ch == '\t') {
        const int tab = std::max(1, TabSize);  // a tab size below 1 would never reach a stop
        // Tab stops are cells of the grid: in a UTF-8 line the caret's cell is not its byte.
        const int cell = caretCell();
        int n = cell + 1;
        while (n % tab != 0) ++n;
        inserted.assign(static_cast<std::size_t>(n - cell), ' ');
        newCol = caret_.Col + (n - cell);
    } else {
        inserted.assign(1, ch);
        newCol = caret_.Col + 1;
    }
    insertTyped(inserted, newCol);
}

void TztCustomMemo::InsertTyped(std::string_view text) {
    if (!text.empty()) insertTyped(text, caret_.Col + static_cast<int>(text.size()));
}

void TztCustomMemo::insertTyped(std::string_view inserted, int newCol) {
    TEditStep step(*this, entryFrom<TInsertCharUndo>(Caret()));
    // A caret in virtual space has its line padded up to it as part of the insertion.
    replaceInLine(caret_.Line, caret_.Col, caret_.Col, inserted);
    SetCaretCol(newCol);
    ResetSelection();
    const TRect r = LineRect(caret_.Line);
    LinesChanged(caret_.Line, caret_.Line);
    step.End();
    InvalidateRect(r);
}

void TztCustomMemo::NewLine() {
    const int at = caret_.Line;
    const std::string indent = GetLineIndent();
    // Read around the caret and at the line's end only: Enter in a very long line moves the rest
    // of the line as it stands.
    const TztMemoStrings& lines = doc_->Lines();
    const std::size_t length = validLine(at) ? lines.Length(at) : 0;
    const std::size_t cut = std::min(length, static_cast<std::size_t>(std::max(caret_.Col, 0)));
    const std::size_t end = validLine(at) ? lines.TrimmedLength(at, cut) : cut;
    std::size_t from = cut;
    if (AutoIndent)
        while (from < end && lines.At(at, from) == ' ') ++from;
    TEditStep step(*this, entryFrom<TInsertCharUndo>(Caret()));
    // What follows the caret goes to a new line, after the indentation, without the blanks
    // around it; the caret follows, and the head it leaves gives back its trailing blanks.
    if (end < length) replaceInLine(at, static_cast<int>(end), static_cast<int>(length), {});
    TLinesText broken;
    broken.Lines.reserve(2);
    broken.Lines.emplace_back();
    broken.Lines.emplace_back(indent);
    replace({{static_cast<int>(cut), at}, {static_cast<int>(from), at}}, std::move(broken));
    LineHome(TShiftState::None);
    MoveBy(0, 1, TShiftState::None);
    SetCaretCol(static_cast<int>(indent.size()));
    ResetSelection();
    step.End();
    Invalidate();
    LinesChanged(caret_.Line - 1, -1);
}

void TztCustomMemo::DeleteChar() { deleteChar(Caret(), false); }

void TztCustomMemo::DeleteChar(TCaretPos before) { deleteChar(before, true); }

void TztCustomMemo::deleteChar(TCaretPos before, bool byBackspace) {
    if (ReadOnly) return;
    ResetSelection();
    // Read from the line where it stands: a key in a very long line reads what it changes.
    const int at = caret_.Line;
    const TztMemoStrings& lines = doc_->Lines();
    const std::size_t length = validLine(at) ? lines.Length(at) : 0;
    const std::size_t cut = std::min(length, static_cast<std::size_t>(caret_.Col));
    // In the Delete-key form the blanks after the caret up to the line's end are no characters.
    const std::size_t kept = byBackspace || !validLine(at) ? length : lines.TrimmedLength(at, cut);
    const auto visible = static_cast<int>(kept);
    const bool removesChar = caret_.Col < visible;
    const bool joins = !removesChar && at < lineCount() - 1;
    if (!removesChar && !joins) {
        // The end of the last line: nothing is removed, nothing recorded.
        if (validLine(at)) cutLine(at, static_cast<std::size_t>(visible));
        ResetSelection();
        return;
    }
    auto e = std::make_unique<TDeleteCharUndo>();
    e->Before = before;
    e->ByBackspace = byBackspace;
    TEditStep step(*this, std::move(e));
    cutLine(at, static_cast<std::size_t>(visible));
    std::optional<TRect> noted;
    if (removesChar) {
        // One character: in a UTF-8 document the whole cluster at the caret.
        const auto next = static_cast<int>(nextStop(at, static_cast<std::size_t>(caret_.Col)));
        replaceInLine(at, caret_.Col, std::min(next, visible), {});
        LinesChanged(at, at);
        noted = LineRect(at);
    } else {
        // The next line joins the end of this one's text.
        replace({{visible, at}, {0, at + 1}}, TLinesText{});
        // As DeleteLine(CaretLine + 1) would report it, with the caret staying where it is.
        LinesChanged(validLine(at + 1) ? at + 1 : at, -1);
        InvalidateRect(TextRect());
        SetCaretCol(caret_.Col);
        SetCaretLine(caret_.Line);
        ResetSelection();
        LinesChanged(at, -1);
        noted = TextRect();
    }
    step.End();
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
    // When the move could not change the caret, there is nothing before it to delete.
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
    // Without a step of its own the removal belongs to the caller's.
    std::optional<TEditStep> step;
    if (doRecord) step.emplace(*this, entryFrom<TDeleteLineUndo>(*before));
    const int count = lineCount();
    const auto length = [this](int i) { return lineLength(i); };
    if (count == 1)
        replace({{0, 0}, {length(0), 0}}, TLinesText{});  // the only line is emptied
    else if (lineIndex < count - 1)
        replace({{0, lineIndex}, {0, lineIndex + 1}}, TLinesText{});
    else
        replace({{length(lineIndex - 1), lineIndex - 1}, {length(lineIndex), lineIndex}}, TLinesText{});
    LinesChanged(validLine(lineIndex) ? lineIndex : lineIndex - 1, -1);
    InvalidateRect(TextRect());
    if (!after) {
        const int l = validLine(lineIndex) ? lineIndex : lineIndex - 1;
        const int len = length(l);
        if (len < caret_.Col) SetCaretCol(len);
        SetCaretLine(l);
    } else {
        SetCaretCol(after->Col);
        SetCaretLine(after->Line);
    }
    ResetSelection();
    if (step) step->End();
}

void TztCustomMemo::DeleteSelection(bool repaint) {
    if (SelectionEmpty()) return;
    const TTextRange range = SelRange();
    const int c1 = range.Start.Col, c2 = range.End.Col;
    const int l1 = std::clamp(range.Start.Line, 0, lineCount() - 1);
    const int l2 = std::clamp(range.End.Line, l1, lineCount() - 1);
    TEditStep step(*this, entryFrom<TDeleteBufUndo>(Caret()));
    const int length1 = lineLength(l1);
    if (l1 == l2) {
        if (c1 < length1 && c2 > c1) replace({{c1, l1}, {c2, l1}}, TLinesText{});
    } else {
        // The first line takes the rest of the last one (padded up to the start when that lay
        // in virtual space); the lines after it go in one step.
        const auto lastLength = static_cast<std::size_t>(lineLength(l2));
        const std::size_t from = std::min(lastLength, static_cast<std::size_t>(std::max(c2, 0)));
        const TLinesText tail = TLinesText::OneLine(doc_->Lines().Range(l2, from, lastLength));
        replace({{c1, l1}, {length1, l1}}, tail.Copy());
        removeLinesAfter(l1, l2 - l1);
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
    step.End();
}

// Removes the n lines after l1 in one step, and leaves the text and the caret as removing them one
// by one with DeleteLine would: the caret's line, when the first removal takes the caret off it,
// is trimmed; the caret ends on the line after l1 (or on l1 when none is left), its column no
// longer than any line it was put on.
void TztCustomMemo::removeLinesAfter(int l1, int n) {
    const int count = lineCount();
    const auto target = [&](int removedSoFar) { return l1 + 1 < count - removedSoFar ? l1 + 1 : l1; };
    const int x = caret_.Line;
    if (x >= 0 && x < count - 1 && x != target(1)) trimLine(x <= l1 ? x : x + 1);
    int col = caret_.Col;
    for (int j = 1; j <= n; ++j) {
        const int old = target(j) == l1 ? l1 : l1 + 1 + j;
        col = std::min(col, lineLength(old));
    }
    const int lastRemoved = l1 + n;
    if (lastRemoved + 1 < count)
        replace({{0, l1 + 1}, {0, lastRemoved + 1}}, TLinesText{});
    else
        replace({{lineLength(l1), l1}, {lineLength(lastRemoved), lastRemoved}}, TLinesText{});
    LinesChanged(validLine(l1 + 1) ? l1 + 1 : l1, -1);
    InvalidateRect(TextRect());
    caret_.Col = col;
    caret_.Line = target(n);
}

void TztCustomMemo::InsertText(const std::string& text) { insertText(TLinesText::FromCrLf(text)); }

void TztCustomMemo::InsertText(TLinesText text) { insertText(std::move(text)); }

void TztCustomMemo::insertText(TLinesText text) {
    if (text.Lines.empty()) text.Lines.emplace_back();
    const TCaretPos start = SelRange().Start;
    DeleteSelection(false);
    const int c1 = start.Col;
    const int l1 = std::clamp(start.Line, 0, lineCount() - 1);
    TEditStep step(*this, entryFrom<TPasteUndo>(Caret()));
    const std::size_t n = text.Lines.size() - 1;
    const int lastLength = static_cast<int>(text.Lines[n].size());
    // A start in virtual space has its line padded up to it as part of the insertion.
    replace({{c1, l1}, {c1, l1}}, std::move(text));
    if (n == 0) {
        SetCaretCol(c1);
        if (lastLength > 0) SetCaretCol(caret_.Col + lastLength);
    } else {
        // On the way to its new line the caret is not to pad that line to its old column.
        caret_.Col = std::min(caret_.Col, lastLength);
        SetCaretLine(l1 + static_cast<int>(n));
        SetCaretCol(lastLength);
    }
    ResetSelection();
    LinesChanged(l1, -1);
    step.End();
    Invalidate();
}

void TztCustomMemo::ConvertText(std::string text, bool utf8, TCaretPos caret) {
    auto entry = std::make_unique<TEncodingUndo>();
    entry->Before = Caret();
    entry->Utf8After = utf8;
    TEditStep step(*this, std::move(entry));
    const int last = lineCount() - 1;
    ResetSelection();
    // The text changes while it is read as it was; the encoding follows.
    replace({{0, 0}, {lineLength(last), last}}, TLinesText::FromCrLf(std::move(text)));
    doc_->SetUtf8(utf8);
    MoveCaret(caret.Col, caret.Line);
    ResetSelection();
    LinesChanged(0, -1);
    step.End();
    Invalidate();
}

void TztCustomMemo::InsertSnippet(std::string s) {
    const std::string indent = GetLineIndent();
    // Deleting the selection and inserting are one step of the history.
    TEditStep group(*this, entryFrom<TGroupUndo>(Caret()));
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
    group.End();
    if (host_) host_->SetFocus();
}

int TztCustomMemo::AddLine(const std::string& s) {
    PageMove(+1, TShiftState::Ctrl);
    if (lineCount() == 1 && line(0).empty()) {
        InsertText(s);
    } else {
        // The new line and its text are one step.
        TEditStep group(*this, entryFrom<TGroupUndo>(Caret()));
        const int last = lineCount() - 1;
        const TCaretPos end{lineLength(last), last};
        replace({end, end}, TLinesText::FromCrLf("\r\n"));
        SetCaretCol(0);
        SetCaretLine(lineCount());
        ResetSelection();
        InsertText(s);
        group.End();
    }
    return lineCount() - 1;
}

void TztCustomMemo::InsertLine(int i, std::string s) {
    SetCaretCol(0);
    SetCaretLine(i);
    ResetSelection();
    if (!(lineCount() == 1 && line(0).empty())) s += "\r\n";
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
    // Without clipboard text the selection is left standing, since InsertText would delete it.
    if (!clip) return;
    std::string_view t(*clip);
    t = t.substr(0, t.find('\0'));
    // InsertText cuts lines at CR LF pairs, so a lone CR or LF has to become a pair before.
    InsertText(normalizeBreaks(t));
}

}  // namespace zt
