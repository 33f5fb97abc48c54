// Find next, replace and replace all, as the find and replace dialogs run them over the editor.
#pragma once

#include <string>
#include <string_view>

namespace authoring {

// What searching and replacing ask of the editor. Texts are in the editor's code page.
class TSearchEditor {
public:
    virtual ~TSearchEditor() = default;
    // Searches from the caret, line by line, without wrapping, and selects the match: the caret
    // at its end searching down, at its start searching up. false leaves the caret where it was.
    virtual bool FindText(const std::string& text, bool down, bool matchCase) = 0;
    [[nodiscard]] virtual std::string SelectedText() const = 0;
    // The selection replaced by exactly text, the caret after it.
    virtual void ReplaceSelection(const std::string& text) = 0;
    [[nodiscard]] virtual bool CaretAtStart() const = 0;
    // The caret to line 0, column 0, the selection collapsed.
    virtual void MoveToStart() = 0;
};

// The two boxes replacing all may show; texts in UTF-8.
class TReplaceBoxes {
public:
    virtual ~TReplaceBoxes() = default;
    // A confirmation box with Yes and No: true for Yes.
    virtual bool Confirm(const std::string& message) = 0;
    // An information box with OK.
    virtual void Inform(const std::string& message) = 0;
};

inline constexpr std::string_view kEndReachedQuestion = "Достигнут конец документа. Продолжить поиск сначала?";
// Followed by the number of replacements.
inline constexpr std::string_view kReplaceCountMessage = "Поиск закончен выполнен. Выполнено замен: ";

struct TSearch {
    std::string Text;
    bool MatchCase = false;
    bool Down = true;
    // The text and the document are UTF-8: letter case is folded by Unicode's rules, not the
    // code page's.
    bool Unicode = false;
};

enum class TSearchResult {
    Found,
    NotFound,
    // Replace all ran and showed its count.
    Counted,
};

// Selects the next occurrence of the text.
TSearchResult FindNext(TSearchEditor& editor, const TSearch& search);

// The replace and replace-all buttons; replacing always searches down. A selection that is not
// an occurrence of the text (letter case folded unless it must match) is only searched past:
// the first press selects the first occurrence. An occurrence selected is replaced; then replace
// selects the next one, and replace all replaces every following one to the end of the text,
// asks once whether to go on from the top (unless it started there), goes through the text a
// second time at most, and shows the count, the first occurrence included. An empty text is
// never searched for, so nothing is inserted at the caret.
TSearchResult Replace(TSearchEditor& editor, TReplaceBoxes& boxes, const TSearch& search,
                      const std::string& replaceText, bool all);

}  // namespace authoring
