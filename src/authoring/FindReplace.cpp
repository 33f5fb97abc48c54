// Find next, replace and replace all, as the find and replace dialogs run them over the editor.
#include "FindReplace.h"

#include "CaseFold.h"
#include "Cp1251Case.h"

namespace authoring {

namespace {

[[nodiscard]] bool IsOccurrence(const std::string& selected, const TSearch& search) {
    if (search.MatchCase) return selected == search.Text;
    if (search.Unicode) return utf8::Folded(selected) == utf8::Folded(search.Text);
    return utf8::Cp1251ToLower(selected) == utf8::Cp1251ToLower(search.Text);
}

[[nodiscard]] TSearchResult Searched(bool found) noexcept {
    return found ? TSearchResult::Found : TSearchResult::NotFound;
}

}  // namespace

TSearchResult FindNext(TSearchEditor& editor, const TSearch& search) {
    if (search.Text.empty()) return TSearchResult::NotFound;
    return Searched(editor.FindText(search.Text, search.Down, search.MatchCase));
}

TSearchResult Replace(TSearchEditor& editor, TReplaceBoxes& boxes, const TSearch& search,
                      const std::string& replaceText, bool all) {
    if (search.Text.empty()) return TSearchResult::NotFound;
    const auto findNext = [&] { return editor.FindText(search.Text, true, search.MatchCase); };
    const bool startedAtTop = editor.CaretAtStart();
    if (!IsOccurrence(editor.SelectedText(), search)) return Searched(findNext());
    editor.ReplaceSelection(replaceText);
    long long count = 1;
    if (!all) return Searched(findNext());

    for (int pass = 1;; ++pass) {
        // The caret stands after each replacement, where the next search starts, so a replace
        // text holding the find text is not found again in the same pass.
        while (findNext()) {
            editor.ReplaceSelection(replaceText);
            ++count;
        }
        if (startedAtTop) break;
        if (pass == 1 && !boxes.Confirm(std::string(kEndReachedQuestion))) break;
        editor.MoveToStart();
        // The second pass ends with the caret at the start of the text.
        if (pass == 2) break;
    }
    boxes.Inform(std::string(kReplaceCountMessage) + std::to_string(count));
    return TSearchResult::Counted;
}

}  // namespace authoring
