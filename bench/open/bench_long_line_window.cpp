// Keys in a 50 MB one-line page in the running window: the page (a short line, then the benchmark
// page's lines joined into one, Windows-1251, or utf8:1 the same page in UTF-8) opened and
// coloured, the caret in the middle of the long line, then one key, timed from its press to the end
// of the editor's paint (colouring included), 30 keys; median_ms and worst_ms beside it. Keys:
//   Type, Backspace, Delete, Paste (Ctrl+V of a few characters), Undo (Ctrl+Z of a character typed
//   before it, not timed), Enter (the line broken in two; undone after each, not timed), Join
//   (Backspace at the start of the second half of a line broken before it), Above ("<" typed at
//   the end of the line above, which changes the state the long line starts in; undone after
//   each), End, WordRight (Ctrl+Right), Up and Down (to the line above and back: the caret rules
//   pad that line with blanks up to the caret's column and trim it when the caret leaves).
//
//   bench_long_line_window
//
// Target: at most 1 ms a key in both encodings. Up and Down cost what padding the line above to
// the caret's column costs (some 25 million blanks here), not what the long line holds.
#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HtmlPage.h"
#include "OpenWindow.h"
#include "QtBenchMain.h"
#include "ztSyntaxMemo.h"

namespace {

using open_bench::Clock;
using open_bench::Seconds;
using open_bench::TPageFile;
using open_bench::TWindow;

constexpr std::size_t kBytes = 50u << 20;

enum class TKey { Type, Backspace, Delete, Paste, Undo, Enter, Join, Above, End, WordRight, Up, Down };

std::string OneLine(const std::string& page) {
    std::string text = "<p>Страница в одну строку:</p>\r\n";
    text.reserve(page.size() + 64);
    for (const char c : page)
        if (c != '\r' && c != '\n') text += c;
    return text + "\r\n";
}

const TPageFile& PageOf(bool utf8) {
    static const TPageFile cp1251("-line.html", OneLine(memo_bench::MakeHtmlPageOfSize(1'000'000, kBytes)));
    static const TPageFile unicode("-line-utf8.html", OneLine(memo_bench::MakeUtf8HtmlPageOfSize(1'000'000, kBytes)));
    return utf8 ? unicode : cp1251;
}

std::unique_ptr<TWindow> gWindow;

void Send(QWidget* view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(view, &release);
}

void BM_LongLineKeyInWindow(benchmark::State& state, TKey key) {
    const bool utf8 = state.range(0) != 0;
    if (!gWindow) gWindow = std::make_unique<TWindow>();
    TWindow& w = *gWindow;
    const TPageFile& file = PageOf(utf8);
    TWindow::Settle();
    w.watch.Arm();
    w.documents.OpenFile(file.Path());
    w.watch.WaitForPaint();
    zt::TztSyntaxMemo& editor = w.form.Editor();
    while (editor.AttrsPending()) QCoreApplication::processEvents();
    if (editor.Document().IsUtf8 != utf8) state.SkipWithError("the page opened in the other encoding");
    // The caret at a character's start in the middle of the long line, or at the end of the line
    // above it.
    std::size_t middle = editor.Lines().Length(1) / 2;
    while (middle > 0 && (static_cast<unsigned char>(editor.Lines().At(1, middle)) & 0xC0) == 0x80) --middle;
    const int line = key == TKey::Above ? 0 : 1;
    const int col = key == TKey::Above ? static_cast<int>(editor.Lines().Length(0)) : static_cast<int>(middle);
    editor.MoveCaret(col, line);
    editor.ResetSelection();
    QGuiApplication::clipboard()->setText(QStringLiteral("<b>жир</b>"));
    QWidget* view = w.form.EditorView();
    view->setFocus();
    w.watch.Arm();
    view->update();
    w.watch.WaitForPaint();
    const QString typed = utf8 ? QStringLiteral("ж") : QStringLiteral("x");
    // What stands before a timed key or takes it back after it: not timed, painted and coloured.
    auto untimed = [&](auto&& keys) {
        keys();
        TWindow::Settle();
        while (editor.AttrsPending()) QCoreApplication::processEvents();
    };
    auto undo = [&] { Send(view, Qt::Key_Z, Qt::ControlModifier); };
    const int lines = editor.Lines().Count();
    std::vector<double> times;
    for (auto _ : state) {
        if (key == TKey::Undo) untimed([&] { Send(view, Qt::Key_unknown, Qt::NoModifier, typed); });
        if (key == TKey::Join) untimed([&] { Send(view, Qt::Key_Return); });
        TWindow::Settle();
        w.watch.Arm();
        const auto t0 = Clock::now();
        switch (key) {
            case TKey::Type: Send(view, Qt::Key_unknown, Qt::NoModifier, typed); break;
            case TKey::Backspace:
            case TKey::Join: Send(view, Qt::Key_Backspace); break;
            case TKey::Delete: Send(view, Qt::Key_Delete); break;
            case TKey::Paste: Send(view, Qt::Key_V, Qt::ControlModifier); break;
            case TKey::Undo: undo(); break;
            case TKey::Enter: Send(view, Qt::Key_Return); break;
            case TKey::Above: Send(view, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("<")); break;
            case TKey::End: Send(view, Qt::Key_End); break;
            case TKey::WordRight: Send(view, Qt::Key_Right, Qt::ControlModifier); break;
            case TKey::Up: Send(view, Qt::Key_Up); break;
            case TKey::Down: Send(view, Qt::Key_Down); break;
        }
        w.watch.WaitForPaint();
        const double s = Seconds(t0, *w.watch.Painted());
        times.push_back(s);
        state.SetIterationTime(s);
        if (key == TKey::Enter && editor.Lines().Count() != lines + 1) state.SkipWithError("Enter broke no line");
        if (key == TKey::Join && editor.Lines().Count() != lines) state.SkipWithError("Backspace joined no lines");
        if (key == TKey::Enter || key == TKey::Above || key == TKey::Join) untimed(undo);
        if (key == TKey::Join) untimed(undo);
        if (key == TKey::End || key == TKey::WordRight) untimed([&] { editor.MoveCaret(col, line); });
        if (key == TKey::Up) untimed([&] { Send(view, Qt::Key_Down); });
        if (key == TKey::Down) untimed([&] { Send(view, Qt::Key_Up); });
    }
    if (editor.AttrsPending()) state.SkipWithError("the line was left uncoloured after the key");
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["worst_ms"] = times.back() * 1e3;
    w.dialogs.DiscardChanges = true;
    w.documents.CloseBtnClick();
    w.dialogs.DiscardChanges = false;
    TWindow::Settle();
}

#define TOVU_LONG_LINE_KEY(Key)                               \
    BENCHMARK_CAPTURE(BM_LongLineKeyInWindow, Key, TKey::Key) \
        ->ArgName("utf8")                                     \
        ->Arg(0)                                              \
        ->Arg(1)                                              \
        ->UseManualTime()                                     \
        ->Unit(benchmark::kMillisecond)                       \
        ->Iterations(30)

TOVU_LONG_LINE_KEY(Type);
TOVU_LONG_LINE_KEY(Backspace);
TOVU_LONG_LINE_KEY(Delete);
TOVU_LONG_LINE_KEY(Paste);
TOVU_LONG_LINE_KEY(Undo);
TOVU_LONG_LINE_KEY(Enter);
TOVU_LONG_LINE_KEY(Join);
TOVU_LONG_LINE_KEY(Above);
TOVU_LONG_LINE_KEY(End);
TOVU_LONG_LINE_KEY(WordRight);
TOVU_LONG_LINE_KEY(Up);
TOVU_LONG_LINE_KEY(Down);

}  // namespace

int main(int argc, char** argv) {
    return bench_window::RunQtBenchmarks(argc, argv, [] { gWindow.reset(); });
}
