// The modeless find and replace dialogs: their fields and options, and buttons that report to
// the main window's handlers.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace tovu {

// What both dialogs have: the find text, match case, the whole-word option shown disabled, find
// next (the default button, so Enter finds) and Cancel (also Esc), which hides the dialog. The
// texts and options stay from one opening to the next.
class TSearchDialog : public QDialog {
public:
    [[nodiscard]] QString FindText() const;
    [[nodiscard]] bool MatchCase() const;
    // Shows the dialog, or brings it to the front when it is open, with the find text selected.
    void Execute();

    // Find next was pressed.
    std::function<void()> OnFind;

protected:
    TSearchDialog(const QString& title, QWidget* parent);
    // A button of the right-hand column, below those added before.
    QPushButton* AddButton(const QString& caption, const char* name);
    // A line edit with its label in the next row of the fields.
    QLineEdit* AddField(const QString& label, const char* name);
    // Buttons that need a find text follow whether there is one.
    void NeedsFindText(QPushButton* button);
    // Called once the subclass has added its parts: Cancel closes the column, the options follow.
    void Finish(QWidget* beside = nullptr);

private:
    QGridLayout* fields_ = nullptr;
    QVBoxLayout* buttons_ = nullptr;
    QVBoxLayout* options_ = nullptr;
    // In the order they were added.
    std::vector<QLineEdit*> editsAdded_;
    std::vector<QPushButton*> buttonsAdded_;
    QLineEdit* findEdit_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
};

// "Найти": the find text, match case and the direction, down at first.
class TFindDialog final : public TSearchDialog {
public:
    explicit TFindDialog(QWidget* parent);
    [[nodiscard]] bool SearchDown() const;

private:
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
};

// "Заменить": the find and replace texts and match case; it always searches down.
class TReplaceDialog final : public TSearchDialog {
public:
    explicit TReplaceDialog(QWidget* parent);
    [[nodiscard]] QString ReplaceText() const;
    // Whether the button pressed last was replace all, rather than replace.
    [[nodiscard]] bool ReplaceAll() const noexcept { return replaceAll_; }

    // Replace or replace all was pressed.
    std::function<void()> OnReplace;

private:
    QLineEdit* replaceEdit_ = nullptr;
    bool replaceAll_ = false;
};

}  // namespace tovu
