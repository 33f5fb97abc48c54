// The line scanner: cuts a line into tokens and gives each its style index, carrying the comment
// and bracket state from one line to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ztAttrRun.h"
#include "ztCharSet.h"
#include "ztStringList.h"
#include "ztTokenKind.h"

namespace zt {

// The state in force at a point of the text: inside a multi-line comment, and the BracketList
// index of a pair still open (-1 for none).
struct TScanState {
    bool InComment = false;
    int OpenBracket = -1;
    friend bool operator==(const TScanState&, const TScanState&) = default;
};

// One token: the characters [Start, End) of the line, 0-based.
struct TScanToken {
    std::size_t Start = 0;
    std::size_t End = 0;
    int StyleIndex = 0;
    TTokenKind Kind = TTokenKind::tkEndOfLine;
};

// The style indices of the scanner's own styles.
struct TScanStyles {
    int Delimiter = 0;
    int Comment = 0;
    int Number = 0;
};

class TSyntaxScanner {
public:
    TSyntaxScanner(const TCharSet& delimiters, TScanStyles styles);

    // Derives the lookup tables from the lists and the comment markers. The scanner keeps copies,
    // so it stays valid when they change; the owner calls Load again to follow them.
    void Load(const TztStringList& words, const TztStringList& specials, const TztStringList& brackets,
              bool caseSensitive, std::string_view lineComment, std::string_view multiCommentLeft,
              std::string_view multiCommentRight);

    // The token at pos; pos at or past the end gives tkEndOfLine with Start = End = pos. Any other
    // token is at least one character long and starts at pos.
    [[nodiscard]] TScanToken Next(std::string_view s, std::size_t pos, TScanState& state) const noexcept;

    // Scans a whole line from start, as Next token by token would; writes one style byte per
    // character into attrs (which holds s.size() bytes) unless it is null, and returns the state
    // at the line's end.
    [[nodiscard]] TScanState ScanLine(std::string_view s, TScanState start, char* attrs) const noexcept;
    // The same with the styles as runs (appended to runs).
    [[nodiscard]] TScanState ScanLineRuns(std::string_view s, TScanState start, std::vector<TAttrRun>& runs) const;

    // Scans a part s of a line from pos, where a token starts in `state`, as ScanLine would scan
    // the line, appending the styles of what it scans to runs. It stops at a token start and
    // returns it, with state the state there: the first at or after `until`, the end of s, or,
    // unless s ends where the line does (lineEnd), the start of a token that would end within
    // Lookahead() bytes of s's end, since characters after s might decide it.
    [[nodiscard]] std::size_t ScanPart(std::string_view s, std::size_t pos, TScanState& state, std::size_t until,
                                       bool lineEnd, std::vector<TAttrRun>& runs) const;
    // How many characters after a token's end may have decided it (a marker or prefix read whole,
    // the character that ends a word).
    [[nodiscard]] std::size_t Lookahead() const noexcept { return lookahead_; }

private:
    template <typename Sink>
    TScanState scanLine(std::string_view s, TScanState state, Sink& sink) const;

    struct TListEntry {
        std::string Text;  // a word entry is lower-cased when the comparison ignores case
        int Tag = 0;
    };
    enum : std::uint8_t { kDelimiter = 1, kDigit = 2, kNumberPart = 4 };
    // What a token starting with a character is when no marker or prefix starts with it and the
    // state is plain: one table load decides the common case.
    enum class TStart : std::uint8_t { Word, Blank, Delimiter, Number, Bracket };
    enum class TLead { Done, Special, None };
    // Flags of skip_, for passing over plain text. kStops: a token starting with the character is
    // something other than a plain word or blanks. kEndsWord: the character is a delimiter, so a
    // token starts at it and after it.
    enum : std::uint8_t { kStops = 1, kEndsWord = 2 };

    [[nodiscard]] TScanToken next(std::string_view s, std::size_t pos, TScanState& state) const noexcept;
    // The steps that come before the plain ones: comment markers, the continued comment or pair,
    // blanks, the line comment and special prefixes.
    [[nodiscard]] TLead leadingToken(std::string_view s, std::size_t pos, TScanState& state,
                                     TScanToken& t) const noexcept;
    void keyword(std::string_view s, TScanToken& t) const noexcept;
    // Index into words_ of the first entry equal to the token, -1 when none.
    [[nodiscard]] int findWord(std::string_view token) const noexcept;
    // The closing character of BracketList entry i, -1 when i names no usable pair.
    [[nodiscard]] int closerOf(int i) const noexcept;
    void buildStartTables() noexcept;

    std::array<std::uint8_t, 256> class_{};
    std::array<TStart, 256> start_{};
    std::array<bool, 256> leading_{};  // a comment marker, the line comment or a prefix may start here
    std::array<std::uint8_t, 256> skip_{};
    TScanStyles styles_;
    std::size_t lookahead_ = 2;
    bool caseSensitive_ = false;
    std::string lineComment_;
    std::string commentLeft_;
    std::string commentRight_;
    std::vector<TListEntry> words_;
    std::uint64_t wordLengths_ = 0;  // bit k set: an entry of k characters (bit 63: 63 or more)
    std::vector<TListEntry> specials_;
    std::array<int, 256> opener_{};  // first usable BracketList entry for an opening character, -1 none
    std::vector<int> closer_;        // per BracketList entry: its closing character, -1 when unusable
    std::vector<int> bracketTags_;   // per BracketList entry: its tag
};

}  // namespace zt
