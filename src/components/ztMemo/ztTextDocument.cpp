// The text document: the edit primitive, the steps of the history, and the watchers.
#include "ztTextDocument.h"

#include <algorithm>
#include <utility>

namespace zt {

std::string TTextChange::InsertedText() const {
    const TztMemoStrings& lines = Document.Lines();
    const auto from = static_cast<std::size_t>(Start.Col);
    const auto to = static_cast<std::size_t>(NewEnd.Col);
    if (Start.Line == NewEnd.Line) return std::string(lines.Range(Start.Line, from, to));
    std::string out(lines.Range(Start.Line, from, lines.Length(Start.Line)));
    for (int i = Start.Line + 1; i < NewEnd.Line; ++i) {
        out += "\r\n";
        out += lines.View(i);
    }
    out += "\r\n";
    out += lines.Range(NewEnd.Line, 0, to);
    return out;
}

TztTextDocument::TztTextDocument() {
    lines_.AppendLine({});
    history_.OnChange = [this] { tellHistory(); };
}

TztTextDocument::~TztTextDocument() {
    const std::vector<TztLineWatcher*> watchers = std::exchange(watchers_, {});
    for (TztLineWatcher* w : watchers)
        if (w) w->DocumentGone(*this);
}

void TztTextDocument::AddWatcher(TztLineWatcher& watcher) {
    if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end()) watchers_.push_back(&watcher);
}

void TztTextDocument::RemoveWatcher(TztLineWatcher& watcher) noexcept {
    const auto it = std::find(watchers_.begin(), watchers_.end(), &watcher);
    if (it == watchers_.end()) return;
    // While the watchers are told, the one that leaves keeps its place, empty, until they all
    // have been.
    if (telling_ > 0) {
        *it = nullptr;
        leftWhileTelling_ = true;
    } else
        watchers_.erase(it);
}

template <typename F>
void TztTextDocument::tellEach(F&& f) const {
    ++telling_;
    try {
        for (std::size_t i = 0; i < watchers_.size(); ++i)
            if (watchers_[i]) f(*watchers_[i]);
    } catch (...) {
        --telling_;
        throw;
    }
    if (--telling_ == 0 && leftWhileTelling_) {
        std::erase(watchers_, nullptr);
        leftWhileTelling_ = false;
    }
}

void TztTextDocument::tell(const TTextChange& change) const {
    ++changes_;
    tellEach([&](TztLineWatcher& w) { w.TextChanged(change); });
}

void TztTextDocument::tellHistory() const {
    tellEach([](TztLineWatcher& w) { w.HistoryChanged(); });
}

void TztTextDocument::SetUtf8(bool utf8) {
    if (utf8 == IsUtf8) return;
    IsUtf8 = utf8;
    tellEach([](TztLineWatcher& w) { w.EncodingChanged(); });
}

// ---------------------------------------------------------------- changes

void TztTextDocument::Replace(TTextRange range, TLinesText text, TChangeKind kind) {
    recordChange(kind, change(range, std::move(text), kind));
}

void TztTextDocument::ReplaceInLine(int i, int from, int to, std::string_view s, TChangeKind kind) {
    recordChange(kind, changeInLine(i, from, to, s, kind));
}

void TztTextDocument::recordChange(TChangeKind kind, TLinesText&& removed) {
    // A change that changed nothing is none.
    if (lastStart_ == lastEnd_ && removed.Empty()) return;
    // The caret rules are part of an editing operation's step (so that undo gives back exactly
    // the text before it), and nothing of their own between operations.
    const bool inEdit = !open_.empty() && !open_.back()->IsGroup();
    if (kind == TChangeKind::Edit || (kind == TChangeKind::Caret && inEdit))
        record(lastStart_, lastEnd_, std::move(removed));
}

void TztTextDocument::PadLine(int i, std::size_t length) {
    const std::size_t had = lines_.Length(i);
    if (had >= length) return;
    Insert({static_cast<int>(had), i}, std::string(length - had, ' '), TChangeKind::Caret);
}

void TztTextDocument::CutLine(int i, std::size_t length) {
    const auto had = static_cast<int>(lines_.Length(i));
    if (static_cast<int>(length) >= had) return;
    ReplaceInLine(i, static_cast<int>(length), had, {}, TChangeKind::Caret);
}

