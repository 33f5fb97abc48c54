// Speed of the colouring pass on a long page: 200,000 lines (about 10 MB) of HTML with tags that
// span lines, text, numbers and Cyrillic words. Targets: the first full pass at most 60 ms; after
// typing a character or pressing Enter in the middle, the next pass at most 50 microseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "ztSyntaxMemo.h"

namespace {

constexpr int kLines = 200000;

// Deterministic; each kind of line comes with the rules the main window colours by.
std::vector<std::string> MakePage() {
    const std::vector<std::string> words = {"\xf1\xf2\xf0\xe0\xed\xe8\xf6\xe0",
                                            "\xf2\xe5\xea\xf1\xf2",
                                            "\xec\xe8\xf0",
                                            "\xe0\xe1\xe7\xe0\xf6",
                                            "page",
                                            "text",
                                            "and",
                                            "the",
                                            "learner",
                                            "\xf3\xf0\xee\xea",
                                            "\xf8\xea\xee\xeb\xe0",
                                            "3.14",
                                            "100%",
                                            "2024",
                                            "1.2.3",
                                            "12px",
                                            "x",
                                            "h1",
                                            "\xe8",
                                            "\xe2"};
    std::mt19937 rng(20240301);
    auto sentence = [&](int n) {
        std::string s;
        for (int k = 0; k < n; ++k) {
            if (k) s += ' ';
            s += words[rng() % words.size()];
        }
        return s;
    };
    std::vector<std::string> page = {"<!DOCTYPE html>", "<html>", "<head>", "<title>Page</title>", "</head>", "<body>"};
    page.reserve(kLines);
    while (static_cast<int>(page.size()) < kLines - 2) {
        switch (rng() % 8) {
            case 0:
                page.push_back("<a href=\"page" + std::to_string(rng() % 100) + ".html\"");
                page.push_back("   title=\"" + sentence(4) + "\">" + sentence(2) + "</a>");
                break;
            case 1:
                page.push_back("<img src=\"pic" + std::to_string(rng() % 50) +
                               ".png\" width=" + std::to_string(rng() % 640));
                page.push_back("     height=" + std::to_string(rng() % 480) + " alt=\"" + sentence(2) + "\">");
                break;
            case 2:
                page.push_back("  <td>" + std::to_string(rng() % 1000) + "." + std::to_string(rng() % 10) +
                               "</td><td>" + sentence(3) + "</td>");
                break;
            case 3: page.push_back("<h2 class=\"title\">" + sentence(6) + "</h2>"); break;
            default: page.push_back(sentence(14)); break;
        }
    }
    page.push_back("</body>");
    page.push_back("</html>");
    return page;
}

const std::vector<std::string>& Page() {
    static const std::vector<std::string> page = MakePage();
    return page;
}

// The main window's control.
void SetUp(zt::TztSyntaxMemo& m) {
    const int tag = m.Styles().Add(zt::clBlue, zt::clWhite, 0);
    m.AddBrackets(tag, {"<>"});
    m.SetLines(Page());
}

// A line of plain words near the middle that starts outside any tag.
int MiddleTextLine(const zt::TztSyntaxMemo& m) {
    for (int i = m.Lines().Count() / 2;; ++i) {
        const std::string& s = m.Lines()[i];
        if (s.find_first_of("<>") == std::string::npos && m.GetOpenBracket(i) < 0 && s.size() > 10) return i;
    }
}

// A column inside a word, so that a line cut there and joined again is the line it was.
int InsideWord(const std::string& s) {
    for (std::size_t k = 1; k < s.size(); ++k)
        if (s[k - 1] != ' ' && s[k] != ' ') return static_cast<int>(k);
    return 0;
}

template <typename Edit>
void TimedPasses(benchmark::State& state, Edit edit) {
    zt::TztSyntaxMemo m;
    SetUp(m);
    m.UpdateLineAttrs();
    const int line = MiddleTextLine(m);
    const int col = InsideWord(m.Lines()[line]);
    long scanned = 0;
    long passes = 0;
    for (auto _ : state) {
        edit(m, col, line, passes % 2 == 0);
        const auto t0 = std::chrono::steady_clock::now();
        scanned += m.UpdateLineAttrs();
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        ++passes;
    }
    state.counters["lines_scanned"] = benchmark::Counter(static_cast<double>(scanned) / static_cast<double>(passes));
}

void BM_FirstPass(benchmark::State& state) {
    zt::TztSyntaxMemo m;
    SetUp(m);
    for (auto _ : state) {
        m.SetLines(Page());
        const auto t0 = std::chrono::steady_clock::now();
        const int scanned = m.UpdateLineAttrs();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scanned);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    std::size_t bytes = 0;
    for (const std::string& s : Page()) bytes += s.size() + 2;
    state.counters["lines"] = static_cast<double>(Page().size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// A letter typed in the middle of a line of text, then taken away again.
void BM_TypeInMiddle(benchmark::State& state) {
    TimedPasses(state, [](zt::TztSyntaxMemo& m, int col, int line, bool type) {
        m.MoveCaret(col, line);
        if (type)
            m.InsertChar('x');
        else
            m.DeleteChar();
    });
}

// Enter in the middle of a line of text, then the two halves joined again.
void BM_EnterInMiddle(benchmark::State& state) {
    TimedPasses(state, [](zt::TztSyntaxMemo& m, int col, int line, bool enter) {
        if (enter) {
            m.MoveCaret(col, line);
            m.NewLine();
        } else {
            m.MoveCaret(0, line + 1);
            m.Backspace();
        }
    });
}

// A "<" that opens a tag the line does not close: the change runs down to the next ">".
void BM_OpenTagInMiddle(benchmark::State& state) {
    TimedPasses(state, [](zt::TztSyntaxMemo& m, int /*col*/, int line, bool open) {
        m.MoveCaret(0, line);
        if (open)
            m.InsertChar('<');
        else
            m.DeleteChar();
    });
}

}  // namespace

BENCHMARK(BM_FirstPass)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeInMiddle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterInMiddle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenTagInMiddle)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
