// Answers the next modal dialog a real exec() shows, so tests of the Qt dialogs do not block.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tovu::test {

// While it lives, the event loop is watched for a modal widget; the first one found is given to
// act once it is the active window, so keys sent to the focus reach it. A modal that act leaves
// open is rejected after a while and reported, and one that never came is reported when this
// goes, so a test can neither hang nor pass without being answered.
class TModalAnswer {
public:
    explicit TModalAnswer(std::function<void(QWidget& modal)> act);
    ~TModalAnswer();
    TModalAnswer(const TModalAnswer&) = delete;
    TModalAnswer& operator=(const TModalAnswer&) = delete;

    [[nodiscard]] bool Answered() const noexcept { return answered_; }

private:
    void poll();

    std::function<void(QWidget&)> act_;
    QTimer timer_;
    QPointer<QWidget> shownModal_;
    QPointer<QWidget> answeredModal_;
    // Since the modal was first seen, then since it was answered.
    QElapsedTimer since_;
    bool answered_ = false;
};

// The button of a message box whose text is text is clicked.
void ClickButton(QWidget& box, const QString& text);

}  // namespace tovu::test
