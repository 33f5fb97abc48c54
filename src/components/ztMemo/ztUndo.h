// The entries of the undo history: each knows the caret before and after an edit and its text,
// and replays the edit backwards or forwards through the control's own editing operations.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ztLinesText.h"

namespace zt {

class TztCustomMemo;

class TUndo {
public:
    virtual ~TUndo() = default;

    TztCustomMemo* Memo = nullptr;
    int ColBefore = 0;
    int LineBefore = 0;
    int ColAfter = 0;
    int LineAfter = 0;
    std::string Text;

    // Absorbs next, the entry about to be added, when it continues this one.
    virtual bool TryMerge(TUndo& next);
    virtual void UndoEdit() = 0;
    virtual void RedoEdit() = 0;
};

// Typed characters, tabs and line breaks. Enter drops the characters around the break that a line
// may not keep (the trailing blanks of the head, the leading blanks of the moved rest); they are
// kept here so that undo gives back exactly the text before and redo exactly the text after.
class TInsertCharUndo : public TUndo {
public:
    struct TBreakRestore {
        std::size_t TextIndex = 0;  // index of the CR in Text
        std::string HeadTail;       // trailing characters trimmed from the line before the break
        std::string RestLead;       // leading blanks removed from the moved rest
    };
    std::vector<TBreakRestore> Restores;

    bool TryMerge(TUndo& next) override;
    void UndoEdit() override;
    void RedoEdit() override;
};

class TDeleteCharUndo : public TUndo {
public:
    bool ByBackspace = false;

    bool TryMerge(TUndo& next) override;
    void UndoEdit() override;
    void RedoEdit() override;
};

class TDeleteLineUndo : public TUndo {
public:
    int LineIndex = 0;
    // Whether a line followed the removed one, and whether it was the only line; decides how the
    // removal is put back.
    bool WasLast = false;
    bool WasOnly = false;

    void UndoEdit() override;
    void RedoEdit() override;
};

class TSelUndo : public TUndo {
public:
    int FromCol = 0;
    int FromLine = 0;
    int ToCol = 0;
    int ToLine = 0;
};

// The removed text is held as the lines it was, moved into the entry and back: a deletion of many
// lines costs no copy in either direction.
class TDeleteBufUndo : public TSelUndo {
public:
    TLinesText Removed;

    void UndoEdit() override;
    void RedoEdit() override;
};

class TPasteUndo : public TUndo {
public:
    // The inserted text; slices of a large paste share its block with the line store.
    TLinesText Inserted;

    void UndoEdit() override;
    void RedoEdit() override;
};

// The edits of one command that deletes the selection and then inserts (a snippet), or of a run
// of commands that is one step for the user (replace all): one Undo takes them all back. Before
// and After are those of the whole.
class TGroupUndo : public TUndo {
public:
    // In the order they were made.
    std::vector<std::unique_ptr<TUndo>> Parts;

    // Adds the next part: the whole now ends where it does.
    void Join(std::unique_ptr<TUndo> part);

    void UndoEdit() override;
    void RedoEdit() override;
};

}  // namespace zt
