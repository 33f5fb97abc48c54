// A text of one or more lines held as lines: what a deletion takes out of the line store and an
// insertion puts in, so that a block of lines moves between the store and the undo history as it is
// instead of being joined into one string and cut up again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ztLineText.h"
#include "ztTypes.h"

namespace zt {

// The shared blocks that slices point into; a holder keeps the bytes alive.
using TTextBlock = std::shared_ptr<const std::string>;

struct TLinesText {
    // At least one line once built; the pieces between CR LF breaks.
    std::vector<TLineText> Lines;
    // The blocks that slices among the lines lie in.
    std::vector<TTextBlock> Blocks;

    // text cut at every CR LF pair (a lone CR or LF stays a character of its line). A text of
    // at least minBlock bytes becomes a block the lines are slices of; a shorter one is copied.
    [[nodiscard]] static TLinesText FromCrLf(std::string text, std::size_t minBlock = 64 * 1024);
    // A single line, copied.
    [[nodiscard]] static TLinesText OneLine(std::string_view s);

    // A copy: slices stay slices of the same blocks, lines of their own are copied.
    [[nodiscard]] TLinesText Copy() const;
    // The text with CR LF between lines, and its length.
    [[nodiscard]] std::string CrLf() const;
    [[nodiscard]] std::size_t CrLfSize() const noexcept;
    // No characters and no line break.
    [[nodiscard]] bool Empty() const noexcept { return Lines.size() <= 1 && (Lines.empty() || Lines[0].empty()); }
    // tail joined on: its first line continues the last line here.
    void Append(TLinesText&& tail);

    // Where the text ends when it starts at start.
    [[nodiscard]] TCaretPos EndFrom(TCaretPos start) const noexcept {
        if (Lines.size() <= 1) return {start.Col + static_cast<int>(Lines.empty() ? 0 : Lines[0].size()), start.Line};
        return {static_cast<int>(Lines.back().size()), start.Line + static_cast<int>(Lines.size()) - 1};
    }
};

}  // namespace zt
