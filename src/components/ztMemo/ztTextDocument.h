// A text document: its lines with their colouring state, the one edit primitive on a range of
// text, its undo history and the watchers that hear every change. It knows nothing of a view:
// undo gives back the range to select, and the view that shows the document moves its caret.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ztLineWatcher.h"
#include "ztLinesText.h"
#include "ztMemoStrings.h"
#include "ztSelection.h"
#include "ztUndoList.h"

namespace zt {

class TztTextDocument final : private TztChangeTarget {
public:
    // One empty line and an empty history.
    TztTextDocument();
    // Tells the watchers left that it goes.
    ~TztTextDocument();
    TztTextDocument(const TztTextDocument&) = delete;
    TztTextDocument& operator=(const TztTextDocument&) = delete;

    // --- the text
    [[nodiscard]] const TztMemoStrings& Lines() const noexcept { return lines_; }
    // The lines' colouring state (attribute strings, start states, staleness) is kept and set
    // here, with the lines, so that a document shown again needs no recolouring. Their text
    // changes only through the operations below, which the history and the watchers hear.
    [[nodiscard]] TztMemoStrings& Lines() noexcept { return lines_; }
    [[nodiscard]] int Count() const noexcept { return lines_.Count(); }
    // Line i's characters, valid until the next change.
    [[nodiscard]] std::string_view Line(int i) const { return lines_.View(i); }
    // Every line followed by CR LF.
    [[nodiscard]] std::string Text() const { return lines_.Text(); }

    // The text is that of a UTF-8 file (it is written back in UTF-8); decided when the document
    // is made, changed by a conversion (SetUtf8 inside its step).
    bool IsUtf8 = false;
    // The encoding set, the watchers told.
    void SetUtf8(bool utf8);
    // Bytes of its file that were no UTF-8 when it was read (a page that declares UTF-8 with a
    // stray code-page byte in it): kept as they are, shown as a replacement mark.
    std::size_t BadBytes = 0;

    // How the colouring view built the attributes the lines hold, which it alone reads: the
    // configuration they were built with (0: none it knows), and whether lines built with an
    // earlier one remain, down to which line all have been rebuilt.
    struct TColouring {
        std::uint64_t Config = 0;
        bool Mixed = false;
        int RebuiltTo = 0;
    };
    TColouring Colouring;

    // --- changes
    // The one edit primitive: the text of range replaced by text (at least one line; a lone CR
    // or LF in a line is a character of it). Lines outside the text are taken as the last one,
    // an end beyond its line's end as that end; a start beyond it pads the line with blanks up
    // to it, as part of the change. An edit is recorded in the history; a change of the caret
    // rules only inside a step. Every change is told to the watchers.
    void Replace(TTextRange range, TLinesText text, TChangeKind kind = TChangeKind::Edit);
    // Columns [from, to) of line i replaced by s, which holds no line break; the common change,
    // made without a block of text. Insert puts s in at `at`.
    void ReplaceInLine(int i, int from, int to, std::string_view s, TChangeKind kind = TChangeKind::Edit);
    void Insert(TCaretPos at, std::string_view s, TChangeKind kind = TChangeKind::Edit) {
        ReplaceInLine(at.Line, at.Col, at.Col, s, kind);
    }
    // The caret rules: line i padded with blanks to `length` characters, and cut to `length`
    // (its trailing characters).
    void PadLine(int i, std::size_t length);
    void CutLine(int i, std::size_t length);
    // Every line replaced, nothing recorded, the history cleared: the text cut into lines at CR
    // LF, a lone CR and a lone LF up to its first NUL (the lines stay slices of its bytes until
    // they change), or the lines given. At least one line remains.
    void Reset(std::string text);
    void Reset(std::vector<std::string> lines);

    // While the update level is above zero the views do not paint.
    void BeginUpdate() noexcept { lines_.BeginUpdate(); }
    void EndUpdate() noexcept { lines_.EndUpdate(); }
    [[nodiscard]] int UpdateLevel() const noexcept { return lines_.UpdateLevel(); }

    // --- the history
    [[nodiscard]] TztUndoList& History() noexcept { return history_; }
    [[nodiscard]] const TztUndoList& History() const noexcept { return history_; }
    [[nodiscard]] bool CanUndo() const noexcept { return history_.CanUndo(); }
    [[nodiscard]] bool CanRedo() const noexcept { return history_.CanRedo(); }
    // The edits between BeginStep and EndStep are one entry of the history: `entry`, which holds
    // the caret before them and gets the caret after them. A step opened inside a step adds to
    // it, or, inside a TGroupUndo, is one of its parts: a group of one part is that part, of
    // several one entry. An edit made outside any step is an entry of its own.
    void BeginStep(std::unique_ptr<TUndo> entry);
    void EndStep(TCaretPos after);
    // Takes the newest step back, or makes the newest step undone again; the range to select
    // afterwards, none when there was nothing to do.
    std::optional<TTextRange> Undo() { return history_.Undo(*this); }
    std::optional<TTextRange> Redo() { return history_.Redo(*this); }

    // --- watchers, told in the order they were added
    // The changes told so far: while a change is told, its own number. A watcher added during the
    // telling is told the rest of it, and can tell a change its state already holds by it.
    [[nodiscard]] std::uint64_t ChangeCount() const noexcept { return changes_; }
    void AddWatcher(TztLineWatcher& watcher);
    void RemoveWatcher(TztLineWatcher& watcher) noexcept;

private:
    TLinesText ReplayChange(TTextRange range, TLinesText text, TChangeKind kind) override;
    void ReplayEncoding(bool utf8) override { SetUtf8(utf8); }
    // The change itself; returns what stood in the range.
    TLinesText change(TTextRange range, TLinesText text, TChangeKind kind);
    TLinesText changeInLine(int line, int from, int to, std::string_view s, TChangeKind kind);
    void recordChange(TChangeKind kind, TLinesText&& removed);
    template <typename F>
    void tellEach(F&& f) const;
    [[nodiscard]] TLinesText breakOrJoinInPlace(int l1, std::size_t c1, int l2, std::size_t c2, TLinesText& text,
                                                std::size_t breaks);
    [[nodiscard]] bool moveWholeLines(TCaretPos start, TCaretPos end, TLinesText& text, TLinesText& removed);
    void record(TCaretPos start, TCaretPos end, TLinesText&& removed);
    void tell(const TTextChange& change) const;
    void tellHistory() const;
    void reset(int oldCount);

    TztMemoStrings lines_;
    TztUndoList history_;
    // The steps open now, innermost last.
    std::vector<std::unique_ptr<TUndo>> open_;
    // A watcher that leaves while they are told keeps its place, empty, until they all have been.
    mutable std::vector<TztLineWatcher*> watchers_;
    mutable int telling_ = 0;
    mutable std::uint64_t changes_ = 0;
    mutable bool leftWhileTelling_ = false;
    // Where changed lines are made.
    std::string lineScratch_;
    std::string tailScratch_;
    // Where the last change's new text lies.
    TCaretPos lastStart_;
    TCaretPos lastEnd_;
};

}  // namespace zt
