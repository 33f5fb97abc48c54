// Editor text as one string: lines split at CR LF, CR or LF, joined with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ztFileFormat.h"

namespace zt {

// The lines the editor's store makes of text: breaks at CR LF, a lone CR and a lone LF, a NUL
// ends the text, a break at the very end opens no further line. Never empty: no text is one
// empty line, as the editor always has a line to stand on.
[[nodiscard]] std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF, as the editor's Lines().Text() gives it.
[[nodiscard]] std::string JoinLines(const std::vector<std::string>& lines);

// The style a file's bytes are written back in: Lf when they hold at least one line break and
// every break is a lone LF, CrLf otherwise.
[[nodiscard]] TLineBreak LineBreakOf(std::string_view bytes) noexcept;

// Whether text ends with a line break (CR or LF); false for no text at all.
[[nodiscard]] bool EndsWithLineBreak(std::string_view text) noexcept;

// Editor text (lines each followed by CR LF) with its breaks in the given style; without the last
// line's break when finalBreak is false.
[[nodiscard]] std::string WithLineBreaks(std::string_view crlfText, TLineBreak style, bool finalBreak = true);

}  // namespace zt
