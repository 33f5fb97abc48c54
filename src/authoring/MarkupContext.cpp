// Where a position of a page stands in its markup.
#include "MarkupContext.h"

#include "CaptionParts.h"
#include "HtmlTags.h"
#include "LineCursor.h"
#include "MarkupChars.h"

#include <algorithm>
#include <array>
#include <optional>

namespace authoring {

namespace {

using namespace std::string_view_literals;

// In small letters, as EqualsLower expects its second argument. The order does not matter, because
// RawTagAt also checks the character after the name.
constexpr std::array kRawElements = {"script"sv, "style"sv,   "textarea"sv, "title"sv,    "xmp"sv,
                                     "iframe"sv, "noembed"sv, "noframes"sv, "plaintext"sv};

// The raw-text element whose start tag (or end tag, then *end is set) begins at s[0], a "<".
[[nodiscard]] std::string_view RawTagAt(std::string_view s, bool* end) {
    // The index of the name's first character: 1 after "<", 2 after "</".
    std::size_t i = 1;
    *end = s.size() > 1 && s[1] == '/';
    if (*end) i = 2;
    for (const std::string_view name : kRawElements) {
        // A name cut short by the end of s is no match: "<scr" with the caret after it is not yet
        // a script tag.
        if (s.size() < i + name.size() || !EqualsLower(s.substr(i, name.size()), name)) continue;
        // The name must end where the match ends, so "<titles>" is not taken for "<title>". The
        // end of s counts as a blank, since there the line or the text before the caret stops.
        const char after = i + name.size() < s.size() ? s[i + name.size()] : ' ';
        if (IsMarkupSpace(after) || after == '/' || after == '>') return name;
    }
    return {};
}

// A start or end tag read from its "<" as a browser reads it, up to `to`.
class TTagReader {
public:
    // The position given must be that of the tag's "<"; Read() steps over that character without
    // looking at it. Both cursors are copies, so the caller's caret never moves.
    TTagReader(const TLineSource& lines, int line, int col, TLineCursor to) : at_(lines, line, col), to_(to) {}

