// The units a screen reader reads a document by: the character, the word and the line.
#include "ztTextUnits.h"

#include <algorithm>

#include "ztCharIndex.h"
#include "ztLineCells.h"
#include "ztTextDocument.h"
#include "ztTextUtil.h"

namespace zt {

namespace {

// Steps through the document's characters one at a time, each line's break a character of its
// own, and tells a word's characters from the others as the word motions do.
class TCharWalk {
public:
    explicit TCharWalk(const TztTextDocument& doc) noexcept : doc_(doc) {}

    [[nodiscard]] bool InWord(TCaretPos p) const {
        const TztLineCells cells = cellsOf(p.Line);
        // The line break is no word's.
        if (static_cast<std::size_t>(p.Col) >= cells.Text().size()) return false;
        return !BreaksWord(utf8::TWholeLine(cells.Text()), cells, p.Col, &IsWordDelimiter);
    }
    [[nodiscard]] TCaretPos Next(TCaretPos p) const {
        const TztLineCells cells = cellsOf(p.Line);
        const auto at = static_cast<std::size_t>(p.Col);
        if (at >= cells.Text().size()) return {0, p.Line + 1};
        return {static_cast<int>(cells.Next(at)), p.Line};
    }
    [[nodiscard]] TCaretPos Prev(TCaretPos p) const {
        if (p.Col == 0) return {static_cast<int>(doc_.Lines().Length(p.Line - 1)), p.Line - 1};
        return {static_cast<int>(cellsOf(p.Line).Prev(static_cast<std::size_t>(p.Col))), p.Line};
    }

private:
    [[nodiscard]] TztLineCells cellsOf(int line) const { return TztLineCells(doc_.Line(line), doc_.IsUtf8); }

    const TztTextDocument& doc_;
};

// The run of characters of one kind, word or not, that holds offset (inside the text).
TUnitSpan WordAt(const TztCharIndex& text, std::int64_t offset) {
    const TCharWalk walk(*text.Document());
    const TCaretPos at = text.PosOf(offset);
    const bool word = walk.InWord(at);
    TUnitSpan span{offset, offset + 1};
    for (TCaretPos p = at; span.Start > 0;) {
        const TCaretPos before = walk.Prev(p);
        if (walk.InWord(before) != word) break;
        p = before;
        --span.Start;
    }
    const std::int64_t count = text.Count();
    for (TCaretPos p = walk.Next(at); span.End < count && walk.InWord(p) == word; p = walk.Next(p)) ++span.End;
    return span;
}

TUnitSpan LineAt(const TztCharIndex& text, int line) {
    const std::int64_t start = text.LineStart(line);
    const bool last = line + 1 >= text.Document()->Count();
    return {start, start + text.LineChars(line) + (last ? 0 : 1)};
}

}  // namespace

TUnitSpan UnitAt(const TztCharIndex& text, std::int64_t offset, TTextUnit unit) {
    const std::int64_t count = text.Count();
    offset = std::max<std::int64_t>(offset, 0);
    switch (unit) {
        case TTextUnit::Char:
            if (offset >= count) return {count, count};
            return {offset, offset + 1};
        case TTextUnit::Word:
            if (count == 0) return {0, 0};
            return WordAt(text, std::min(offset, count - 1));
        case TTextUnit::Line: return LineAt(text, text.PosOf(offset).Line);
    }
    return {};
}

TUnitSpan UnitBefore(const TztCharIndex& text, std::int64_t offset, TTextUnit unit) {
    if (unit == TTextUnit::Char) {
        offset = std::min(offset, text.Count());
        return offset > 0 ? TUnitSpan{offset - 1, offset} : TUnitSpan{};
    }
    const TUnitSpan at = UnitAt(text, offset, unit);
    return at.Start > 0 ? UnitAt(text, at.Start - 1, unit) : TUnitSpan{};
}

TUnitSpan UnitAfter(const TztCharIndex& text, std::int64_t offset, TTextUnit unit) {
    const std::int64_t count = text.Count();
    if (unit == TTextUnit::Char) {
        offset = std::max<std::int64_t>(offset, 0);
        return offset + 1 < count ? TUnitSpan{offset + 1, offset + 2} : TUnitSpan{};
    }
    const TUnitSpan at = UnitAt(text, offset, unit);
    return at.End < count ? UnitAt(text, at.End, unit) : TUnitSpan{};
}

}  // namespace zt
