// The units a screen reader reads a document by, around an offset of its text (TztCharIndex):
// the character, the word and the line. Each is found from the lines around the offset; nothing
// reads further than the unit it gives.
//
// A word is a run of characters that the editor's word motions step over as one (Ctrl+Left and
// Ctrl+Right stop at its ends), and the run of other characters between two words is a unit too,
// line breaks included, as Qt's own text widgets count them. A line's unit holds its break.
#pragma once

#include <cstdint>

namespace zt {

class TztCharIndex;

enum class TTextUnit { Char, Word, Line };

// The offsets [Start, End) of a unit; both -1 when there is none.
struct TUnitSpan {
    std::int64_t Start = -1;
    std::int64_t End = -1;
    [[nodiscard]] bool Found() const noexcept { return Start >= 0; }
    friend bool operator==(const TUnitSpan&, const TUnitSpan&) = default;
};

// The unit that holds offset (an offset at the end of the text: the last one; an empty span at 0
// in an empty text), the one before it and the one after it.
[[nodiscard]] TUnitSpan UnitAt(const TztCharIndex& text, std::int64_t offset, TTextUnit unit);
[[nodiscard]] TUnitSpan UnitBefore(const TztCharIndex& text, std::int64_t offset, TTextUnit unit);
[[nodiscard]] TUnitSpan UnitAfter(const TztCharIndex& text, std::int64_t offset, TTextUnit unit);

}  // namespace zt
