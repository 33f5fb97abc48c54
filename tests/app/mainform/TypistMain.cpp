// The program as its entry runs it, with keys typed into its window from a script once the window
// is up: what the crash tests kill with SIGKILL, to see what the next start gives back.
//
// The script (the file TOVU_TYPIST_SCRIPT names) has one step a line: "text " and the characters to
// type, "enter", "ctrl+home", "ctrl+end", "menu " and the name of a menu item to choose. Once it has been typed, the
// current document's text goes to the file TOVU_TYPIST_TEXT names and "typed" to standard output; the program then runs
// on.
#include "AppStartup.h"
#include "MainForm.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

void send(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&target, &release);
}

void typeText(QWidget& target, const QString& text) {
    // One key press a character, a pair of surrogates together, as the keyboard sends them.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        const QChar c = text[i];
        const int key = n == 1 && c.unicode() < 128 ? static_cast<int>(c.toUpper().unicode()) : 0;
        send(target, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, one);
        i += n - 1;
    }
}

bool runScript(tovu::TMainForm& form, const char* scriptPath) {
    std::ifstream script(scriptPath ? scriptPath : "");
    if (!script) return false;
    QWidget& editor = *form.EditorView();
    std::string step;
    while (std::getline(script, step)) {
        if (step.rfind("text ", 0) == 0) {
            typeText(editor, QString::fromStdString(step.substr(5)));
        } else if (step == "enter") {
            send(editor, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        } else if (step == "ctrl+home") {
            send(editor, Qt::Key_Home, Qt::ControlModifier);
        } else if (step == "ctrl+end") {
            send(editor, Qt::Key_End, Qt::ControlModifier);
        } else if (step.rfind("menu ", 0) == 0) {
            QAction* item = form.Item(step.substr(5));
            if (!item || !item->isEnabled()) {
                std::fprintf(stderr, "typist: no menu item %s to choose\n", step.c_str() + 5);
                return false;
            }
            item->trigger();
        } else if (!step.empty()) {
            std::fprintf(stderr, "typist: unknown step %s\n", step.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    return tovu::RunProgram(argc, argv, [](tovu::TMainForm& form) {
        QTimer::singleShot(0, &form, [&form] {
            if (!runScript(form, std::getenv("TOVU_TYPIST_SCRIPT"))) QApplication::exit(3);
            std::ofstream out(std::getenv("TOVU_TYPIST_TEXT"), std::ios::binary);
            out << form.Editor().Document().Text();
            out.close();
            std::puts("typed");
            std::fflush(stdout);
        });
    });
}
