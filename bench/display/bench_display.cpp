// Speed of the editor's display. Targets: one full screen of 50 rows by 120 columns painted in at
// most 2 ms; a scroll by one line repaints only the uncovered row; a wheel notch in a
// 200,000-line text costs the control at most 1 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ztQtCanvas.h"
#include "ztQtFont.h"
#include "ztSyntaxMemo.h"

namespace {

// 50 whole rows of 120 columns inside the frame, the margin and the two bars.
constexpr int kWidth = 2 + 2 + 120 * 8 + 16 + 2;
constexpr int kHeight = 2 + 50 * 16 + 16 + 2;

// Measures with the real font, records what the control invalidates and moves.
class BenchHost : public zt::TztMemoHost {
public:
    long long invalidatedArea = 0;
    long long movedArea = 0;
    int ClientWidth() const override { return kWidth; }
    int ClientHeight() const override { return kHeight; }
    void InvalidateRect(const zt::TRect& r) override {
        invalidatedArea += static_cast<long long>(r.Width()) * r.Height();
        last = r;
    }
    void InvalidateAll() override { invalidatedArea += static_cast<long long>(kWidth) * kHeight; }
    void Update() override {}
    void ScrollRect(const zt::TRect& r, int, int) override {
        movedArea += static_cast<long long>(r.Width()) * r.Height();
    }
    std::optional<zt::TSize> TextExtent(const zt::TFont& font, std::string_view text) const override {
        return zt::qt::Face(font, font.Style).Extent(text);
    }
    void CreateCaret(int, int) override {}
    void DestroyCaret() override {}
    void SetCaretPos(int, int) override {}
    void ShowCaret() override {}
    void HideCaret() override {}
    bool Focused() const override { return true; }
    bool SetFocus() override { return true; }
    std::optional<std::string> ClipboardText() const override { return std::nullopt; }
    void SetClipboardText(const std::string&) override {}
    zt::TRect last;
};

// HTML as a learner writes it, every line at least 120 columns, tags coloured.
std::vector<std::string> Page(int lines) {
    std::mt19937 rng(7);
    const char* words[] = {"\xf2\xe5\xea\xf1\xf2",
                           "page",
                           "<b>bold</b>",
                           "12px",
                           "\xec\xe8\xf0",
                           "<a href=\"x.html\">",
                           "</a>",
                           "3.14",
                           "learner",
                           "<td>",
                           "</td>"};
    std::vector<std::string> page;
    page.reserve(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        std::string s = "  ";
        while (s.size() < 124) {
            s += words[rng() % std::size(words)];
            s += ' ';
        }
        page.push_back(std::move(s));
    }
    return page;
}

struct Editor {
    BenchHost host;
    zt::TztSyntaxMemo memo;
    QImage image{kWidth, kHeight, QImage::Format_RGB32};

