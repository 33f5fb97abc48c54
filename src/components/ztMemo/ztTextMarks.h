// Marks a view draws over its document's text, each on a stretch of one line: wavy underlines
// (what the page check found) and frames (the tag that belongs to the one at the caret). They
// follow the text's changes: a mark below a change moves with its line, one the change touches
// goes, as its text is no longer what it marked.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ztLineWatcher.h"

namespace zt {

enum class TMarkKind : std::uint8_t { Underline, Frame };

struct TTextMark {
    int Line = 0;
    // Bytes [From, To) of the line, as positions are.
    int From = 0;
    int To = 0;
    TMarkKind Kind = TMarkKind::Underline;
    // What the owner knows the mark by (the index of its hint).
    int Tag = 0;

    friend bool operator==(const TTextMark&, const TTextMark&) = default;
};

class TztTextMarks {
public:
    // Replaces the marks (any order).
    void Set(std::vector<TTextMark> marks);
    void Clear() noexcept { marks_.clear(); }
    [[nodiscard]] bool Empty() const noexcept { return marks_.empty(); }
    // Ordered by line.
    [[nodiscard]] const std::vector<TTextMark>& All() const noexcept { return marks_; }
    [[nodiscard]] std::span<const TTextMark> OnLine(int line) const noexcept;
    // The marks after a change of the text.
    void Follow(const TTextChange& change);

private:
    std::vector<TTextMark> marks_;
};

}  // namespace zt
