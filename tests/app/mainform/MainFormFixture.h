// A shown main window with scripted dialogs, and key and mouse input sent as the toolkit sends it.
#pragma once

#include "FormAuthoring.h"
#include "FormSearch.h"
#include "MainForm.h"
#include "ScriptedDialogHost.h"
#include "ztCustomMemo.h"
#include "ztMemoWidget.h"

#include <QKeyEvent>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tovu::testing {

// A part of the window found as the user finds it, in the window's widgets: by its object name.
template <typename Widget>
[[nodiscard]] Widget* FindPart(const QWidget& window, const char* name) {
    Widget* part = window.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(part, nullptr) << "the window has no " << name;
    return part;
}

// Records the key presses that reach a widget's own handling.
class TKeyRecorder final : public QObject {
public:
    explicit TKeyRecorder(QWidget& widget);
    std::vector<int> Keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A key press and release at the focused control (fallback when none has the focus), as the
// platform delivers them.
void SendKey(QWidget* fallback, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {},
             quint32 nativeVirtualKey = 0, quint32 nativeScanCode = 0);
// Each character of text typed at the focused control as its key press; "\n" as Enter.
void TypeText(QWidget* fallback, const QString& text);
// The editor's selection from anchor to caret, as a drag from one to the other leaves it.
void SelectText(zt::TztCustomMemo& editor, zt::TCaretPos anchor, zt::TCaretPos caret);

// A command run through the handler table: the handler's name and the sender's object name.
struct TRun {
    std::string Handler;
    std::string Sender;
    friend bool operator==(const TRun&, const TRun&) = default;
};
void PrintTo(const TRun& run, std::ostream* os);

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes a new window (after the test changed what the window reads at creation).
    void MakeForm();
    // Replaces the named handlers with recorders that note each run in Runs.
    void Record(std::initializer_list<authoring::THandlerName> handlers);

    // A key press and release at the focused control, as the platform delivers it.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {},
               quint32 nativeVirtualKey = 0, quint32 nativeScanCode = 0);
    void FocusEditor();
    void FocusTabs();

    TMainForm& Form() { return *form_; }

    // The window's dialogs and boxes, answered from the test's script.
    test::TScriptedDialogHost dialogs_;
    std::unique_ptr<TMainForm> form_;
    // The authoring commands, connected as the program connects them.
    std::unique_ptr<TFormAuthoring> authoring_;
    // Find and replace, connected as the program connects them.
    std::unique_ptr<TFormSearch> search_;
    std::vector<TRun> Runs;
};

}  // namespace tovu::testing
