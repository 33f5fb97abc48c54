// Opening a long page in the running window: a 200,000-line, 10 MB HTML file, from the open
// command to the end of the editor's first paint of it, and the memory the open document holds.
// Targets: at most 300 ms; at most 4 times the file's size held after the open.
//
//   bench_open --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The window is the program's own (menus, tool bar, tabs, the editor in its widget), made once
// and shown; each round opens the file in place of the untitled page, as a start with the file on
// the command line does, and closes it again untimed. held_x is the heap in use after the paint
// above the heap in use before the open, as a multiple of the file's size (malloc's own count,
// so Qt's and the standard library's blocks both count). The stages below it time the same
// work piece by piece, headless, to show where the time goes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DialogHost.h"
#include "EditorSetup.h"
#include "FormDocuments.h"
#include "HtmlPage.h"
#include "MainForm.h"
#include "MemoryRegistry.h"
#include "utf8.h"
#include "ztDocumentFile.h"
#include "ztDocumentText.h"
#include "ztEditorDocument.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 200'000;

double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// The page in Windows-1251 with CR LF, and the same page in UTF-8 with LF.
const std::string& Page1251()
{
    static const std::string page = memo_bench::MakeHtmlPage(kLines);
    return page;
}

const std::string& PageUtf8()
{
    static const std::string page = [] {
        std::string lf;
        for (const char c : Page1251())
            if (c != '\r')
                lf += c;
        return utf8::CodePageToUtf8(lf);
    }();
    return page;
}

// A page on disk for the run, removed when the run ends.
class TPageFile {
public:
    TPageFile(const char* name, const std::string& bytes)
        : path_(std::filesystem::temp_directory_path() / ("tovu-bench-open-" + std::to_string(::getpid()) + name))
    {
        std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        size_ = bytes.size();
    }
    ~TPageFile()
    {
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
    [[nodiscard]] std::string Path() const { return path_.string(); }
    [[nodiscard]] std::size_t Size() const noexcept { return size_; }

private:
    std::filesystem::path path_;
    std::size_t size_ = 0;
};

const TPageFile& File1251()
{
    static const TPageFile file(".html", Page1251());
    return file;
}

const TPageFile& FileUtf8()
{
    static const TPageFile file("-utf8.html", PageUtf8());
    return file;
}

// Heap in use: the arena's blocks and the ones malloc maps by themselves.
std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Nothing is asked during the benchmark; a dialog or box would be a mistake in it.
class TNoDialogs final : public zt::TztFileDialogs, public zt::TztMessageBoxes, public tovu::TDialogHost {
public:
    bool ExecuteOpen(zt::TztFileDialog&) override { return unexpected("open dialog"); }
    bool ExecuteSave(zt::TztFileDialog&) override { return unexpected("save dialog"); }
    zt::TMsgAnswer AskYesNoCancel(const std::string& m) override
    {
        unexpected(m.c_str());
        return zt::TMsgAnswer::No;
    }
    zt::TMsgAnswer AskYesNo(const std::string& m) override { return AskYesNoCancel(m); }
    void ShowError(const std::string& m) override { unexpected(m.c_str()); }
    void ShowWarning(const std::string& m) override { unexpected(m.c_str()); }
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    int Execute(QDialog&) override
    {
        unexpected("dialog");
        return QDialog::Rejected;
    }
    tovu::TMsgDlgBtn MessageDlgEx(QWidget*, const QString& m, tovu::TMsgDlgType, tovu::TMsgDlgButtons) override
    {
        unexpected(m.toUtf8().constData());
        return tovu::mbCancel;
    }

private:
    static bool unexpected(const char* what)
    {
        std::fprintf(stderr, "unexpected: %s\n", what);
        return false;
    }
};

// Notes the moment the editor's next paint is over.
class TPaintWatch final : public QObject {
public:
    explicit TPaintWatch(QWidget& view) : view_(view) { view.installEventFilter(this); }
    void Arm() { painted_.reset(); }
    [[nodiscard]] const std::optional<Clock::time_point>& Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &view_ && event->type() == QEvent::Paint && !painted_ && !waiting_) {
            waiting_ = true;
            // Queued: it runs once the paint that starts here has been handled.
            QTimer::singleShot(0, this, [this] {
                painted_ = Clock::now();
                waiting_ = false;
            });
        }
        return false;
    }

private:
    QWidget& view_;
    std::optional<Clock::time_point> painted_;
    bool waiting_ = false;
};

// The program's window with its documents, made once.
struct TWindow {
    TNoDialogs dialogs;
    tovu::TMainForm form{dialogs};
    tovu::TFormDocuments documents{form, dialogs, dialogs,
                                   [] { return std::make_unique<settings::TMemoryRegistry>(); }};
    TPaintWatch watch{*form.EditorView()};

