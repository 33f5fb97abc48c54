// `THintForm`: a borderless yellow note that shows a help text and closes as soon as the pointer
// moves or the note is clicked.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QTimer>

#include <functional>

namespace tovu {

class THintForm final : public QDialog {
public:
    explicit THintForm(QWidget* parent = nullptr);

    // The text shown is the note's caption; the caller sets it, the position and the width, then
    // shows the note modally.
    // A screen reader reads the text as the note's name.
    void SetCaption(const QString& text);
    [[nodiscard]] QString Caption() const { return windowTitle(); }

    // Checks the pointer every 500 ms while the note is up.
    QTimer Timer1;
    // Where the pointer is on the screen: QCursor::pos, unless replaced (tests do).
    std::function<QPoint()> PointerPos;

    // The pointer moved by more than 2 pixels either way since the note was shown: it closes.
    void Timer1Timer();

    // The note's height for a width: the text's word-wrapped height inside 5-pixel margins, plus 10.
    [[nodiscard]] int HeightFor(int width) const;

protected:
    // FormShow: the pointer's position noted, the timer started, the height fitted to the text.
    void showEvent(QShowEvent* event) override;
    // FormClose: the timer stopped.
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // FormClick: a click closes the note.
    void mousePressEvent(QMouseEvent* event) override;
    // A key closes it too, so that a note opened from the keyboard goes without the mouse.
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QString ShownText() const;

    QPoint shownAt_;
};

}  // namespace tovu
