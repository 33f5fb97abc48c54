// A shown main window with scripted dialogs, and key and mouse input sent as the toolkit sends it.
#include "MainFormFixture.h"

#include "QtWait.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>

#include <ostream>

namespace tovu::testing {

// The widget is both the parent and the watched object, so a recorder made with new lives as long
// as the widget and needs no delete.
TKeyRecorder::TKeyRecorder(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

// The filter runs before the widget's own handler, and returning false passes the event on, so
// recording does not change what the key does.
bool TKeyRecorder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) Keys.push_back(static_cast<QKeyEvent*>(event)->key());
    return false;
}

// GoogleTest finds this by the namespace of TRun and uses it in failure messages, where a run then
// reads as GoBtnClick(Panel).
void PrintTo(const TRun& run, std::ostream* os) { *os << run.Handler << "(" << run.Sender << ")"; }

void MainFormTest::SetUp() {
    // The clipboard outlives a single test, and the Paste items take their start state from it, so
    // it is emptied before the window is made.
    QGuiApplication::clipboard()->clear();
    MakeForm();
}

void MainFormTest::TearDown() {
    // Both helpers were built on *form_, so they go first, while the window still exists.
    search_.reset();
    authoring_.reset();
    form_.reset();
    QGuiApplication::clipboard()->clear();
}

void MainFormTest::MakeForm() {
    search_.reset();
    authoring_.reset();
    form_.reset();
    form_ = std::make_unique<TMainForm>(dialogs_);
    authoring_ = std::make_unique<TFormAuthoring>(form_->Parts());
    search_ = std::make_unique<TFormSearch>(form_->Parts());
    form_->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get(), test::kWindowWaitMs));
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get(), test::kWindowWaitMs));
}

void MainFormTest::Record(std::initializer_list<authoring::THandlerName> handlers) {
    for (const authoring::THandlerName name : handlers) {
        form_->ConnectHandler(name, [this, name](QObject* sender) {
            Runs.push_back(
                {std::string(name.View()), sender != nullptr ? sender->objectName().toStdString() : std::string()});
        });
    }
}

void MainFormTest::Press(int key, Qt::KeyboardModifiers modifiers, const QString& text, quint32 nativeVirtualKey,
                         quint32 nativeScanCode) {
    SendKey(form_.get(), key, modifiers, text, nativeVirtualKey, nativeScanCode);
}

void SendKey(QWidget* fallback, int key, Qt::KeyboardModifiers modifiers, const QString& text, quint32 nativeVirtualKey,
             quint32 nativeScanCode) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = fallback;
    // Sent, not posted: a key press from outside the platform is offered as a shortcut override
    // first, exactly as one from the keyboard.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, nativeScanCode, nativeVirtualKey, 0, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, nativeScanCode, nativeVirtualKey, 0, text);
    QApplication::sendEvent(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : target, &release);
}

void TypeText(QWidget* fallback, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the first plane (an emoji) is one key with both of its UTF-16 units.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            SendKey(fallback, 0, Qt::NoModifier, text.mid(i, 2));
            ++i;
            continue;
        }
        if (c == u'\n') {
            SendKey(fallback, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            continue;
        }
        // A letter's key is its capital, as the platform reports it; other characters come with
        // the key of their own code.
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        SendKey(fallback, static_cast<int>(c.toUpper().unicode()), shift, QString(c));
    }
}

void SelectText(zt::TztCustomMemo& editor, zt::TCaretPos anchor, zt::TCaretPos caret) {
    editor.MoveCaret(anchor.Col, anchor.Line);
    // Dropping the old selection here fixes the anchor; ExtendSelection then stretches it to the
    // new caret, so the order of the steps matters.
    editor.ResetSelection();
    editor.SetCaretLine(caret.Line);
    editor.SetCaretCol(caret.Col);
    editor.ExtendSelection();
}

void MainFormTest::FocusEditor() {
    form_->EditorView()->setFocus();
    ASSERT_TRUE(form_->EditorHasFocus());
}

void MainFormTest::FocusTabs() {
    if (FindPart<QTabBar>(*form_, "Tabs")->count() == 0)
        FindPart<QTabBar>(*form_, "Tabs")->addTab(QStringLiteral("Страница1.html"));
    FindPart<QTabBar>(*form_, "Tabs")->setFocusPolicy(Qt::StrongFocus);
    FindPart<QTabBar>(*form_, "Tabs")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), FindPart<QTabBar>(*form_, "Tabs"));
}

}  // namespace tovu::testing
