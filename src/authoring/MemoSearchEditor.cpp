// The editor control as searching and replacing use it.
#include "MemoSearchEditor.h"

#include "ztCustomMemo.h"

namespace authoring {

// Adapts the memo control to the TSearchEditor calls that FindNext and Replace make, holding no
// search state: the memo, kept by reference and so needing to outlive this object, owns the caret
// and the selection.
bool TMemoSearchEditor::FindText(const std::string& text, bool down, bool matchCase) {
    using zt::TztCustomMemo;
    const int options = (down ? TztCustomMemo::SearchDown : 0) | (matchCase ? TztCustomMemo::MatchCase : 0);
    return memo_.FindText(text, options, true);
}

std::string TMemoSearchEditor::SelectedText() const { return memo_.GetSelText(); }

void TMemoSearchEditor::ReplaceSelection(const std::string& text) { memo_.InsertSnippet(text); }

bool TMemoSearchEditor::CaretAtStart() const { return memo_.CaretLine() == 0 && memo_.CaretCol() == 0; }

void TMemoSearchEditor::MoveToStart() {
    memo_.MoveCaret(0, 0);
    // Reset after the move, so the caret ends at 0,0 with the selection collapsed.
    memo_.ResetSelection();
}

}  // namespace authoring
