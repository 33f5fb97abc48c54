// A page made to declare UTF-8: the encoding its <meta> names corrected, or a <meta charset>
// put in where the head begins.
#pragma once

#include <string>
#include <vector>

namespace authoring {

struct TDeclaredPage {
    // The page's lines, in UTF-8.
    std::vector<std::string> Lines;
    // Where the declaration's value or tag begins.
    int Line = 0;
    int Col = 0;
};

// lines, a page in UTF-8, declaring UTF-8: the charset of the first <meta> that names one (by
// charset="…" or by http-equiv's content="…; charset=…") becomes "utf-8"; without one,
// <meta charset="utf-8"> goes in after <head> (on a line of its own, indented as <head>, when
// <head> ends its line), or after <html>, or as the page's first line.
[[nodiscard]] TDeclaredPage DeclareUtf8(std::vector<std::string> lines);

}  // namespace authoring
