// Answers the next modal dialog a real exec() shows.
#include "ModalAnswer.h"

#include "QtWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace tovu::test {

namespace {

constexpr int kPollMs = 10;

}  // namespace

TModalAnswer::TModalAnswer(std::function<void(QWidget& modal)> act) : act_(std::move(act)) {
    timer_.setInterval(kPollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

TModalAnswer::~TModalAnswer() {
    timer_.stop();
    if (!answered_) ADD_FAILURE() << "no modal dialog was shown";
}

void TModalAnswer::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!answered_) {
        if (!modal) return;
        // The platform activates a new window after it is shown; until the application has heard
        // of it, the focus and so the keys are still in the window behind.
        if (modal != shownModal_) {
            shownModal_ = modal;
            since_.start();
        }
        if (QApplication::activeWindow() != modal) {
            if (since_.elapsed() < kWindowWaitMs) return;
            ADD_FAILURE() << "the modal dialog " << modal->objectName().toStdString() << " never became active";
        }
        answered_ = true;
        answeredModal_ = modal;
        since_.start();
        act_(*modal);
        return;
    }
    if (!answeredModal_ || answeredModal_ != modal) {
        timer_.stop();
        return;
    }
    if (since_.elapsed() < kWindowWaitMs) return;
    ADD_FAILURE() << "the answered dialog stayed open";
    if (auto* dialog = qobject_cast<QDialog*>(answeredModal_.data())) dialog->reject();
    timer_.stop();
}

void ClickButton(QWidget& box, const QString& text) {
    for (QAbstractButton* b : box.findChildren<QAbstractButton*>())
        if (b->text() == text) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(&box)) dialog->reject();
}

}  // namespace tovu::test
