// What a document tells its watchers (the views that show it, a journal of its edits) about every
// change of its text and of its undo history.
#pragma once

#include <cstdint>
#include <string>

#include "ztLinesText.h"
#include "ztSelection.h"

namespace zt {

class TztTextDocument;

// What made a change.
enum class TChangeKind : std::uint8_t {
    Edit,   // an editing operation
    Caret,  // the caret rules: a line padded with blanks up to the caret, or trimmed when left
    Undo,   // a step of the history taken back
    Redo,   // a step taken back made again
    Reset,  // every line replaced at once (a text loaded or assigned): Removed and Inserted are
            // empty, the new text is the document's
};

// One change, told after it was made: the text of [Start, OldEnd) became the text of
// [Start, NewEnd). Line-wise, lines [Start.Line, Start.Line + LinesRemoved) became LinesInserted
// lines; a line whose text changed in place is one line removed and one inserted.
struct TTextChange {
    const TztTextDocument& Document;
    TChangeKind Kind;
    TCaretPos Start;
    TCaretPos OldEnd;
    TCaretPos NewEnd;
    // The text that stood in [Start, OldEnd), valid during the call.
    const TLinesText& Removed;
    int LinesRemoved;
    int LinesInserted;

    [[nodiscard]] bool InPlace() const noexcept { return LinesRemoved == 1 && LinesInserted == 1; }
    // The text that stands in [Start, NewEnd) now, lines joined by CR LF.
    [[nodiscard]] std::string InsertedText() const;
};

class TztLineWatcher {
public:
    virtual void TextChanged(const TTextChange& change) = 0;
    // What can be undone or redone changed: an entry added, undone, redone, or the history cleared.
    virtual void HistoryChanged() {}
    // The text's encoding changed (IsUtf8), by a conversion or its undo.
    virtual void EncodingChanged() {}
    // The document is being destroyed; nothing of it may be read any more.
    virtual void DocumentGone(const TztTextDocument& document) { (void)document; }

protected:
    ~TztLineWatcher() = default;
};

}  // namespace zt