TLinesText TztTextDocument::ReplayChange(TTextRange range, TLinesText text, TChangeKind kind) {
    return change(range, std::move(text), kind);
}

TLinesText TztTextDocument::change(TTextRange range, TLinesText text, TChangeKind kind) {
    const int last = lines_.Count() - 1;
    const auto length = [this](int i) { return static_cast<int>(lines_.Length(i)); };
    // The range as it lies in the text.
    const auto inText = [&](TCaretPos p) {
        if (p.Line < 0) return TCaretPos{};
        if (p.Line > last) return TCaretPos{length(last), last};
        return TCaretPos{std::max(p.Col, 0), p.Line};
    };
    TCaretPos start = inText(range.Start);
    TCaretPos end = std::max(inText(range.End), start);
    const std::size_t breaks = text.Lines.empty() ? 0 : text.Lines.size() - 1;
    if (breaks == 0 && start.Line == end.Line)
        return changeInLine(start.Line, start.Col, end.Col,
                            text.Lines.empty() ? std::string_view() : text.Lines[0].View(), kind);
    if (text.Lines.empty()) text.Lines.emplace_back();
    const int length1 = length(start.Line);
    if (start.Col > length1) {
        // Beyond the line's end: the blanks up to the start go in with the text.
        std::string first(static_cast<std::size_t>(start.Col - length1), ' ');
        first += text.Lines[0].View();
        text.Lines[0] = TLineText(first);
        if (end.Line == start.Line) end.Col = length1;
        start.Col = length1;
    }
    end.Col = std::clamp(end.Col, end.Line == start.Line ? start.Col : 0, length(end.Line));
    const int l1 = start.Line;
    const int l2 = end.Line;
    lastStart_ = start;
    lastEnd_ = start;
    const auto c1 = static_cast<std::size_t>(start.Col);
    const auto c2 = static_cast<std::size_t>(end.Col);
    const TCaretPos newEnd = text.EndFrom(start);
    lastEnd_ = newEnd;
    const int linesRemoved = l2 - l1 + 1;
    const int linesInserted = static_cast<int>(breaks) + 1;
    TLinesText removed;
    if (moveWholeLines(start, end, text, removed)) {
        tell({*this, kind, start, end, newEnd, removed, linesRemoved, linesInserted});
        return removed;
    }
    if (lines_.Length(l1) >= TLineText::kLongLine || lines_.Length(l2) >= TLineText::kLongLine) {
        removed = breakOrJoinInPlace(l1, c1, l2, c2, text, breaks);
        tell({*this, kind, start, end, newEnd, removed, linesRemoved, linesInserted});
        return removed;
    }

    // What stands in the range leaves the store; lines between its ends move out as they are.
    const std::string_view first = lines_.View(l1);
    std::string& head = lineScratch_;
    head.assign(first.substr(0, c1));
    if (l1 == l2) {
        if (c2 > c1) removed.Lines.emplace_back(first.substr(c1, c2 - c1));
    } else {
        // Read before the lines move: a short line's characters lie in its entry.
        TLineText firstPiece(first.substr(c1));
        TLinesText taken = lines_.TakeLines(l1 + 1, l2 - l1 - 1, 2);
        removed.Blocks = std::move(taken.Blocks);
        removed.Lines = std::move(taken.Lines);
        removed.Lines.insert(removed.Lines.begin(), std::move(firstPiece));
        removed.Lines.emplace_back(lines_.View(l1 + 1).substr(0, c2));
    }
    // The line that holds the range's end is line l1 + 1 now when it was not l1 itself.
    const int endLine = l1 == l2 ? l1 : l1 + 1;
    std::string& tail = tailScratch_;
    tail.assign(lines_.View(endLine).substr(c2));

    head += text.Lines[0].View();
    if (breaks == 0) {
        head += tail;
        lines_.Put(l1, head);
        if (endLine != l1) lines_.RemoveLines(endLine, 1);
    } else {
        std::string& lastLine = tail.insert(0, text.Lines[breaks].View());
        lines_.Put(l1, head);
        if (endLine != l1) {
            lines_.Put(endLine, lastLine);
            lines_.InsertLines(l1 + 1, std::move(text), 1, breaks);
        } else {
            lines_.InsertLines(l1 + 1, std::move(text), 1, breaks);
            lines_.InsertLine(l1 + static_cast<int>(breaks), lastLine);
        }
    }
    tell({*this, kind, start, end, newEnd, removed, linesRemoved, linesInserted});
    return removed;
}

