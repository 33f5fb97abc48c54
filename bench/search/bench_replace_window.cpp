// Replace all in the program's window on a 200,000-line page holding 10,000 occurrences: from
// the click on "Заменить все" to the end of the editor's next paint, with every event the window
// answers on the way (the modified mark, the status line, the Cut and Copy commands, the undo
// commands) and the editor in its widget.
//
//   bench_replace_window --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Each round loads the page untimed, selects its first occurrence with a find next, and presses
// replace all; the question at the end of the text is answered Yes, the count box OK.
// BM_UndoReplaceAllUntilPainted times the one Undo that takes it all back.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "DialogHost.h"
#include "FormDocuments.h"
#include "FormSearch.h"
#include "MainForm.h"
#include "MemoryRegistry.h"
#include "PaintWatch.h"
#include "QtBenchMain.h"
#include "ReplacePage.h"
#include "StrictDialogs.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"
#include "ztUndoList.h"

namespace {

using namespace search_bench;
using bench_window::Clock;
using bench_window::TPaintWatch;

// Yes to the question, OK to the count, which it keeps; any other box is a mistake here.
class TAnsweringDialogs final : public bench_window::TStrictDialogs {
public:
    QString Count;

    tovu::TMsgDlgBtn MessageDlgEx(QWidget*, const QString& m, tovu::TMsgDlgType type, tovu::TMsgDlgButtons) override {
        if (type == tovu::TMsgDlgType::Confirmation) return tovu::mbYes;
        if (type != tovu::TMsgDlgType::Information) Unexpected(m.toUtf8().constData());
        Count = m;
        return tovu::mbOK;
    }
};

struct TWindow {
    TAnsweringDialogs dialogs;
    tovu::TMainForm form{dialogs};
    tovu::TFormDocuments documents{form.Parts(), dialogs, dialogs,
                                   [] { return std::make_unique<settings::TMemoryRegistry>(); }};
    tovu::TFormSearch search{form.Parts()};
    TPaintWatch watch{*form.EditorView()};

    TWindow() {
        documents.FormCreate({}, "/");
        form.showMaximized();
        if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not shown\n");
        search.ReplaceMIClick();
        search.ReplaceDialog1()->findChild<QLineEdit*>(QStringLiteral("FindEdit"))->setText(QString::fromLatin1(kFind));
        search.ReplaceDialog1()
            ->findChild<QLineEdit*>(QStringLiteral("ReplaceEdit"))
            ->setText(QString::fromLatin1(kReplace));
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    void Press(const char* button) { search.ReplaceDialog1()->findChild<QPushButton*>(QLatin1String(button))->click(); }
};

void BM_ReplaceAllUntilPainted(benchmark::State& state) {
    TWindow w;
    const std::vector<std::string> lines = PageLines();
    for (auto _ : state) {
        w.form.Editor().SetLines(lines);
        w.form.Editor().MoveCaret(0, 0);
        w.form.Editor().ResetSelection();
        w.Press("FindNextBtn");
        TWindow::Settle();
        w.watch.Arm();
        const Clock::time_point start = Clock::now();
        w.Press("ReplaceAllBtn");
        w.watch.WaitForPaint();
        state.SetIterationTime(std::chrono::duration<double>(*w.watch.Painted() - start).count());
        w.form.Editor().ClearUndo();
    }
    const QString expected = QStringLiteral("Поиск закончен выполнен. Выполнено замен: %1").arg(kOccurrences);
    if (w.dialogs.Count != expected)
        state.SkipWithError(("unexpected count: " + w.dialogs.Count.toStdString()).c_str());
    state.counters["replacements"] = kOccurrences;
}
BENCHMARK(BM_ReplaceAllUntilPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The one Undo of the window's command that takes the whole replace all back, to the end of the
// editor's next paint, with the events the window answers on the way.
void BM_UndoReplaceAllUntilPainted(benchmark::State& state) {
    TWindow w;
    const std::vector<std::string> lines = PageLines();
    w.form.Editor().SetLines(lines);
    w.form.Editor().MoveCaret(0, 0);
    w.form.Editor().ResetSelection();
    w.Press("FindNextBtn");
    w.Press("ReplaceAllBtn");
    TWindow::Settle();
    for (auto _ : state) {
        w.watch.Arm();
        const Clock::time_point start = Clock::now();
        w.form.UndoBtnClick();
        w.watch.WaitForPaint();
        state.SetIterationTime(std::chrono::duration<double>(*w.watch.Painted() - start).count());
        w.form.RedoBtnClick();
        TWindow::Settle();
    }
    if (w.form.Editor().UndoList().Count() != 1) state.SkipWithError("replace all is not one step");
    state.counters["replacements"] = kOccurrences;
}
BENCHMARK(BM_UndoReplaceAllUntilPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench_window::RunQtBenchmarks(argc, argv); }