    // The place of `to` inside the tag, or nullopt when the tag ends before it; then End() is
    // the position after its ">".
    std::optional<TMarkupContext> Read() {
        TMarkupContext place;
        at_.Forth();  // the "<"
        if (at_.At() == '/') {
            place.EndTag = true;
            at_.Forth();
        }
        place.Place = TMarkupPlace::TagName;
        // The "\0" test ends the loop at the end of the text, where Forth() no longer moves.
        while (!reached() && !IsMarkupSpace(at_.At()) && at_.At() != '/' && at_.At() != '>' && at_.At() != '\0')
            place.Element += at_.Forth();
        place.Element = LowerAscii(place.Element);
        // A caret inside the name or right at its end is still in the name: "<di|v" gives the
        // element "di", the part read so far.
        if (reached()) return place;
        // Each turn either steps over one character or changes the state and leaves the character
        // to the next state. That way every state can hand ">" back to Between, the one place that
        // ends the tag.
        enum class TState { Between, Name, AfterName, BeforeValue, Quoted, Unquoted } state = TState::Between;
        for (;;) {
            if (reached()) {
                // Indexed by TState, so the order here must follow the enumerators. After a name
                // and blanks (AfterName) the caret counts as between attributes, while after "="
                // (BeforeValue) it is AfterEquals.
                static constexpr TMarkupPlace kPlaces[] = {
                    TMarkupPlace::BetweenAttributes, TMarkupPlace::AttributeName, TMarkupPlace::BetweenAttributes,
                    TMarkupPlace::AfterEquals,       TMarkupPlace::Value,         TMarkupPlace::Value};
                place.Place = kPlaces[static_cast<int>(state)];
                place.Attribute = LowerAscii(place.Attribute);
                return place;
            }
            const char c = at_.At();
            // Forth() does not move on '\0', so without this return the loop would run forever.
            if (c == '\0') return std::nullopt;
            switch (state) {
                case TState::Between:
                    if (c == '>') {
                        // Stepping over the ">" makes End() the first position after the tag,
                        // where raw text begins. A caret right after the ">" is thus outside the
                        // tag, one right before it inside.
                        at_.Forth();
                        return std::nullopt;
                    }
                    if (IsMarkupSpace(c) || c == '/') {
                        at_.Forth();
                    } else {
                        // Cleared only when a new name begins. Between attributes the context
                        // therefore still carries the name and quote of the attribute before:
                        // after <a href="x" and a blank, Attribute is "href".
                        place.Attribute.clear();
                        place.Quote = 0;
                        state = TState::Name;
                    }
                    break;
                case TState::Name:
                    if (IsMarkupSpace(c) || c == '/' || c == '>') {
                        state = TState::AfterName;
                    } else if (c == '=' && !place.Attribute.empty()) {
                        at_.Forth();
                        state = TState::BeforeValue;
                    } else {
                        place.Attribute += at_.Forth();
                    }
                    break;
                // Blanks may stand between the name and its "=", so only the next other character
                // tells whether a value follows. If it is not "=", the attribute has no value and
                // Between reads that character again.
                case TState::AfterName:
                    if (IsMarkupSpace(c)) {
                        at_.Forth();
                    } else if (c == '=') {
                        at_.Forth();
                        state = TState::BeforeValue;
                    } else {
                        state = TState::Between;
                    }
                    break;
                case TState::BeforeValue:
                    if (IsMarkupSpace(c)) {
                        at_.Forth();
                    } else if (c == '>') {
                        // A ">" right after "=" ends the tag and leaves the attribute without a
                        // value, as in <a href=>.
                        state = TState::Between;
                    } else {
                        if (c == '"' || c == '\'') {
                            place.Quote = c;
                            at_.Forth();
                        }
                        // Taken after the quote was stepped over. In <a href="x"> at the line's
                        // start the quote is at col 8 and the value starts at col 9; without the
                        // quotes it starts at col 8.
                        place.ValueLine = at_.Line();
                        place.ValueCol = at_.Col();
                        state = place.Quote ? TState::Quoted : TState::Unquoted;
                    }
                    break;
                case TState::Quoted:
                    // Every character up to the same quote belongs to the value, among them ">",
                    // the other quote and line breaks.
                    at_.Forth();
                    if (c == place.Quote) state = TState::Between;
                    break;
                case TState::Unquoted:
                    // A "/" does not end a value without quotes, so in <a href=a/b> the value is
                    // "a/b".
                    if (IsMarkupSpace(c) || c == '>')
                        state = TState::Between;
                    else
                        at_.Forth();
                    break;
            }
        }
    }

    [[nodiscard]] const TLineCursor& End() const noexcept { return at_; }

private:
    // True at the caret as well as past it.
    [[nodiscard]] bool reached() const noexcept { return !at_.IsBefore(to_); }