// A change that breaks or joins a very long line, made where its characters stand: the lines at
// the range's ends are cut and joined in place, so that Enter in a line of many megabytes, or its
// undo, costs what lies near the break.
TLinesText TztTextDocument::breakOrJoinInPlace(int l1, std::size_t c1, int l2, std::size_t c2, TLinesText& text,
                                               std::size_t breaks) {
    TLinesText removed;
    if (l1 == l2) {
        if (c2 > c1) {
            removed.Lines.emplace_back(lines_.Range(l1, c1, c2));
            lines_.EraseInLine(l1, c1, c2 - c1);
        }
        lines_.SplitLine(l1, c1);
    } else {
        removed.Lines.emplace_back(lines_.Range(l1, c1, lines_.Length(l1)));
        TLinesText taken = lines_.TakeLines(l1 + 1, l2 - l1 - 1);
        removed.Blocks = std::move(taken.Blocks);
        for (TLineText& t : taken.Lines) removed.Lines.push_back(std::move(t));
        removed.Lines.emplace_back(lines_.Range(l1 + 1, 0, c2));
        lines_.EraseInLine(l1, c1, lines_.Length(l1) - c1);
        lines_.EraseInLine(l1 + 1, 0, c2);
    }
    // Line l1 ends at c1 now, and line l1 + 1 starts with what followed the range.
    if (!text.Lines[0].empty()) lines_.InsertInLine(l1, c1, text.Lines[0].View());
    if (breaks == 0) {
        lines_.JoinLines(l1);
    } else {
        if (!text.Lines[breaks].empty()) lines_.InsertInLine(l1 + 1, 0, text.Lines[breaks].View());
        lines_.InsertLines(l1 + 1, std::move(text), 1, breaks);
    }
    return removed;
}

// The common change, typing and the caret rules among it: a part of one line replaced by text
// without a break, the new line made in a buffer kept for it.
TLinesText TztTextDocument::changeInLine(int line, int from, int to, std::string_view s, TChangeKind kind) {
    const int last = lines_.Count() - 1;
    if (line < 0) {
        line = 0;
        from = to = 0;
    } else if (line > last) {
        line = last;
        from = to = static_cast<int>(lines_.Length(last));
    }
    const auto length = static_cast<int>(lines_.Length(line));
    from = std::max(from, 0);
    to = std::clamp(to, from, std::max(length, from));
    // Beyond the line's end the blanks up to the start go in with the text.
    const int pad = std::max(from - length, 0);
    const TCaretPos start{std::min(from, length), line};
    const TCaretPos end{std::min(to, length), line};
    lastStart_ = start;
    lastEnd_ = start;
    TLinesText removed;
    if (start == end && pad == 0 && s.empty()) return removed;
    const auto c1 = static_cast<std::size_t>(start.Col);
    const auto c2 = static_cast<std::size_t>(end.Col);
    if (c2 > c1) removed.Lines.emplace_back(lines_.Range(line, c1, c2));
    const std::size_t made = c1 + static_cast<std::size_t>(pad) + s.size() + (static_cast<std::size_t>(length) - c2);
    if (made < TLineText::kLongLine && static_cast<std::size_t>(length) < TLineText::kLongLine) {
        // A line of ordinary length is made anew in a buffer kept for it.
        std::string& line2 = lineScratch_;
        const std::string_view was = lines_.View(line);
        line2.assign(was.substr(0, c1));
        line2.append(static_cast<std::size_t>(pad), ' ');
        line2 += s;
        line2 += was.substr(c2);
        lines_.Put(line, line2);
    } else {
        // A very long line is changed where it stands: a key costs the key, not the line.
        if (c2 > c1) lines_.EraseInLine(line, c1, c2 - c1);
        std::string put(static_cast<std::size_t>(pad), ' ');
        put += s;
        lines_.InsertInLine(line, c1, put);
    }
    const TCaretPos newEnd{start.Col + pad + static_cast<int>(s.size()), line};
    lastEnd_ = newEnd;
    tell({*this, kind, start, end, newEnd, removed, 1, 1});
    return removed;
}

