// The lines through the control.
#include "ztMemoLines.h"

#include <fstream>
#include <stdexcept>

#include "ztCustomMemo.h"
#include "ztErrors.h"

namespace zt {

int TztMemoLines::Add(std::string_view s) {
    if (memo_.HasParent()) return memo_.AddLine(std::string(s));
    // Text cut into lines would otherwise start with an extra empty line.
    if (store_.Count() == 1 && store_.View(0).empty())
        store_.Put(0, s);
    else
        store_.AppendLine(s);
    return store_.Count() - 1;
}

int TztMemoLines::AddObject(std::string_view s, std::unique_ptr<TObject> obj) {
    return store_.AddObject(s, std::move(obj));
}

void TztMemoLines::Insert(int i, std::string_view s) { memo_.InsertLine(i, std::string(s)); }

void TztMemoLines::Delete(int i) {
    if (i < 0 || i >= store_.Count()) return;
    memo_.DeleteLine(i, true);
}

void TztMemoLines::Clear() {
    keepOneLine();
    const int last = store_.Count() - 1;
    if (last > 0 || !store_.View(0).empty()) {
        memo_.SetSelection({0, 0}, {static_cast<int>(store_.View(last).size()), last});
        memo_.DeleteSelection(true);
    }
    if (memo_.Caret() != TCaretPos{}) {
        memo_.MoveCaret(0, 0);
        memo_.ResetSelection();
    }
}

void TztMemoLines::Assign(const TztMemoStrings& src) {
    store_.Assign(src);
    keepOneLine();
}

void TztMemoLines::Assign(std::vector<std::string> src) {
    store_.Assign(std::move(src));
    keepOneLine();
}

void TztMemoLines::SetText(std::string text) {
    BeginUpdate();
    // Clearing line by line would record every removal, and undoing those afterwards would mix
    // the old text into the new one. The caret is put at the start of an empty line first, so
    // that the caret rules touch nothing of the new text.
    memo_.ClearUndo();
    store_.Reset(std::vector<std::string>(1));
    memo_.SetCaretCol(0);
    memo_.SetCaretLine(0);
    memo_.ResetSelection();
    store_.Reset(std::move(text));
    keepOneLine();
    EndUpdate();
    memo_.LinesChanged(0, -1);
}

void TztMemoLines::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open file \"" + fileName + "\"");
    memo_.ResetSelection();
    memo_.ClearUndo();
    memo_.SetCaretCol(0);
    memo_.SetCaretLine(0);
    LoadFromStream(in);
    memo_.Invalidate();
}

void TztMemoLines::LoadFromStream(std::istream& in) { SetText(TztMemoStrings::ReadStream(in)); }

void TztMemoLines::keepOneLine() {
    // The control needs a line to stand on.
    if (store_.Count() == 0) store_.AppendLine({});
}

}  // namespace zt
