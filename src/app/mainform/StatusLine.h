// The status line under the editor, with the modified mark, the caret position and the
// hint for the caret's line.
#pragma once

#include <QWidget>

class QLabel;

namespace tovu {

// A screen reader finds it as the window's status bar, named "Строка состояния", and reads the
// mark as the word "Изменён".
class TStatusLine final : public QWidget {
    Q_OBJECT
public:
    explicit TStatusLine(QWidget* parent = nullptr);

    // `isChangedLbl` and `strPosLbl`.
    [[nodiscard]] QLabel* ModifiedMark() const noexcept { return modifiedMark_; }
    [[nodiscard]] QLabel* CaretPosition() const noexcept { return caretPosition_; }
    // `hintLbl`: the page check's hint for the caret's line, empty when it has none.
    [[nodiscard]] QLabel* Hint() const noexcept { return hint_; }

    // "*" while the document is modified, "" otherwise.
    void ShowModifiedMark(const QString& mark);

private:
    QLabel* modifiedMark_;
    QLabel* caretPosition_;
    QLabel* hint_;
};

}  // namespace tovu
