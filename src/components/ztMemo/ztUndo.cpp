// The undo entries: their changes, how runs of typing grow them, and their replay.
#include "ztUndo.h"

namespace zt {

// The new end must be worked out before Text is moved away. With Start at column 3, End at column
// 5 and four characters in Text, the replay puts those four in place of [3, 5), End becomes column
// 7, and Text holds the two that stood there, ready for the opposite replay.
void TUndoChange::Swap(TztChangeTarget& target, TChangeKind kind) {
    const TCaretPos end = Text.EndFrom(Start);
    Text = target.ReplayChange({Start, End}, std::move(Text), kind);
    End = end;
}

bool TUndo::TryMerge(TUndo&) { return false; }

void TUndo::AddChange(TCaretPos start, TCaretPos end, TLinesText&& removed) {
    if (!Changes.empty()) {
        TUndoChange& last = Changes.back();
        const bool lastRemovedNothing = last.Text.Empty();
        const bool lastInsertedNothing = last.Start == last.End;
        const bool removesNothing = removed.Empty();
        // Equal ends mean a pure removal. A change that both removes and inserts fails the three
        // tests below and is kept as a change of its own.
        const bool insertsNothing = start == end;
        if (lastRemovedNothing && removesNothing && start == last.End) {
            // Typed on at the end of what was typed.
            last.End = end;
            return;
        }
        if (lastInsertedNothing && insertsNothing && start == last.Start) {
            // Delete at the same place: the newer character came after the older ones.
            last.Text.Append(std::move(removed));
            return;
        }
        // With "c" already removed at column 2, Backspace removes "b" at column 1: it ends at
        // column 2, where the last change starts, so Text becomes "bc" and both ends move to
        // column 1.
        if (lastInsertedNothing && insertsNothing && removed.EndFrom(start) == last.Start) {
            // Backspace: the newer character stood before the older ones.
            removed.Append(std::move(last.Text));
            last.Text = std::move(removed);
            last.Start = last.End = start;
            return;
        }
    }
    Changes.emplace_back(start, end, std::move(removed));
}

void TUndo::absorb(TUndo& next) {
    for (std::size_t i = 0; i < next.Changes.size(); ++i) {
        TUndoChange& c = next.Changes[i];
        // Going through AddChange lets a typed run stay one growing change. The texts are moved
        // out, so next is of no further use.
        AddChange(c.Start, c.End, std::move(c.Text));
    }
    After = next.After;
}

void TUndo::UndoEdit(TztChangeTarget& target) {
    // Each change's positions count in the text as the changes before it left it, so the newest
    // has to go first.
    for (std::size_t i = Changes.size(); i-- > 0;) Changes[i].Swap(target, TChangeKind::Undo);
}

void TUndo::RedoEdit(TztChangeTarget& target) {
    for (std::size_t i = 0; i < Changes.size(); ++i) Changes[i].Swap(target, TChangeKind::Redo);
}

void TEncodingUndo::UndoEdit(TztChangeTarget& target) {
    target.ReplayEncoding(!Utf8After);
    TUndo::UndoEdit(target);
}

void TEncodingUndo::RedoEdit(TztChangeTarget& target) {
    TUndo::RedoEdit(target);
    target.ReplayEncoding(Utf8After);
}

void TGroupUndo::Join(std::unique_ptr<TUndo> part) {
    // The starting caret is taken only while the group holds no changes; After moves on with each
    // part.
    if (Changes.empty()) Before = part->Before;
    After = part->After;
    for (std::size_t i = 0; i < part->Changes.size(); ++i) Changes.push_back(std::move(part->Changes[i]));
}

void TGroupUndo::Fold() {
    for (std::unique_ptr<TUndo>& p : Parts)
        for (std::size_t i = 0; i < p->Changes.size(); ++i) Changes.push_back(std::move(p->Changes[i]));
    Parts.clear();
}

bool TInsertCharUndo::TryMerge(TUndo& next) {
    if (!dynamic_cast<TInsertCharUndo*>(&next) || !continuedBy(next)) return false;
    absorb(next);
    return true;
}

bool TDeleteCharUndo::TryMerge(TUndo& next) {
    const auto* n = dynamic_cast<TDeleteCharUndo*>(&next);
    if (!n || n->ByBackspace != ByBackspace || !continuedBy(next)) return false;
    absorb(next);
    return true;
}

}  // namespace zt
