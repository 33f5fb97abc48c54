// Answers the next modal dialog a real exec() shows.
#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace tovu::test {

namespace {

constexpr int kPollMs = 10;
// How long a modal may stay open after it was answered.
constexpr int kCloseWaitMs = 2000;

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
        answered_ = true;
        answeredModal_ = modal;
        act_(*modal);
        return;
    }
    if (!answeredModal_ || answeredModal_ != modal) {
        timer_.stop();
        return;
    }
    waited_ += kPollMs;
    if (waited_ < kCloseWaitMs) return;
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
