// Replaying the undo entries through the control's editing operations.
#include "ztUndo.h"

#include "ztCustomMemo.h"

namespace zt {

namespace {

std::string untilNul(const std::string& s) { return s.substr(0, s.find('\0')); }

void placeCaret(TztCustomMemo& m, int col, int line) {
    m.SetCaretLine(line);
    m.SetCaretCol(col);
    m.ResetSelection();
}

bool continues(const TUndo& self, const TUndo& next) noexcept {
    return next.ColBefore == self.ColAfter && next.LineBefore == self.LineAfter;
}

// The character left of the caret, or none in column 0 or past the line's end.
int charLeftOfCaret(const TztCustomMemo& m) {
    if (m.CaretCol() <= 0 || m.CaretLine() >= m.Lines().Count()) return -1;
    const std::string_view s = m.Lines().View(m.CaretLine());
    const auto i = static_cast<std::size_t>(m.CaretCol() - 1);
    return i < s.size() ? static_cast<unsigned char>(s[i]) : -1;
}

}  // namespace

bool TUndo::TryMerge(TUndo&) { return false; }

// ---------------------------------------------------------------- typing

bool TInsertCharUndo::TryMerge(TUndo& next) {
    auto* n = dynamic_cast<TInsertCharUndo*>(&next);
    if (!n || !continues(*this, *n)) return false;
    for (TBreakRestore r : n->Restores) {
        r.TextIndex += Text.size();
        Restores.push_back(std::move(r));
    }
    Text += n->Text;
    ColAfter = n->ColAfter;
    LineAfter = n->LineAfter;
    return true;
}

void TInsertCharUndo::UndoEdit() {
    TztCustomMemo& m = *Memo;
    for (std::size_t k = Text.size(); k-- > 0;) {
        const char c = Text[k];
        const bool isBreak = c == '\r' && m.CaretCol() == 0;
        if (!isBreak && !(m.CaretCol() > 0 && charLeftOfCaret(m) == static_cast<unsigned char>(c))) continue;
        const TCaretPos before = m.Caret();
        m.Backspace();
        if (!isBreak || m.Caret() == before) continue;
        for (const TBreakRestore& r : Restores) {
            if (r.TextIndex == k) m.insertAtCaretRaw(r.HeadTail + r.RestLead, static_cast<int>(r.HeadTail.size()));
        }
    }
}

void TInsertCharUndo::RedoEdit() {
    TztCustomMemo& m = *Memo;
    for (std::size_t k = 0; k < Text.size(); ++k) {
        if (Text[k] != '\r') {
            m.InsertChar(Text[k]);
            continue;
        }
        m.NewLine();
        for (const TBreakRestore& r : Restores) {
            if (r.TextIndex == k) m.removeAtCaretRaw(r.RestLead.size());
        }
    }
}

// ---------------------------------------------------------------- Delete and Backspace

bool TDeleteCharUndo::TryMerge(TUndo& next) {
    auto* n = dynamic_cast<TDeleteCharUndo*>(&next);
    if (!n || n->ByBackspace != ByBackspace || !continues(*this, *n)) return false;
    Text = n->Text + Text;
    ColAfter = n->ColAfter;
    LineAfter = n->LineAfter;
    return true;
}

void TDeleteCharUndo::UndoEdit() {
    TztCustomMemo& m = *Memo;
    for (const char c : Text) {
        if (!ByBackspace) {
            m.SetCaretLine(LineBefore);
            m.SetCaretCol(ColBefore);
        }
        if (c == '\r')
            m.NewLine();
        else if (c == '\t')
            m.insertAtCaretRaw(std::string(1, c), 1);  // a tab from a loaded file stays a tab
        else
            m.InsertChar(c);
    }
}

void TDeleteCharUndo::RedoEdit() {
    TztCustomMemo& m = *Memo;
    for (std::size_t k = 0; k < Text.size(); ++k) {
        if (ByBackspace)
            m.Backspace();
        else
            m.DeleteChar();
    }
}

// ---------------------------------------------------------------- Ctrl+Y

void TDeleteLineUndo::UndoEdit() {
    TztCustomMemo& m = *Memo;
    const std::string text = untilNul(Text);
    if (WasOnly) {
        // The only line was emptied in place: give it its text back.
        m.SetCaretCol(0);
        m.ResetSelection();
        m.InsertText(text);
        return;
    }
    if (WasLast) {
        // No line took its place: append it after the line that is last now.
        m.SetCaretLine(m.Lines().Count() - 1);
        m.SetCaretCol(static_cast<int>(m.Lines().View(m.CaretLine()).size()));
        m.ResetSelection();
        m.InsertText("\r\n" + text);
        return;
    }
    const int c = m.CaretCol();
    m.SetCaretCol(0);
    m.ResetSelection();
    m.InsertText(text + "\r\n");
    m.SetCaretCol(c);
}

void TDeleteLineUndo::RedoEdit() {
    Memo->DeleteLine(LineIndex, true, TCaretPos{ColBefore, LineBefore}, TCaretPos{ColAfter, LineAfter});
}

// ---------------------------------------------------------------- blocks

void TDeleteBufUndo::UndoEdit() {
    Memo->ResetSelection();
    Memo->insertText(std::move(Removed), false);
}

void TDeleteBufUndo::RedoEdit() {
    Memo->SetSelection({FromCol, FromLine}, {ToCol, ToLine});
    Removed = Memo->takeSelection(true, false);
}

void TPasteUndo::UndoEdit() {
    Memo->SetSelection({ColBefore, LineBefore}, {ColAfter, LineAfter});
    (void)Memo->takeSelection(true, false);
}

void TPasteUndo::RedoEdit() {
    Memo->ResetSelection();
    // The entry keeps its text for the next undo.
    Memo->insertText(Inserted.Copy(), false);
}

// ---------------------------------------------------------------- groups

void TGroupUndo::Join(std::unique_ptr<TUndo> part) {
    if (Parts.empty()) {
        ColBefore = part->ColBefore;
        LineBefore = part->LineBefore;
    }
    ColAfter = part->ColAfter;
    LineAfter = part->LineAfter;
    Parts.push_back(std::move(part));
}

// Each part replays from where it left the caret to where it found it, as the history replays an
// entry of its own.
void TGroupUndo::UndoEdit() {
    for (auto part = Parts.rbegin(); part != Parts.rend(); ++part) {
        TUndo& e = **part;
        e.Memo = Memo;
        placeCaret(*Memo, e.ColAfter, e.LineAfter);
        e.UndoEdit();
        placeCaret(*Memo, e.ColBefore, e.LineBefore);
    }
}

void TGroupUndo::RedoEdit() {
    for (const std::unique_ptr<TUndo>& part : Parts) {
        TUndo& e = *part;
        e.Memo = Memo;
        placeCaret(*Memo, e.ColBefore, e.LineBefore);
        e.RedoEdit();
        placeCaret(*Memo, e.ColAfter, e.LineAfter);
    }
}

}  // namespace zt
