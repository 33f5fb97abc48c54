// The line scanner.
#include "ztSyntaxScanner.h"

#include <algorithm>
#include <cstring>

#include "Cp1251Case.h"

namespace zt {

namespace {

[[nodiscard]] inline bool startsWith(std::string_view s, std::size_t pos, std::string_view m) noexcept {
    return s.size() - pos >= m.size() && s.compare(pos, m.size(), m) == 0;
}

}  // namespace

TSyntaxScanner::TSyntaxScanner(const TCharSet& delimiters, TScanStyles styles) : styles_(styles) {
    for (int c = 0; c < 256; ++c)
        if (delimiters.Contains(static_cast<char>(c))) class_[static_cast<std::size_t>(c)] |= kDelimiter;
    for (int c = '0'; c <= '9'; ++c) class_[static_cast<std::size_t>(c)] |= kDigit | kNumberPart;
    class_[static_cast<unsigned char>('.')] |= kNumberPart;
    opener_.fill(-1);
}

void TSyntaxScanner::Load(const TztStringList& words, const TztStringList& specials, const TztStringList& brackets,
                          bool caseSensitive, std::string_view lineComment, std::string_view multiCommentLeft,
                          std::string_view multiCommentRight) {
    caseSensitive_ = caseSensitive;
    lineComment_ = lineComment;
    commentLeft_ = multiCommentLeft;
    commentRight_ = multiCommentRight;

    // An empty word never equals a token (no token is empty), so it is left out.
    words_.clear();
    wordLengths_ = 0;
    for (const TztStringList::TEntry& e : words.Entries()) {
        if (e.Text.empty()) continue;
        words_.push_back({caseSensitive ? e.Text : utf8::Cp1251ToLower(e.Text), e.Tag});
        wordLengths_ |= std::uint64_t{1} << std::min<std::size_t>(e.Text.size(), 63);
    }

    // An empty prefix would match everywhere and consume nothing: it is ignored.
    specials_.clear();
    specialFirst_.fill(false);
    for (const TztStringList::TEntry& e : specials.Entries()) {
        if (e.Text.empty()) continue;
        specials_.push_back({e.Text, e.Tag});
        specialFirst_[static_cast<unsigned char>(e.Text[0])] = true;
    }

    // A pair needs an opening and a closing character; a shorter entry can neither open nor
    // continue a run, but keeps its index so that the others keep theirs.
    opener_.fill(-1);
    closer_.assign(static_cast<std::size_t>(brackets.Count()), -1);
    bracketTags_.assign(static_cast<std::size_t>(brackets.Count()), 0);
    for (int i = 0; i < brackets.Count(); ++i) {
        const TztStringList::TEntry& e = brackets.Entries()[static_cast<std::size_t>(i)];
        bracketTags_[static_cast<std::size_t>(i)] = e.Tag;
        if (e.Text.size() < 2) continue;
        closer_[static_cast<std::size_t>(i)] = static_cast<unsigned char>(e.Text[1]);
        int& first = opener_[static_cast<unsigned char>(e.Text[0])];
        if (first < 0) first = i;
    }
}

int TSyntaxScanner::closerOf(int i) const noexcept {
    return i >= 0 && static_cast<std::size_t>(i) < closer_.size() ? closer_[static_cast<std::size_t>(i)] : -1;
}

int TSyntaxScanner::findWord(std::string_view token) const noexcept {
    const std::size_t n = token.size();
    if (!(wordLengths_ & (std::uint64_t{1} << std::min<std::size_t>(n, 63)))) return -1;
    for (std::size_t w = 0; w < words_.size(); ++w) {
        const std::string& e = words_[w].Text;
        if (e.size() != n) continue;
        if (caseSensitive_) {
            if (token == e) return static_cast<int>(w);
            continue;
        }
        std::size_t k = 0;
        while (k < n && utf8::Cp1251ToLower(token[k]) == e[k]) ++k;
        if (k == n) return static_cast<int>(w);
    }
    return -1;
}

TScanToken TSyntaxScanner::Next(std::string_view s, std::size_t pos, TScanState& state) const noexcept {
    const std::size_t n = s.size();
    if (pos >= n) return {pos, pos, 0, TTokenKind::tkEndOfLine};

    // A comment opener is a token of its own, even inside a comment or an open pair.
    if (!commentLeft_.empty() && !commentRight_.empty() && startsWith(s, pos, commentLeft_)) {
        state.InComment = true;
        return {pos, pos + commentLeft_.size(), styles_.Comment, TTokenKind::tkComment};
    }
    if (state.InComment) {
        if (commentRight_.empty()) {
            // Nothing could ever close it, and an empty closer would consume nothing.
            state.InComment = false;
        } else {
            const std::size_t i = s.find(commentRight_, pos);
            std::size_t end = n;
            if (i != std::string_view::npos) {
                state.InComment = false;
                end = i + commentRight_.size();
            }
            return {pos, end, styles_.Comment, TTokenKind::tkComment};
        }
    }
    if (state.OpenBracket >= 0) {
        const int closer = closerOf(state.OpenBracket);
        if (closer < 0) {
            // The pair left the list (or never was one): nothing is open any more.
            state.OpenBracket = -1;
        } else {
            const int tag = bracketTags_[static_cast<std::size_t>(state.OpenBracket)];
            const std::size_t i = s.find(static_cast<char>(closer), pos);
            std::size_t end = n;
            if (i != std::string_view::npos) {
                state.OpenBracket = -1;
                end = i + 1;
            }
            return {pos, end, tag, TTokenKind::tkBracket};
        }
    }

    const auto c = static_cast<unsigned char>(s[pos]);
    if (c == ' ') {
        std::size_t end = pos + 1;
        while (end < n && s[end] == ' ') ++end;
        return {pos, end, 0, TTokenKind::tkBlank};
    }
    if (!lineComment_.empty() && startsWith(s, pos, lineComment_))
        return {pos, n, styles_.Comment, TTokenKind::tkComment};

    TScanToken t{pos, pos + 1, 0, TTokenKind::tkWord};
    bool special = false;
    if (specialFirst_[c]) {
        for (const TListEntry& e : specials_) {
            if (!startsWith(s, pos, e.Text)) continue;
            t = {pos, pos + e.Text.size(), e.Tag, TTokenKind::tkSpecial};
            special = true;
            break;
        }
    }
    if (!special) {
        if (const int b = opener_[c]; b >= 0) {
            state.OpenBracket = b;
            const std::size_t i = s.find(static_cast<char>(closer_[static_cast<std::size_t>(b)]), pos + 1);
            if (i != std::string_view::npos) {
                state.OpenBracket = -1;
                t.End = i + 1;
            } else {
                t.End = n;
            }
            t.StyleIndex = bracketTags_[static_cast<std::size_t>(b)];
            t.Kind = TTokenKind::tkBracket;
        } else if (class_[c] & kDelimiter) {
            t.StyleIndex = styles_.Delimiter;
            t.Kind = TTokenKind::tkDelimiter;
        } else if (class_[c] & kDigit) {
            int points = 0;
            std::size_t end = pos + 1;
            while (end < n && (class_[static_cast<unsigned char>(s[end])] & kNumberPart)) {
                if (s[end] == '.') ++points;
                ++end;
            }
            t.End = end;
            t.StyleIndex = styles_.Number;
            t.Kind = points == 0 ? TTokenKind::tkInteger : points == 1 ? TTokenKind::tkReal : TTokenKind::tkBadNumber;
        } else {
            std::size_t end = pos + 1;
            while (end < n && !(class_[static_cast<unsigned char>(s[end])] & kDelimiter)) ++end;
            t.End = end;
        }
    }
    if (!words_.empty()) {
        const int w = findWord(s.substr(pos, t.End - pos));
        if (w >= 0) {
            t.StyleIndex = words_[static_cast<std::size_t>(w)].Tag;
            t.Kind = TTokenKind::tkKeyword;
        }
    }
    return t;
}

TScanState TSyntaxScanner::ScanLine(std::string_view s, TScanState state, char* attrs) const noexcept {
    std::size_t pos = 0;
    while (pos < s.size()) {
        const TScanToken t = Next(s, pos, state);
        if (attrs) std::memset(attrs + t.Start, static_cast<unsigned char>(t.StyleIndex), t.End - t.Start);
        pos = t.End;
    }
    return state;
}

}  // namespace zt
