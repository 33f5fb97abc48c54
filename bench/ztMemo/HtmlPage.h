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

}  // namespace memo_bench
