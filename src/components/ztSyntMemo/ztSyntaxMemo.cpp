// The colouring editor control: construction, its properties, the scanner interface and the
// notifications that tell the colouring pass where to look.
#include "ztSyntaxMemo.h"

#include <atomic>

namespace zt {

TztSyntaxMemo::TztSyntaxMemo()
    : delimiterIndex_(Styles().Add(delimiterStyle_.TextColor, delimiterStyle_.BkColor, delimiterStyle_.Style)),
      commentIndex_(Styles().Add(commentStyle_.TextColor, commentStyle_.BkColor, commentStyle_.Style)),
      numberIndex_(Styles().Add(numberStyle_.TextColor, numberStyle_.BkColor, numberStyle_.Style)),
      delimiters_(kDelimiterChars),
      scanner_(delimiters_, {delimiterIndex_, commentIndex_, numberIndex_}) {
    OnGetLineAttrs = LineAttrsHandler();
    scanner_.Load(wordList_, specialList_, bracketList_, caseSensitive_, LineComment, MultiCommentLeft,
                  MultiCommentRight);
    // Recording the loaded configuration keeps the first call of scanner() from loading the same
    // tables again.
    scannerConfig_ = currentConfig();
    configStamp_ = nextConfigStamp();
}

TztSyntaxMemo::~TztSyntaxMemo() = default;

// ---------------------------------------------------------------- properties

void TztSyntaxMemo::setStyle(TCharStyle& own, int index, const TCharStyle& s) {
    own = s;
    // The style is replaced under its old index, so attributes that refer to the index stay right
    // and a repaint is enough; no line is marked stale.
    Styles().Put(index, s.TextColor, s.BkColor, s.Style);
    if (!painting_) InvalidateRect(TextRect());
}

void TztSyntaxMemo::UpdateStyleList() {
    Styles().Put(delimiterIndex_, delimiterStyle_.TextColor, delimiterStyle_.BkColor, delimiterStyle_.Style);
    Styles().Put(commentIndex_, commentStyle_.TextColor, commentStyle_.BkColor, commentStyle_.Style);
    Styles().Put(numberIndex_, numberStyle_.TextColor, numberStyle_.BkColor, numberStyle_.Style);
}

void TztSyntaxMemo::Paint(TztCanvas& canvas) {
    const TPaintingScope painting(*this);
    TztCustomMemo::Paint(canvas);
}

void TztSyntaxMemo::SetCaseSensitive(bool value) {
    if (value == caseSensitive_) return;
    caseSensitive_ = value;
    // Case can change the colour of words on any line, so all are rebuilt. The scanner is not
    // reloaded here: scanner() notices the changed flag at its next use.
    Document().Lines().MarkAllStaleFrom(0);
    Invalidate();
}

void TztSyntaxMemo::AddBrackets(int styleIndex, const std::vector<std::string>& pairs) {
    // The style index travels as the entry's tag. Adding raises the list's change count, by which
    // scanner() sees that its tables are out of date.
    for (const std::string& p : pairs) bracketList_.Add(p, styleIndex);
}

// ---------------------------------------------------------------- scanner

bool TztSyntaxMemo::configIsCurrent(const TScanConfig& c) const noexcept {
    // The lists are compared by their change counts, not their contents, which keeps this check
    // cheap enough to run at each use of the scanner.
    return c.Words == wordList_.ChangeCount() && c.Specials == specialList_.ChangeCount() &&
           c.Brackets == bracketList_.ChangeCount() && c.CaseSensitive == caseSensitive_ &&
           c.LineComment == LineComment && c.MultiCommentLeft == MultiCommentLeft &&
           c.MultiCommentRight == MultiCommentRight;
}

TztSyntaxMemo::TScanConfig TztSyntaxMemo::currentConfig() const {
    // The values are matched to the fields by position, so their order must follow the declaration
    // of TScanConfig.
    return {
        wordList_.ChangeCount(), specialList_.ChangeCount(), bracketList_.ChangeCount(), caseSensitive_, LineComment,
        MultiCommentLeft,        MultiCommentRight};
}

const TSyntaxScanner& TztSyntaxMemo::scanner() {
    // Load, the recorded configuration and the stamp have to change together. If a word is added,
    // the count no longer matches, the tables are reloaded, and the new stamp shows that
    // attributes carrying the old one need scanning again.
    if (!configIsCurrent(scannerConfig_)) {
        scanner_.Load(wordList_, specialList_, bracketList_, caseSensitive_, LineComment, MultiCommentLeft,
                      MultiCommentRight);
        scannerConfig_ = currentConfig();
        configStamp_ = nextConfigStamp();
    }
    return scanner_;
}

std::uint64_t TztSyntaxMemo::nextConfigStamp() noexcept {
    // Shared by all controls: a document's lines built by one are not taken as built by another
    // one's configuration.
    static std::atomic<std::uint64_t> last{0};
    // The first stamp given is 1, so 0 stays free for UpdateLineAttrs, which stores it for lines
    // coloured by another handler.
    return ++last;
}

std::uint64_t TztSyntaxMemo::configStamp() {
    (void)scanner();
    // Valid only after the call above, which may just have renewed it.
    return configStamp_;
}

void TztSyntaxMemo::NextToken(const std::string& s, int& pos, std::string& token, int& styleIndex, TTokenKind& kind) {
    // pos counts from 1. A position past the end, as for any position in an empty string, ends the
    // line with pos at -1 and leaves InComment and OpenBracket as they are, ready for the next
    // line.
    if (pos < 1 || static_cast<std::size_t>(pos) > s.size()) {
        pos = -1;
        token.clear();
        styleIndex = 0;
        kind = TTokenKind::tkEndOfLine;
        return;
    }
    // The state between calls lives in these two members, which handOver also overwrites, so a
    // caller must set them before the first token of a line.
    TScanState state{InComment, OpenBracket};
    const TScanToken t = scanner().Next(s, static_cast<std::size_t>(pos - 1), state);
    InComment = state.InComment;
    OpenBracket = state.OpenBracket;
    token.assign(s, t.Start, t.End - t.Start);
    styleIndex = t.StyleIndex;
    kind = t.Kind;
    // End is 0-based and exclusive: a token in [0, 2) gives pos 3, the character after it.
    pos = static_cast<int>(t.End) + 1;
}

void TztSyntaxMemo::BuildLineAttrs(TztCustomMemo& /*sender*/, int lineNo, std::string& attrs) {
    const std::string_view s = Lines().View(lineNo);
    // The scan writes one attribute byte for each byte of the line, so the buffer needs its full
    // size first.
    attrs.resize(s.size());
    handOver(lineNo, scanner().ScanLine(s, {GetInComment(lineNo), GetOpenBracket(lineNo)}, attrs.data()));
}

void TztSyntaxMemo::handOver(int lineNo, TScanState end) {
    InComment = end.InComment;
    OpenBracket = end.OpenBracket;
    const int next = lineNo + 1;
    if (next >= Lines().Count()) return;
    if (GetInComment(next) != InComment) {
        SetInComment(next, InComment);
        SetAttrsValid(next, false);
    }
    if (GetOpenBracket(next) != OpenBracket) {
        SetOpenBracket(next, OpenBracket);
        SetAttrsValid(next, false);
    }
}

bool TztSyntaxMemo::builtInHandler() const noexcept {
    const auto* h = OnGetLineAttrs.target<TBuiltInHandler>();
    // A built-in handler taken from another control has the right type but another memo, so it
    // counts as foreign and UpdateLineAttrs takes the base class's way.
    return h && h->memo == this;
}

}  // namespace zt