    explicit Editor(int lines) {
        const int tag = memo.Styles().Add(zt::clBlue, zt::clWhite, 0);
        memo.AddBrackets(tag, {"<>"});
        memo.SetHost(&host);
        memo.SetLines(Page(lines));
        Paint({0, 0, kWidth, kHeight});  // measures the font and colours the text once
    }
    void Paint(const zt::TRect& area) {
        QPainter p(&image);
        p.setClipRect(QRect(area.Left, area.Top, area.Width(), area.Height()));
        zt::qt::TztQtCanvas canvas(p, area);
        memo.Paint(canvas);
    }
};

void BM_PaintFullScreen(benchmark::State& state) {
    Editor e(1000);
    for (auto _ : state) e.Paint({0, 0, kWidth, kHeight});
    // What one paint draws: whole rows and columns of the view, and the runs of equal style.
    int runs = 0;
    for (int line = 0; line < 50; ++line) {
        const std::string attrs = e.memo.GetLineAttrs(line).substr(0, 120);
        for (std::size_t i = 0; i < attrs.size(); ++i) runs += i == 0 || attrs[i] != attrs[i - 1];
    }
    state.counters["rows"] = e.memo.PageRows() + 1;
    state.counters["cols"] = e.memo.PageCols() + 1;
    state.counters["runs"] = runs;
}
BENCHMARK(BM_PaintFullScreen)->Unit(benchmark::kMicrosecond);

// One line down and back, each followed by the paint of what it invalidated.
void BM_ScrollOneLine(benchmark::State& state) {
    Editor e(1000);
    const zt::TRect tr = e.memo.TextRect();
    long long invalidated = 0;
    long long steps = 0;
    int dir = 1;
    for (auto _ : state) {
        e.host.invalidatedArea = 0;
        e.memo.ScrollBy(e.memo.VertScrollBar(), dir);
        invalidated += e.host.invalidatedArea;
        ++steps;
        const zt::TRect strip = dir > 0 ? zt::TRect{tr.Left, tr.Bottom - e.memo.LineHeight, tr.Right, tr.Bottom}
                                        : zt::TRect{tr.Left, tr.Top, tr.Right, tr.Top + e.memo.LineHeight};
        e.Paint(strip);
        dir = -dir;
    }
    // Invalidated pixels per scroll against one row of the text area: the row, the bar.
    state.counters["invalidated_px"] = static_cast<double>(invalidated) / static_cast<double>(steps);
    state.counters["row_px"] = static_cast<double>(tr.Width()) * e.memo.LineHeight;
    state.counters["bar_px"] = e.memo.VertScrollBar().Width * e.memo.VertScrollBar().Height;
    state.counters["text_area_px"] = static_cast<double>(tr.Width()) * tr.Height();
}
BENCHMARK(BM_ScrollOneLine)->Unit(benchmark::kMicrosecond);

// A notch down and a notch up in the middle of 200,000 lines: the control's own work, without
// painting.
void BM_WheelNotch(benchmark::State& state) {
    Editor e(200000);
    e.memo.ScrollBy(e.memo.VertScrollBar(), 100000);
    e.memo.MoveCaret(0, 100010);
    int delta = -120;
    long long moved = 0;
    for (auto _ : state) {
        const int before = e.memo.TopLine;
        e.memo.MouseWheel(delta);
        moved += std::abs(e.memo.TopLine - before);
        delta = -delta;
    }
    state.counters["lines"] = e.memo.Lines().Count();
    // Lines the view moved per notch: the desktop's wheel setting.
    state.counters["lines_per_notch"] =
        static_cast<double>(moved) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMicrosecond);

// The same notch followed by the paint of the rows and bar it uncovered.
void BM_WheelNotchAndPaint(benchmark::State& state) {
    Editor e(200000);
    e.memo.ScrollBy(e.memo.VertScrollBar(), 100000);
    e.memo.MoveCaret(0, 100010);
    const zt::TRect tr = e.memo.TextRect();
    const int strip = zt::TztCustomMemo::WheelLines() * e.memo.LineHeight;
    int delta = -120;
    for (auto _ : state) {
        e.memo.MouseWheel(delta);
        e.Paint(delta < 0 ? zt::TRect{tr.Left, tr.Bottom - strip, kWidth, tr.Bottom}
                          : zt::TRect{tr.Left, tr.Top, kWidth, tr.Top + strip});
        delta = -delta;
    }
}
BENCHMARK(BM_WheelNotchAndPaint)->Unit(benchmark::kMicrosecond);

// A UTF-8 document of one line of 1 MB in mixed scripts (Russian, Latin, CJK, emoji with
// modifiers and ZWJ, flags, accents): the caret to the line's end, a character typed there and the
// view painted, with colouring. Target: within 16 ms.
void BM_MixedLineEndKeyAndPaint(benchmark::State& state) {
    const char* words[] = {"привет",      "page", "<b>жирный</b>", "中文字", "😀", "👍🏽",
                           "👩‍💻", "🇷🇺",   "е\u0301",       "₽",    "→"};
    std::mt19937 rng(11);
    std::string line;
    while (line.size() < 1024 * 1024) {
        line += words[rng() % std::size(words)];
        line += ' ';
    }
    Editor e(1);
    e.memo.Document().IsUtf8 = true;
    e.memo.SetLines(std::vector<std::string>{line});
    e.Paint({0, 0, kWidth, kHeight});
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        e.memo.MoveCaret(0, 0);
        e.memo.LineEnd(zt::TShiftState::None);
        e.memo.TypeText("ж");
        e.Paint({0, 0, kWidth, kHeight});
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, s);
        state.SetIterationTime(s);
        state.PauseTiming();
        e.memo.Undo();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst * 1e3;
}
BENCHMARK(BM_MixedLineEndKeyAndPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    zt::TztCustomMemo::SetWheelLines(QApplication::wheelScrollLines());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
