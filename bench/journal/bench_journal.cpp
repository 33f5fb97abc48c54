// What the journal of a document's unsaved edits costs, on a 200,000-line page (about 10 MB) read
// from a file, with its journal hearing its document as in the window.
//
//   bench_journal --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// On the editor's thread, each beside the same edit of a document without a journal (journal:0):
// a key pressed at line 100000 (BM_Keystroke), and 100,000 lines deleted (BM_Delete100kLines);
// record_B is what each adds to the journal's file. BM_FirstEdit is the first key after the page
// was saved, which starts a journal whose base the journal's thread reads from the file. While it
// does (BM_KeystrokeWhileTheBaseIsWritten), keys are pressed: worst_us is the slowest. On the
// journal's thread, BM_WriteKeystrokes times a batch of 100 keys from handing over to having them
// on disk (write and fdatasync), per key.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "HtmlPage.h"
#include "ztCustomMemo.h"
#include "ztDocumentFile.h"
#include "ztDocumentJournal.h"
#include "ztFileStamp.h"
#include "ztJournalFormat.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kLines = 200'000;
constexpr int kEditLine = 100'000;
constexpr int kEditCol = 10;
constexpr int kDeleteFirst = 50'000;
constexpr int kDeleteLines = 100'000;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The page on disk and the state folder, in a folder of the run's own.
struct TFolder {
    TFolder() {
        char name[] = "/tmp/tovu-bench-journal-XXXXXX";
        Path = ::mkdtemp(name) ? name : "/tmp";
        fs::create_directory(Path + "/state");
        Page = Path + "/page.html";
        PageLf = Path + "/page-lf.html";
        std::string text = memo_bench::MakeHtmlPage(kLines);
        std::ofstream(Page, std::ios::binary) << text;
        std::erase(text, '\r');
        std::ofstream(PageLf, std::ios::binary) << text;
    }
    ~TFolder() {
        std::error_code error;
        fs::remove_all(Path, error);
    }
    std::string Path;
    std::string Page;
    // The same page with LF line breaks.
    std::string PageLf;
};

TFolder& Folder() {
    static TFolder folder;
    return folder;
}

// The page's file, as the window's documents tell their journals.
class TPageOwner final : public zt::TztJournalOwner {
public:
    explicit TPageOwner(std::string path) : path_(std::move(path)) {}
    zt::TJournalDocument JournalIdentity(const zt::TztTextDocument& document) override {
        zt::TJournalDocument d;
        d.Path = path_;
        d.Caption = "page.html";
        d.Stamp = zt::StampOf(d.Path);
        d.Format = zt::PackFileFormat({}, document.IsUtf8);
        return d;
    }

private:
    std::string path_;
};

// The page read from its file into a headless editor, with or without a journal.
struct TPage {
    explicit TPage(bool journaled, const std::string& path = Folder().Page) : owner(path) {
        zt::TDocumentText file;
        zt::ReadDocumentFile(path, file);
        memo.AssignText(std::move(file.Text));
        memo.ClearUndo();
        if (journaled) {
            journals = std::make_unique<zt::TztDocumentJournals>(Folder().Path + "/state", owner);
            journals->Watch(memo.Document());
        }
    }
    // Bytes the journal's file has on disk, once everything handed over is written.
    [[nodiscard]] double JournalBytes() {
        if (!journals) return 0;
        journals->Flush();
        const std::string path = journals->JournalOf(memo.Document());
        std::error_code error;
        return path.empty() ? 0 : static_cast<double>(fs::file_size(path, error));
    }
    // The caret at line 100000, column 10, nothing selected.
    void PlaceCaret() {
        memo.MoveCaret(kEditCol, kEditLine);
        memo.ResetSelection();
    }
    void Key() {
        PlaceCaret();
        memo.InsertChar('x');
    }

    TPageOwner owner;
    zt::TztCustomMemo memo;
    std::unique_ptr<zt::TztDocumentJournals> journals;
};

// lf: the page with LF line breaks.
TPage& PageOf(const benchmark::State& state, bool lf = false) {
    static TPage plain(false);
    static TPage journaled(true);
    static std::unique_ptr<TPage> plainLf;
    static std::unique_ptr<TPage> journaledLf;
    std::unique_ptr<TPage>& withLf = state.range(0) != 0 ? journaledLf : plainLf;
    if (lf && !withLf) withLf = std::make_unique<TPage>(state.range(0) != 0, Folder().PageLf);
    TPage& page = lf ? *withLf : state.range(0) != 0 ? journaled : plain;
    // The journal is running: its first edit is behind it.
    if (page.journals && page.journals->JournalOf(page.memo.Document()).empty()) {
        page.Key();
        page.memo.Undo();
        page.journals->Flush();
    }
    return page;
}

// What one edit adds to the journal's file, after prepare (moving the caret, selecting).
template <typename Prepare, typename Edit>
double RecordBytes(TPage& page, Prepare prepare, Edit edit) {
    prepare();
    const double before = page.JournalBytes();
    edit();
    const double bytes = page.JournalBytes() - before;
    page.memo.Undo();
    return bytes;
}

