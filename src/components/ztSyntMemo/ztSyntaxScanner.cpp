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
    buildStartTables();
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
    for (const TztStringList::TEntry& e : specials.Entries())
        if (!e.Text.empty()) specials_.push_back({e.Text, e.Tag});

    // A pair needs an opening and a closing character; a shorter entry can neither open nor
    // continue a run, but keeps its index so that the others keep theirs.
    lookahead_ = std::max({commentLeft_.size(), commentRight_.size(), lineComment_.size()});
    for (const TListEntry& e : specials_) lookahead_ = std::max(lookahead_, e.Text.size());
    lookahead_ += 2;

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
    buildStartTables();
}

void TSyntaxScanner::buildStartTables() noexcept {
    for (std::size_t c = 0; c < 256; ++c) {
        // Blanks come before bracket openers, as the steps have them.
        if (c == ' ')
            start_[c] = TStart::Blank;
        else if (opener_[c] >= 0)
            start_[c] = TStart::Bracket;
        else if (class_[c] & kDelimiter)
            start_[c] = TStart::Delimiter;
        else if (class_[c] & kDigit)
            start_[c] = TStart::Number;
        else
            start_[c] = TStart::Word;
    }
    leading_.fill(false);
    auto lead = [this](std::string_view m) {
        if (!m.empty()) leading_[static_cast<unsigned char>(m[0])] = true;
    };
    if (!commentRight_.empty()) lead(commentLeft_);
    lead(lineComment_);
    for (const TListEntry& e : specials_) lead(e.Text);
    for (std::size_t c = 0; c < 256; ++c) {
        const bool plainStart = !leading_[c] && (start_[c] == TStart::Word || start_[c] == TStart::Blank);
        skip_[c] = static_cast<std::uint8_t>((plainStart ? 0 : kStops) | (class_[c] & kDelimiter ? kEndsWord : 0));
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

inline void TSyntaxScanner::keyword(std::string_view s, TScanToken& t) const noexcept {
    if (words_.empty()) return;
    const int w = findWord(s.substr(t.Start, t.End - t.Start));
    if (w < 0) return;
    t.StyleIndex = words_[static_cast<std::size_t>(w)].Tag;
    t.Kind = TTokenKind::tkKeyword;
}

TSyntaxScanner::TLead TSyntaxScanner::leadingToken(std::string_view s, std::size_t pos, TScanState& state,
                                                   TScanToken& t) const noexcept {
    const std::size_t n = s.size();
    // A comment opener is a token of its own, even inside a comment or an open pair.
    if (!commentLeft_.empty() && !commentRight_.empty() && startsWith(s, pos, commentLeft_)) {
        state.InComment = true;
        t = {pos, pos + commentLeft_.size(), styles_.Comment, TTokenKind::tkComment};
        return TLead::Done;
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
            t = {pos, end, styles_.Comment, TTokenKind::tkComment};
            return TLead::Done;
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
            t = {pos, end, tag, TTokenKind::tkBracket};
            return TLead::Done;
        }
    }
    if (s[pos] == ' ') {
        std::size_t end = pos + 1;
        while (end < n && s[end] == ' ') ++end;
        t = {pos, end, 0, TTokenKind::tkBlank};
        return TLead::Done;
    }
    if (!lineComment_.empty() && startsWith(s, pos, lineComment_)) {
        t = {pos, n, styles_.Comment, TTokenKind::tkComment};
        return TLead::Done;
    }
    // No check is made of what follows a prefix.
    for (const TListEntry& e : specials_) {
        if (!startsWith(s, pos, e.Text)) continue;
        t = {pos, pos + e.Text.size(), e.Tag, TTokenKind::tkSpecial};
        return TLead::Special;
    }
    return TLead::None;
}

TScanToken TSyntaxScanner::Next(std::string_view s, std::size_t pos, TScanState& state) const noexcept {
    return next(s, pos, state);
}

// Inline so that ScanLine's loop holds it: a call per token costs as much as the token itself.
inline TScanToken TSyntaxScanner::next(std::string_view s, std::size_t pos, TScanState& state) const noexcept {
    const std::size_t n = s.size();
    if (pos >= n) return {pos, pos, 0, TTokenKind::tkEndOfLine};
    const auto c = static_cast<unsigned char>(s[pos]);
    TScanToken t{pos, pos + 1, 0, TTokenKind::tkWord};
    if (leading_[c] || state.InComment || state.OpenBracket >= 0) {
        switch (leadingToken(s, pos, state, t)) {
            case TLead::Done: return t;
            case TLead::Special: keyword(s, t); return t;
            case TLead::None: break;
        }
    }
    switch (start_[c]) {
        case TStart::Blank: {
            std::size_t end = pos + 1;
            while (end < n && s[end] == ' ') ++end;
            return {pos, end, 0, TTokenKind::tkBlank};
        }
        case TStart::Bracket: {
            const int b = opener_[c];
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
            break;
        }
        case TStart::Delimiter:
            // Because "." is a delimiter, a point never begins a number.
            t.StyleIndex = styles_.Delimiter;
            t.Kind = TTokenKind::tkDelimiter;
            break;
        case TStart::Number: {
            int points = 0;
            std::size_t end = pos + 1;
            while (end < n && (class_[static_cast<unsigned char>(s[end])] & kNumberPart)) {
                points += s[end] == '.';
                ++end;
            }
            t.End = end;
            t.StyleIndex = styles_.Number;
            t.Kind = points == 0 ? TTokenKind::tkInteger : points == 1 ? TTokenKind::tkReal : TTokenKind::tkBadNumber;
            break;
        }
        case TStart::Word: {
            std::size_t end = pos + 1;
            while (end < n && !(class_[static_cast<unsigned char>(s[end])] & kDelimiter)) ++end;
            t.End = end;
            break;
        }
    }
    keyword(s, t);
    return t;
}

namespace {

// Where ScanLine puts the styles: one byte per character, or nothing.
struct TByteSink {
    char* attrs;
    void Begin(std::size_t n) const noexcept {
        // Plain words and blanks are most of a page: clear the line once and write only the others.
        if (attrs) std::memset(attrs, 0, n);
    }
    void Put(std::size_t start, std::size_t end, int style) const noexcept {
        if (attrs && style != 0) std::memset(attrs + start, static_cast<unsigned char>(style), end - start);
    }
    void End(std::size_t) const noexcept {}
};

// Runs of one style, built token by token; what lies between tokens put is style 0.
struct TRunSink {
    std::vector<TAttrRun>& runs;
    std::size_t written = 0;
    void Begin(std::size_t) noexcept {}
    void add(int style, std::size_t length) { AppendRun(runs, style, length); }
    void Put(std::size_t start, std::size_t end, int style) {
        if (style == 0) return;
        if (start > written) add(0, start - written);
        add(style, end - start);
        written = end;
    }
    void End(std::size_t n) {
        if (n > written) add(0, n - written);
    }
};

}  // namespace

TScanState TSyntaxScanner::ScanLine(std::string_view s, TScanState state, char* attrs) const noexcept {
    TByteSink sink{attrs};
    return scanLine(s, state, sink);
}

TScanState TSyntaxScanner::ScanLineRuns(std::string_view s, TScanState state, std::vector<TAttrRun>& runs) const {
    TRunSink sink{runs};
    return scanLine(s, state, sink);
}

template <typename Sink>
TScanState TSyntaxScanner::scanLine(std::string_view s, TScanState state, Sink& sink) const {
    sink.Begin(s.size());
    const char* p = s.data();
    const std::size_t n = s.size();
    // Without keywords, plain words and blanks need no tokens: in the plain state a token begins
    // at a delimiter or after one, so only such a position whose character could begin anything
    // else stops the skipping. One table load per character, no branch on token lengths.
    const bool skipPlain = words_.empty();
    std::size_t pos = 0;
    while (pos < n) {
        if (skipPlain && !state.InComment && state.OpenBracket < 0) {
            bool tokenStart = true;
            while (pos < n) {
                const std::uint8_t f = skip_[static_cast<unsigned char>(p[pos])];
                if ((f & kStops) && (tokenStart || (f & kEndsWord))) break;
                tokenStart = f & kEndsWord;
                ++pos;
            }
            if (pos == n) break;
            // Numbers and delimiters change no state; taking them here saves a token each.
            const auto c = static_cast<unsigned char>(p[pos]);
            if (!leading_[c] && start_[c] == TStart::Number) {
                std::size_t end = pos + 1;
                while (end < n && (class_[static_cast<unsigned char>(p[end])] & kNumberPart)) ++end;
                sink.Put(pos, end, styles_.Number);
                pos = end;
                continue;
            }
            if (!leading_[c] && start_[c] == TStart::Delimiter) {
                sink.Put(pos, pos + 1, styles_.Delimiter);
                ++pos;
                continue;
            }
        }
        // A copy, so that the state the loop tests can stay in a register.
        TScanState st = state;
        const TScanToken t = next(s, pos, st);
        state = st;
        sink.Put(t.Start, t.End, t.StyleIndex);
        pos = t.End;
    }
    sink.End(n);
    return state;
}

std::size_t TSyntaxScanner::ScanPart(std::string_view s, std::size_t pos, TScanState& state, std::size_t until,
                                     bool lineEnd, std::vector<TAttrRun>& runs) const {
    TRunSink sink{runs, pos};
    const char* p = s.data();
    const std::size_t n = s.size();
    // A token must end before `edge` to be taken: what decides it then lies in s.
    const std::size_t edge = lineEnd ? n + 1 : (n > lookahead_ ? n - lookahead_ : 0);
    auto stop = [&](std::size_t at) {
        sink.End(at);
        return at;
    };
    const bool skipPlain = words_.empty();
    while (pos < n) {
        if (pos >= until) return stop(pos);
        if (skipPlain && !state.InComment && state.OpenBracket < 0) {
            // As ScanLine skips plain words and blanks, noting where the last token started.
            bool tokenStart = true;
            std::size_t lastStart = pos;
            while (pos < n) {
                if (tokenStart && pos >= until) return stop(pos);
                if (pos + 1 >= edge) return stop(tokenStart ? pos : lastStart);
                const std::uint8_t f = skip_[static_cast<unsigned char>(p[pos])];
                if ((f & kStops) && (tokenStart || (f & kEndsWord))) break;
                tokenStart = f & kEndsWord;
                ++pos;
                if (tokenStart) lastStart = pos;
            }
            if (pos == n) break;
            if (pos >= until) return stop(pos);
        }
        TScanState st = state;
        const TScanToken t = next(s, pos, st);
        if (t.End >= edge) return stop(pos);
        state = st;
        sink.Put(t.Start, t.End, t.StyleIndex);
        pos = t.End;
    }
    return stop(pos);
}

}  // namespace zt