    TWindow()
    {
        documents.FormCreate({}, "/");
        form.showMaximized();
        if (!QTest::qWaitForWindowExposed(&form))
            std::fprintf(stderr, "the window was not shown\n");
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

// Made on first use, gone before the application object.
std::unique_ptr<TWindow> gWindow;

TWindow& Window()
{
    if (!gWindow)
        gWindow = std::make_unique<TWindow>();
    return *gWindow;
}

void OpenUntilPainted(benchmark::State& state, const TPageFile& file)
{
    TWindow& w = Window();
    double held = 0;
    for (auto _ : state) {
        TWindow::Settle();
        const std::size_t before = HeapInUse();
        w.watch.Arm();
        const Clock::time_point start = Clock::now();
        if (!w.documents.OpenFile(file.Path())) {
            state.SkipWithError("the file did not open");
            return;
        }
        while (!w.watch.Painted())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(Seconds(start, *w.watch.Painted()));
        held = static_cast<double>(HeapInUse() - before) / static_cast<double>(file.Size());
        w.documents.CloseBtnClick();
    }
    state.counters["held_x"] = held;
    state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
}

void BM_OpenUntilPainted_1251(benchmark::State& state)
{
    OpenUntilPainted(state, File1251());
}
BENCHMARK(BM_OpenUntilPainted_1251)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenUntilPainted_Utf8Lf(benchmark::State& state)
{
    OpenUntilPainted(state, FileUtf8());
}
BENCHMARK(BM_OpenUntilPainted_Utf8Lf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A new page (Ctrl+N) while the long page is current, to the end of the editor's next paint.
void BM_NewPageAfterLongPage(benchmark::State& state)
{
    TWindow& w = Window();
    for (auto _ : state) {
        w.documents.OpenFile(File1251().Path());
        TWindow::Settle();
        w.watch.Arm();
        const Clock::time_point start = Clock::now();
        w.documents.NewPage(zt::TNewPageKind::Html);
        while (!w.watch.Painted())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(Seconds(start, *w.watch.Painted()));
        w.documents.CloseBtnClick();
        w.documents.CloseBtnClick();
    }
}
BENCHMARK(BM_NewPageAfterLongPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// --- the stages, headless

void BM_Stage_ReadDocumentFile(benchmark::State& state)
{
    const TPageFile& file = state.range(0) ? FileUtf8() : File1251();
    for (auto _ : state) {
        zt::TDocumentText text;
        benchmark::DoNotOptimize(zt::ReadDocumentFile(file.Path(), text));
    }
}
BENCHMARK(BM_Stage_ReadDocumentFile)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond);

void BM_Stage_SplitLines(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zt::SplitLines(Page1251()));
}
BENCHMARK(BM_Stage_SplitLines)->Unit(benchmark::kMillisecond);

void BM_Stage_JoinLines(benchmark::State& state)
{
    const std::vector<std::string> lines = zt::SplitLines(Page1251());
    for (auto _ : state)
        benchmark::DoNotOptimize(zt::JoinLines(lines));
}
BENCHMARK(BM_Stage_JoinLines)->Unit(benchmark::kMillisecond);

// On the UTF-8 page, which is walked to its end (a Windows-1251 page stops at its first letter).
void BM_Stage_IsUtf8Text(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(utf8::IsUtf8Text(PageUtf8()));
}
BENCHMARK(BM_Stage_IsUtf8Text)->Unit(benchmark::kMillisecond);

void BM_Stage_Utf8ToCodePage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(utf8::Utf8ToCodePage(PageUtf8(), utf8::Replacement::CharacterReference));
}
BENCHMARK(BM_Stage_Utf8ToCodePage)->Unit(benchmark::kMillisecond);

// The document put into a headless editor: lines split again, placed, a history made; the state
// handed back holds a copy of the text (state_x).
void BM_Stage_EditorDocumentLoad(benchmark::State& state)
{
    zt::TDocumentText text;
    zt::ReadDocumentFile(File1251().Path(), text);
    double held = 0;
    double stateText = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        auto document = std::make_unique<zt::TztEditorDocument>(*editor);
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        zt::DocumentState loaded = document->Load(text);
        state.PauseTiming();
        held = static_cast<double>(HeapInUse() - before) / static_cast<double>(File1251().Size());
        stateText = static_cast<double>(loaded.Text.capacity()) / static_cast<double>(File1251().Size());
        document.reset();
        editor->SetUndoList(editor->OwnUndoList());
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["held_x"] = held;
    state.counters["state_x"] = stateText;
}
BENCHMARK(BM_Stage_EditorDocumentLoad)->Unit(benchmark::kMillisecond);

// The fast bulk load, for comparison: cut into lines once, moved into the store.
void BM_Stage_SetLinesFromCutIntoLines(benchmark::State& state)
{
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        editor->SetLines(zt::TztMemoStrings::CutIntoLines(Page1251()));
        state.PauseTiming();
        held = static_cast<double>(HeapInUse() - before) / static_cast<double>(File1251().Size());
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["held_x"] = held;
}
BENCHMARK(BM_Stage_SetLinesFromCutIntoLines)->Unit(benchmark::kMillisecond);

// The colouring pass the first paint runs: every stale line scanned, its attribute string kept
// (attrs_x: what those strings and their line properties hold).
void BM_Stage_ColouringPass(benchmark::State& state)
{
    double held = 0;
    int scanned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        tovu::ConfigureEditor(*editor);
        editor->SetLines(zt::TztMemoStrings::CutIntoLines(Page1251()));
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        scanned = editor->UpdateLineAttrs();
        state.PauseTiming();
        held = static_cast<double>(HeapInUse() - before) / static_cast<double>(File1251().Size());
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["attrs_x"] = held;
    state.counters["lines_scanned"] = scanned;
}
BENCHMARK(BM_Stage_ColouringPass)->Unit(benchmark::kMillisecond);

// Emptying the editor for a new page after the long one, as ClearAll does it.
void BM_Stage_ClearAllAfterLongPage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        editor->SetLines(zt::TztMemoStrings::CutIntoLines(Page1251()));
        state.ResumeTiming();
        editor->ClearAll();
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Stage_ClearAllAfterLongPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gWindow.reset();
    return 0;
}
