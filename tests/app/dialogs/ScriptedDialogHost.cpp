// A test double of the dialogs' host.
#include "ScriptedDialogHost.h"

#include "QtWait.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace tovu::test {

// Plays the user's part for dialogs and boxes from queues that the test fills beforehand and that
// are used up in order. Execute shows a dialog without a modal loop and runs the next step on it,
// while the box methods note each request and take the next answer. A request with nothing queued
// is a failure and gets a cancelling reply so that the test can go on; what is left over is
// reported by the destructor. ShowActive, Press and Type bring the test's own input to the focused
// control.
TScriptedDialogHost::~TScriptedDialogHost() {
    if (!acts_.empty()) ADD_FAILURE() << acts_.size() << " dialog steps were never reached";
    if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " box answers were never used";
    if (!choices_.empty()) ADD_FAILURE() << choices_.size() << " choices were never made";
}

TScriptedDialogHost& TScriptedDialogHost::Then(TAct act) {
    acts_.push_back(std::move(act));
    return *this;
}

TScriptedDialogHost& TScriptedDialogHost::Answer(TMsgDlgBtn answer) {
    answers_.push_back(answer);
    return *this;
}

TScriptedDialogHost& TScriptedDialogHost::Choose(int index) {
    choices_.push_back(index);
    return *this;
}

int TScriptedDialogHost::Execute(QDialog& dialog) {
    Shown.push_back(dialog.objectName());
    if (acts_.empty()) {
        ADD_FAILURE() << "no step for the dialog " << dialog.objectName().toStdString();
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, since a step may open another dialog, which then needs
    // the following one.
    const TAct act = std::move(acts_.front());
    acts_.pop_front();
    // A QPointer turns null if the step destroys that window.
    const QPointer<QWidget> before = QApplication::activeWindow();
    // A dialog may be shown more than once, and its last result must not pass for this one's.
    dialog.setResult(QDialog::Rejected);
    ShowActive(dialog);
    act(dialog);
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the dialog " << dialog.objectName().toStdString() << " stayed open";
        dialog.reject();
    }
    // As a modal dialog gives the activation back to the window it was opened from.
    if (before != nullptr && before->isVisible()) ShowActive(*before);
    return dialog.result();
}

TMsgDlgBtn TScriptedDialogHost::MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type,
                                             TMsgDlgButtons buttons) {
    Boxes.push_back({text, type, buttons, parent, {}});
    if (type == TMsgDlgType::Error) Errors.push_back(text);
    if (OnBox) OnBox(Boxes.back());
    // With no button but OK there is nothing to choose, so no answer is used up; Yes and No
    // together would take one.
    if ((buttons & kAllButtons & ~mbOK) == 0) return mbOK;
    if (answers_.empty()) {
        ADD_FAILURE() << "no answer for the box " << text.toStdString();
        return mbCancel;
    }
    const TMsgDlgBtn answer = answers_.front();
    answers_.pop_front();
    EXPECT_NE(buttons & answer, 0u) << "no such button in the box " << text.toStdString();
    return answer;
}

int TScriptedDialogHost::AskChoice(QWidget* parent, const QString& text, TMsgDlgType type, const QStringList& captions,
                                   int escape) {
    Boxes.push_back({text, type, 0, parent, captions});
    if (OnBox) OnBox(Boxes.back());
    if (choices_.empty()) {
        ADD_FAILURE() << "no choice for the box " << text.toStdString();
        return escape;
    }
    const int index = choices_.front();
    choices_.pop_front();
    EXPECT_LT(index, captions.size()) << "no such button in the box " << text.toStdString();
    return index;
}

std::optional<QFont> TScriptedDialogHost::ChooseFont(QWidget*, const QFont& initial) {
    ++FontAsked;
    FontOffered = initial;
    return FontAnswer;
}

std::optional<QColor> TScriptedDialogHost::ChooseColor(QWidget*, const QColor& initial) {
    ColorsOffered.push_back(initial);
    // The request has already been counted: with one answer given, the second call compares 2 with
    // 1 and fails.
    if (ColorsOffered.size() > ColorAnswers.size()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    return ColorAnswers[ColorsOffered.size() - 1];
}

void ShowActive(QWidget& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, kWindowWaitMs));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kWindowWaitMs)) << window.objectName().toStdString();
}

void Press(QWidget& fallback, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Chosen once, so that the release goes where the press went even if the press moved the
    // focus, as Tab does.
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &fallback;
    QTest::sendKeyEvent(QTest::Press, target, static_cast<Qt::Key>(key), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, static_cast<Qt::Key>(key), text, modifiers);
}

void Type(QWidget& fallback, const QString& text) {
    for (const QChar c : text) {
        const QString one(c);
        // "q" is sent as key Q with the text "q" and no modifier; "-" and Cyrillic letters get key
        // 0 and are known by their text alone.
        const int key = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : 0;
        Press(fallback, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, one);
    }
}

}  // namespace tovu::test
