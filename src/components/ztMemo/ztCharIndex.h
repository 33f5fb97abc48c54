// A document's text as a screen reader counts it: one character after another, each line's
// characters followed by one for its line break (none after the last line). A character is what
// the caret steps over: a grapheme cluster in a UTF-8 document, a byte in a Windows-1251 one.
//
// Where each line starts is kept in running sums that every change of the text updates for the
// lines it changed, so that an offset is found from a position, and a position from an offset, in
// O(log lines) plus the walk along one line, whatever the size of the text.
#pragma once

#include <cstdint>
#include <string>

#include "ColumnIndex.h"
#include "ztLengthIndex.h"
#include "ztLineWatcher.h"
#include "ztTypes.h"

namespace zt {

class TztTextDocument;

class TztCharIndex final : private TztLineWatcher {
public:
    // Hears every change of document from now on; the sums are made when first asked for.
    explicit TztCharIndex(TztTextDocument& document);
    ~TztCharIndex();
    TztCharIndex(const TztCharIndex&) = delete;
    TztCharIndex& operator=(const TztCharIndex&) = delete;

    // The document, or none once it went; nothing else may be asked then.
    [[nodiscard]] const TztTextDocument* Document() const noexcept { return doc_; }

    // The characters of the whole text, the line breaks between lines included.
    [[nodiscard]] std::int64_t Count() const;
    [[nodiscard]] std::int64_t LineStart(int line) const;
    [[nodiscard]] int LineChars(int line) const;
    // The offset of a position: its column (a byte) counts the characters that start before it on
    // its line; a column past the line's end counts as the end. Lines outside the text are taken
    // as the nearest one.
    [[nodiscard]] std::int64_t OffsetOf(TCaretPos p) const;
    // The position of an offset (clamped into the text); a line break's offset is its line's end.
    [[nodiscard]] TCaretPos PosOf(std::int64_t offset) const;
    // The characters [from, to) in the document's bytes, with "\n" for each line break.
    [[nodiscard]] std::string Text(std::int64_t from, std::int64_t to) const;

private:
    void TextChanged(const TTextChange& change) override;
    void DocumentGone(const TztTextDocument& document) override;
    // The sums, made from every line when missing.
    const TLengthIndex& sums() const;
    [[nodiscard]] int lineLength(int line) const;
    // The characters before byte `at` of a line, and the byte where its character col starts.
    [[nodiscard]] int charsBefore(int line, std::size_t at) const;
    [[nodiscard]] std::size_t byteOfChar(int line, int col) const;
    // The column index of a long line of a UTF-8 document, made when first needed and kept for
    // one line at a time through the changes of it, so that a key or a query in a line of
    // megabytes walks a few kilobytes of it; none for other lines.
    [[nodiscard]] const utf8::TColumnIndex* longIndex(int line) const;
    void followLongLine(const TTextChange& change);

    TztTextDocument* doc_;
    mutable TLengthIndex sums_;
    mutable bool made_ = false;
    // The document's change count when the sums were made: they hold that change already, even
    // when they were made while it was being told.
    mutable std::uint64_t madeAt_ = 0;
    struct TLongLine {
        int Line = -1;
        std::uint64_t MadeAt = 0;
        utf8::TColumnIndex Index;
    };
    mutable TLongLine long_;
};

}  // namespace zt