// Whole lines removed (from a line's start to a later one's, or from a line's end to a later
// one's) or inserted (at a line's start, ending with a break, or at its end, starting with one)
// move as they are: no line is copied and slices stay slices.
bool TztTextDocument::moveWholeLines(TCaretPos start, TCaretPos end, TLinesText& text, TLinesText& removed) {
    const int l1 = start.Line, l2 = end.Line;
    const auto length = [this](int i) { return static_cast<int>(lines_.Length(i)); };
    const std::size_t breaks = text.Lines.size() - 1;
    if (text.Empty() && l2 > l1) {
        if (start.Col == 0 && end.Col == 0) {
            removed = lines_.TakeLines(l1, l2 - l1, 1);
            removed.Lines.emplace_back();
            return true;
        }
        if (start.Col == length(l1) && end.Col == length(l2)) {
            removed = lines_.TakeLines(l1 + 1, l2 - l1, 1);
            removed.Lines.emplace(removed.Lines.begin());
            return true;
        }
        return false;
    }
    if (start != end || breaks == 0) return false;
    int at;
    std::size_t first;
    if (start.Col == 0 && text.Lines.back().empty()) {
        at = l1;  // the lines before the last, empty, piece
        first = 0;
    } else if (start.Col == length(l1) && text.Lines.front().empty()) {
        at = l1 + 1;  // the lines after the first, empty, piece
        first = 1;
    } else {
        return false;
    }
    const auto added = static_cast<int>(breaks);
    lines_.InsertLines(at, std::move(text), first, first + breaks);
    if (at == l1) {
        // The first new line starts where the line it pushed down started.
        lines_.SetInComment(l1, lines_.InComment(l1 + added));
        lines_.SetOpenBracket(l1, lines_.OpenBracket(l1 + added));
    }
    removed.Lines.emplace_back();
    return true;
}

void TztTextDocument::Reset(std::string text) {
    const int old = lines_.Count();
    lines_.Reset(std::move(text));
    reset(old);
}

void TztTextDocument::Reset(std::vector<std::string> lines) {
    const int old = lines_.Count();
    lines_.Reset(std::move(lines));
    reset(old);
}

void TztTextDocument::reset(int oldCount) {
    if (lines_.Count() == 0) lines_.AppendLine({});
    open_.clear();
    // The history of a text that is gone could not be replayed on the new one.
    if (history_.Count() > 0) history_.Clear();
    const int last = lines_.Count() - 1;
    const TLinesText none;
    const TCaretPos end{static_cast<int>(lines_.View(last).size()), last};
    tell(TTextChange{*this, TChangeKind::Reset, {}, {}, end, none, oldCount, lines_.Count()});
}

// ---------------------------------------------------------------- steps of the history

void TztTextDocument::BeginStep(std::unique_ptr<TUndo> entry) { open_.push_back(std::move(entry)); }

void TztTextDocument::record(TCaretPos start, TCaretPos end, TLinesText&& removed) {
    if (history_.Busy()) return;
    if (open_.empty() || open_.back()->IsGroup()) {
        // An edit of its own: at a group's level one of its parts.
        auto e = std::make_unique<TPasteUndo>();
        e->Before = start;
        e->After = end;
        e->AddChange(start, end, std::move(removed));
        if (open_.empty())
            history_.Add(std::move(e));
        else
            static_cast<TGroupUndo&>(*open_.back()).Parts.push_back(std::move(e));
        return;
    }
    open_.back()->AddChange(start, end, std::move(removed));
}

void TztTextDocument::EndStep(TCaretPos after) {
    if (open_.empty()) return;
    std::unique_ptr<TUndo> e = std::move(open_.back());
    open_.pop_back();
    e->After = after;
    if (e->IsGroup()) {
        auto& group = static_cast<TGroupUndo&>(*e);
        if (group.Parts.size() == 1)
            e = std::move(group.Parts.front());
        else
            group.Fold();
    }
    if (e->Changes.empty()) return;
    if (open_.empty()) {
        history_.Add(std::move(e));
    } else if (open_.back()->IsGroup()) {
        static_cast<TGroupUndo&>(*open_.back()).Parts.push_back(std::move(e));
    } else {
        for (std::size_t i = 0; i < e->Changes.size(); ++i) {
            TUndoChange& c = e->Changes[i];
            open_.back()->AddChange(c.Start, c.End, std::move(c.Text));
        }
    }
}

}  // namespace zt
