// A learner's long HTML page, made deterministically for the editor benchmarks.
#pragma once

#include <string>

namespace memo_bench {

// Exactly `lines` lines, each ended by CR LF: a head with a style sheet, then nested sections,
// paragraphs (mostly Russian, in Windows-1251 bytes), lists, tables, forms and scripts, indented
// by two blanks a level; now and then a paragraph or a drawing path on one very long line.
// No line ends in blanks. About 52 bytes a line on average.
[[nodiscard]] std::string MakeHtmlPage(int lines);

// Exactly `lines` lines of about `bytes` bytes in all: the lines of MakeHtmlPage joined by a blank,
// one after another, as long as a line stays within its share of the bytes.
[[nodiscard]] std::string MakeHtmlPageOfSize(int lines, std::size_t bytes);

// The same page in UTF-8, of about `bytes` bytes in `lines` lines: its Russian text is two bytes
// a letter, and one line in fifty carries an emoji, a price in roubles and an arrow after its first
// tag ("😀 100 ₽ →"), as a learner's page written in UTF-8 would.
[[nodiscard]] std::string MakeUtf8HtmlPageOfSize(int lines, std::size_t bytes);

}  // namespace memo_bench