// Every so many iterations, untimed, the journal's thread is let write what was handed over, as
// it does twice a second while someone types: the benchmark types faster than anyone.
void LetTheJournalWrite(TPage& page, benchmark::IterationCount i) {
    if (page.journals && i % 1000 == 0) page.journals->Flush();
}

void SelectLines(zt::TztCustomMemo& memo) {
    memo.MoveCaret(0, kDeleteFirst);
    memo.ResetSelection();
    memo.SetCaretLine(kDeleteFirst + kDeleteLines);
    memo.SetCaretCol(0);
    memo.ExtendSelection();
}

void BM_Keystroke(benchmark::State& state) {
    TPage& page = PageOf(state);
    const double bytes = RecordBytes(
        page, [&] { page.PlaceCaret(); }, [&] { page.memo.InsertChar('x'); });
    double worst = 0;
    double overOneMs = 0;
    benchmark::IterationCount i = 0;
    for (auto _ : state) {
        LetTheJournalWrite(page, ++i);
        page.PlaceCaret();
        const auto t0 = Clock::now();
        page.memo.InsertChar('x');
        const auto t1 = Clock::now();
        page.memo.Undo();
        worst = std::max(worst, Seconds(t0, t1));
        if (Seconds(t0, t1) > 1e-3) ++overOneMs;
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["worst_us"] = worst * 1e6;
    state.counters["over_1ms"] = overOneMs;
    state.counters["record_B"] = bytes;
}
BENCHMARK(BM_Keystroke)->ArgName("journal")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Delete100kLines(benchmark::State& state) {
    TPage& page = PageOf(state);
    const double bytes = RecordBytes(
        page, [&] { SelectLines(page.memo); }, [&] { page.memo.DeleteSelection(true); });
    benchmark::IterationCount i = 0;
    for (auto _ : state) {
        LetTheJournalWrite(page, ++i);
        SelectLines(page.memo);
        const auto t0 = Clock::now();
        page.memo.DeleteSelection(true);
        const auto t1 = Clock::now();
        if (page.memo.Lines().Count() != kLines - kDeleteLines) state.SkipWithError("wrong number of lines left");
        page.memo.Undo();
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["record_B"] = bytes;
}
BENCHMARK(BM_Delete100kLines)->ArgName("journal")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The 100,000 lines put back: the journal is handed their text (about 5 MB), which it has no copy
// of; on the page as read (lf:0) it holds them where they lie in the file's text, one piece, and on
// the same page with LF line breaks (lf:1) a piece a line.
void BM_UndoDelete100kLines(benchmark::State& state) {
    TPage& page = PageOf(state, state.range(1) != 0);
    double bytes = 0;
    for (auto _ : state) {
        SelectLines(page.memo);
        page.memo.DeleteSelection(true);
        const double before = page.JournalBytes();
        const auto t0 = Clock::now();
        page.memo.Undo();
        const auto t1 = Clock::now();
        bytes = page.JournalBytes() - before;
        if (page.memo.Lines().Count() != kLines) state.SkipWithError("the lines did not come back");
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["record_B"] = bytes;
}
BENCHMARK(BM_UndoDelete100kLines)
    ->ArgNames({"journal", "lf"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The document saved (its journal gone), then the first key: the journal starts.
void BM_FirstEdit(benchmark::State& state) {
    TPage& page = PageOf(state);
    for (auto _ : state) {
        page.journals->Clean(page.memo.Document());
        page.PlaceCaret();
        const auto t0 = Clock::now();
        page.memo.InsertChar('x');
        const auto t1 = Clock::now();
        page.memo.Undo();
        page.journals->Flush();
        state.SetIterationTime(Seconds(t0, t1));
    }
}
BENCHMARK(BM_FirstEdit)->Arg(1)->Iterations(30)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Keys pressed right after the first, while the journal's thread reads the page's file and
// writes it as the journal's base.
void BM_KeystrokeWhileTheBaseIsWritten(benchmark::State& state) {
    TPage& page = PageOf(state);
    double worst = 0;
    for (auto _ : state) {
        page.journals->Clean(page.memo.Document());
        page.Key();
        double slowest = 0;
        for (int i = 0; i < 100; ++i) {
            const auto t0 = Clock::now();
            page.memo.InsertChar('y');
            slowest = std::max(slowest, Seconds(t0, Clock::now()));
        }
        state.SetIterationTime(slowest);
        worst = std::max(worst, slowest);
        page.journals->Flush();
        for (int i = 0; i < 101; ++i) page.memo.Undo();
    }
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(BM_KeystrokeWhileTheBaseIsWritten)->Arg(1)->Iterations(30)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 100 keys handed over, then timed until they are on disk.
void BM_WriteKeystrokes(benchmark::State& state) {
    TPage& page = PageOf(state);
    for (auto _ : state) {
        page.PlaceCaret();
        for (int i = 0; i < 100; ++i) page.memo.InsertChar('z');
        const auto t0 = Clock::now();
        page.journals->Flush();
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1) / 100);
        for (int i = 0; i < 100; ++i) page.memo.Undo();
        page.journals->Flush();
    }
}
BENCHMARK(BM_WriteKeystrokes)->Arg(1)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