    TLineCursor at_;
    TLineCursor to_;
};

// The line's text before col on the caret's line, the whole line above it.
[[nodiscard]] std::string_view TextBefore(const TLineSource& lines, int i, int line, int col) {
    const std::string_view s = lines.Line(i);
    return i == line ? s.substr(0, std::min<std::size_t>(static_cast<std::size_t>(col), s.size())) : s;
}

// The comment or raw text the position lies in, looking back for the nearest "<!--", or start
// or end tag of a raw-text element; a whole comment on the way ("-->") is passed over.
[[nodiscard]] std::optional<TMarkupContext> CommentOrRawText(const TLineSource& lines, int line, int col,
                                                             const TLineCursor& caret) {
    // It outlives the line loop, because the "<!--" of such a comment may be many lines above its
    // "-->".
    bool inComment = false;  // passing over a comment that ends below
    for (int i = line; i >= 0; --i) {
        const std::string_view s = TextBefore(lines, i, line, col);
        for (std::size_t pos = s.size(); pos > 0;) {
            // Inside a passed comment only "<" is searched for, as nothing but "<!--" can end it
            // on the way back. The search starts at pos - 1, so each turn moves left of the last
            // find, and the loop ends when pos is 0.
            const std::size_t p = s.find_last_of(inComment ? "<"sv : "<>"sv, pos - 1);
            if (p == std::string_view::npos) break;
            pos = p;
            const std::string_view from = s.substr(p);
            if (s[p] == '>') {
                // In "a --> b" the two characters before ">" are dashes, so a comment ended here.
                // The ">" of a plain tag leaves the flag false.
                inComment = p >= 2 && s[p - 1] == '-' && s[p - 2] == '-';
                continue;
            }
            if (from.starts_with("<!--")) {
                // The start of the comment whose end was passed: the caret lies after it, and the
                // search goes on above. Without a passed end, the caret is in this comment.
                if (inComment) {
                    inComment = false;
                    continue;
                }
                TMarkupContext place;
                place.Place = TMarkupPlace::Comment;
                return place;
            }
            if (inComment) continue;
            bool end = false;
            const std::string_view raw = RawTagAt(from, &end);
            if (raw.empty()) continue;
            // The raw text was closed above the caret, so no element further up can hold it
            // either.
            if (end) return std::nullopt;
            // The caret may still be within the start tag itself, as in "<style med|", which is
            // then a place in a tag and not in raw text.
            TTagReader reader(lines, i, static_cast<int>(p), caret);
            if (std::optional<TMarkupContext> inTag = reader.Read()) return inTag;
            TMarkupContext place;
            place.Place = TMarkupPlace::RawText;
            place.Element = std::string(raw);
            place.TextLine = reader.End().Line();
            place.TextCol = reader.End().Col();
            return place;
        }
    }
    return std::nullopt;
}

// The place in the nearest tag above the position, unless that tag ended before it.
[[nodiscard]] std::optional<TMarkupContext> TagAround(const TLineSource& lines, int line, int col,
                                                      const TLineCursor& caret) {
    // The caret's own line and up to kTagLookBack lines above it are searched.
    for (int i = line; i >= 0 && i >= line - kTagLookBack; --i) {
        const std::string_view s = TextBefore(lines, i, line, col);
        // Stopping at p 0 is needed, since p - 1 would wrap to the largest size_t and rfind would
        // find the same "<" again without end.
        for (std::size_t p = s.rfind('<'); p != std::string_view::npos; p = p > 0 ? s.rfind('<', p - 1) : s.npos) {
            const char next = p + 1 < s.size() ? s[p + 1] : '\0';
            const char third = p + 2 < s.size() ? s[p + 2] : '\0';
            // A "<" followed by a blank or a digit, as in "a < b", is text. One right before the
            // caret counts all the same, because the name may be about to be typed there.
            const bool isTag =
                IsAsciiLetter(next) || (next == '/' && IsAsciiLetter(third)) || (i == line && p + 1 == s.size());
            if (!isTag) continue;
            // The first tag found decides: when it ended before the caret, the tags above it are
            // not asked.
            return TTagReader(lines, i, static_cast<int>(p), caret).Read();
        }
    }
    return std::nullopt;
}

}  // namespace

TMarkupContext MarkupContextAt(const TLineSource& lines, int line, int col) {
    if (lines.Count <= 0 || line < 0 || line >= lines.Count) return {};
    const TLineCursor caret(lines, line, col);
    // From here on the col is the clamped one, so that the text cut off before it and the caret
    // agree.
    col = caret.Col();
    // Comments and raw text go first, because a "<" in them would look like a tag to TagAround, as
    // in the script line "if (a<b".
    if (std::optional<TMarkupContext> place = CommentOrRawText(lines, line, col, caret)) return *place;
    return TagAround(lines, line, col, caret).value_or(TMarkupContext{});
}

bool InTag(const TLineSource& lines, int line, int col) {
    if (lines.Count <= 0 || line < 0 || line >= lines.Count) return false;
    const TLineCursor caret(lines, line, col);
    // A true answer may come from a "<" inside a script or a comment; MarkupContextAt tells these
    // apart.
    return TagAround(lines, line, caret.Col(), caret).has_value();
}

}  // namespace authoring
