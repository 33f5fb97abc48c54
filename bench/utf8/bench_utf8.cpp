// Speed of the utf8 unit on a 10 MB page: mostly Russian text in HTML markup, as a learner's
// long page would be. Target: classifying, and converting each way, at most 30 ms each.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Cp1251Case.h"
#include "utf8.h"

namespace {

// A lower limit for the UTF-8 page: MakeRussianPage checks it only between blocks, so the page
// ends a little above it.
constexpr std::size_t kPageBytes = 10 * 1024 * 1024;

// A deterministic page of paragraphs, headings, lists and links; about two thirds of the bytes
// are Cyrillic (two bytes each in UTF-8), the rest markup, blanks and punctuation.
std::string MakeRussianPage(bool withForeignCharacters) {
    // Everything here has a place in Windows-1251, ё, №, the guillemets, dash and ellipsis
    // included, so a page made of these words alone converts without replacements.
    const std::vector<std::string> words = {
        "страница", "привет",  "мир",    "текст",   "абзац",      "заголовок", "ссылка",
        "картинка", "таблица", "строка", "столбец", "редактор",   "файл",      "сохранить",
        "открыть",  "шрифт",   "цвет",   "ёлка",    "объявление", "подъезд",   "электричество",
        "ученик",   "учитель", "урок",   "задание", "школа",      "Москва",    "Россия",
        "Пётр",     "Наталья", "html",   "CSS",     "и",          "в",         "на",
        "с",        "по",      "для",    "не",      "что",        "это",       "как",
        "«цитата»", "—",       "№ 5",    "2024",    "…"};
    // The emoji, the Chinese characters, é and ï have no Windows-1251 code; the euro sign does
    // have one, 0x88.
    const std::vector<std::string> foreign = {"😀", "中文", "café", "naïve", "€"};
    // The seed is fixed and the standard prescribes the output of mt19937, so the page is the same
    // on each run. The picks use % because the results of the standard distributions differ
    // between libraries.
    std::mt19937 rng(20240229);
    std::string page =
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
        "<title>Учебная страница</title>\r\n</head>\r\n<body>\r\n";
    auto sentence = [&](int n) {
        std::string s;
        for (int k = 0; k < n; ++k) {
            if (k) s += ' ';
            s += words[rng() % words.size()];
            // A foreign piece is glued to its word after about one word in a hundred. When the
            // flag is false the && skips the rng() call, so the two kinds of page draw different
            // words as well and are not the same text with additions.
            if (withForeignCharacters && rng() % 100 == 0) s += foreign[rng() % foreign.size()];
        }
        return s;
    };
    while (page.size() < kPageBytes) {
        switch (rng() % 4) {
            case 0: page += "<h2 class=\"title\">" + sentence(4) + "</h2>\r\n"; break;
            case 1:
                page += "<ul>\r\n";
                for (int k = 0; k < 3; ++k) page += "  <li>" + sentence(5) + "</li>\r\n";
                page += "</ul>\r\n";
                break;
            case 2: {
                // One call per statement: the order of rng() calls must not depend on the compiler.
                const std::string target = std::to_string(rng() % 100);
                const std::string label = sentence(2);
                const std::string rest = sentence(12);
                page += "<p><a href=\"page" + target + ".html\">" + label + "</a> " + rest + ".</p>\r\n";
                break;
            }
            default: page += "<p>" + sentence(25) + ".</p>\r\n"; break;
        }
    }
    page += "</body>\r\n</html>\r\n";
    return page;
}

// Built on the first call and then shared. The benchmarks take the reference before their timed
// loop, which keeps the building out of the figures.
const std::string& Utf8Page() {
    static const std::string page = MakeRussianPage(false);
    return page;
}

const std::string& CodePagePage() {
    // Cyrillic letters shrink from two bytes to one, so this page is clearly shorter than the
    // UTF-8 one, and its benchmarks report its own size.
    static const std::string page = utf8::Utf8ToCodePage(Utf8Page());
    return page;
}

// Call it after the timed loop, when iterations() holds the number of rounds done: 10 rounds over
// 10,485,760 bytes give 104,857,600 bytes processed and an MB counter of 10.
void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void BM_IsUtf8Text(benchmark::State& state) {
    const std::string& page = Utf8Page();
    for (auto _ : state) benchmark::DoNotOptimize(utf8::IsUtf8Text(page));
    SetBytes(state, page.size());
}

void BM_ClassifyUtf8_CodePageText(benchmark::State& state) {
    // A code-page file stops the walk at its first Russian letter: the cheap case.
    const std::string& page = CodePagePage();
    for (auto _ : state) benchmark::DoNotOptimize(utf8::ClassifyUtf8(page));
    SetBytes(state, page.size());
}

void BM_Utf8ToCodePage(benchmark::State& state) {
    const std::string& page = Utf8Page();
    for (auto _ : state) {
        std::size_t replaced = 0;
        // The result is made and freed inside the loop, so the time includes its allocation as
        // well as the conversion and the counting of replacements.
        std::string out = utf8::Utf8ToCodePage(page, utf8::Replacement::CharacterReference, &replaced);
        benchmark::DoNotOptimize(out.data());
    }
    SetBytes(state, page.size());
}

void BM_Utf8ToCodePage_OnePercentForeign(benchmark::State& state) {
    // Static because the library may call this function several times while it settles on an
    // iteration count, and again for repetitions; the page is made only once.
    static const std::string page = MakeRussianPage(true);
    // Declared outside the loop, unlike in BM_Utf8ToCodePage, because the counter below reads it
    // after the last round.
    std::size_t replaced = 0;
    for (auto _ : state) {
        std::string out = utf8::Utf8ToCodePage(page, utf8::Replacement::CharacterReference, &replaced);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["replaced"] = static_cast<double>(replaced);
    SetBytes(state, page.size());
}

void BM_CodePageToUtf8(benchmark::State& state) {
    const std::string& page = CodePagePage();
    for (auto _ : state) {
        std::string out = utf8::CodePageToUtf8(page);
        benchmark::DoNotOptimize(out.data());
    }
    SetBytes(state, page.size());
}

void BM_Utf8ToWide(benchmark::State& state) {
    const std::string& page = Utf8Page();
    for (auto _ : state) {
        std::u16string out = utf8::Utf8ToWide(page);
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts the UTF-8 bytes read, not the UTF-16 written.
    SetBytes(state, page.size());
}

void BM_WideToUtf8(benchmark::State& state) {
    static const std::u16string wide = utf8::Utf8ToWide(Utf8Page());
    for (auto _ : state) {
        std::string out = utf8::WideToUtf8(wide);
        benchmark::DoNotOptimize(out.data());
    }
    // Here the input is UTF-16, so markup letters count two bytes instead of one, and the rate
    // does not compare directly with that of BM_Utf8ToWide.
    SetBytes(state, wide.size() * sizeof(char16_t));
}

void BM_Cp1251ToLower(benchmark::State& state) {
    const std::string& page = CodePagePage();
    for (auto _ : state) {
        std::string out = utf8::Cp1251ToLower(page);
        benchmark::DoNotOptimize(out.data());
    }
    SetBytes(state, page.size());
}

BENCHMARK(BM_IsUtf8Text)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassifyUtf8_CodePageText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8ToCodePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8ToCodePage_OnePercentForeign)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodePageToUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8ToWide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WideToUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cp1251ToLower)->Unit(benchmark::kMillisecond);

}  // namespace

// The library's own main is enough here, as nothing in these benchmarks needs a QApplication.
BENCHMARK_MAIN();
