// The colouring editor control: the editor plus a scanner that gives every line its attribute
// string, carrying the comment and bracket state from line to line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ztCharSet.h"
#include "ztCustomMemo.h"
#include "ztStringList.h"
#include "ztSyntaxScanner.h"
#include "ztTokenKind.h"

namespace zt {

class TztSyntaxMemo : public TztCustomMemo {
public:
    // The fixed delimiter characters.
    static constexpr std::string_view kDelimiterChars = "\n\r \"%'()*+,-./:;<=>[]^{}";

    TztSyntaxMemo();
    ~TztSyntaxMemo() override;

    // --- lists; assigning copies texts and tags, and recolours nothing
    [[nodiscard]] TztStringList& WordList() noexcept { return wordList_; }
    [[nodiscard]] const TztStringList& WordList() const noexcept { return wordList_; }
    void SetWordList(const TztStringList& src) { wordList_.Assign(src); }
    [[nodiscard]] TztStringList& SpecialList() noexcept { return specialList_; }
    [[nodiscard]] const TztStringList& SpecialList() const noexcept { return specialList_; }
    void SetSpecialList(const TztStringList& src) { specialList_.Assign(src); }
    [[nodiscard]] TztStringList& BracketList() noexcept { return bracketList_; }
    [[nodiscard]] const TztStringList& BracketList() const noexcept { return bracketList_; }
    void SetBracketList(const TztStringList& src) { bracketList_.Assign(src); }

    // --- comment markers; plain values, setting them recolours nothing
    std::string LineComment;
    std::string MultiCommentLeft;
    std::string MultiCommentRight;

    // --- the scanner's own styles. Changing a field of the returned object takes effect when
    // UpdateStyleList runs (before every paint); the setters apply at once.
    [[nodiscard]] TCharStyle& DelimiterStyle() noexcept { return delimiterStyle_; }
    [[nodiscard]] const TCharStyle& DelimiterStyle() const noexcept { return delimiterStyle_; }
    void SetDelimiterStyle(const TCharStyle& s) { setStyle(delimiterStyle_, delimiterIndex_, s); }
    [[nodiscard]] int DelimiterStyleIndex() const noexcept { return delimiterIndex_; }
    [[nodiscard]] TCharStyle& CommentStyle() noexcept { return commentStyle_; }
    [[nodiscard]] const TCharStyle& CommentStyle() const noexcept { return commentStyle_; }
    void SetCommentStyle(const TCharStyle& s) { setStyle(commentStyle_, commentIndex_, s); }
    [[nodiscard]] int CommentStyleIndex() const noexcept { return commentIndex_; }
    [[nodiscard]] TCharStyle& NumberStyle() noexcept { return numberStyle_; }
    [[nodiscard]] const TCharStyle& NumberStyle() const noexcept { return numberStyle_; }
    void SetNumberStyle(const TCharStyle& s) { setStyle(numberStyle_, numberIndex_, s); }
    [[nodiscard]] int NumberStyleIndex() const noexcept { return numberIndex_; }

    // Copies the three style objects into their entries of the style list; Paint calls it first,
    // so that fields changed directly on the objects are drawn.
    void UpdateStyleList();

    // The inherited paint inside a TPaintingScope.
    void Paint(TztCanvas& canvas) override;
    // True while a paint is in progress: the style setters then leave invalidation to the paint.
    [[nodiscard]] bool Painting() const noexcept { return painting_; }
    // Held around a paint: marks the control as painting and copies the styles into the list;
    // the mark is cleared also when the paint fails.
    class TPaintingScope {
    public:
        explicit TPaintingScope(TztSyntaxMemo& memo) : memo_(memo), was_(memo.painting_) {
            memo_.painting_ = true;
            memo_.UpdateStyleList();
        }
        ~TPaintingScope() { memo_.painting_ = was_; }
        TPaintingScope(const TPaintingScope&) = delete;
        TPaintingScope& operator=(const TPaintingScope&) = delete;

    private:
        TztSyntaxMemo& memo_;
        bool was_;
    };

    // Setting a different value marks every line stale and invalidates the control.
    [[nodiscard]] bool CaseSensitive() const noexcept { return caseSensitive_; }
    void SetCaseSensitive(bool value);

    [[nodiscard]] const TCharSet& Delimiters() const noexcept { return delimiters_; }

    // Adds each pair to BracketList with styleIndex as its tag; recolours nothing.
    void AddBrackets(int styleIndex, const std::vector<std::string>& pairs);

    // --- the scanner. Its state, loaded from a line's start by BuildLineAttrs and left at the
    // line's end; NextToken reads and updates it.
    bool InComment = false;
    int OpenBracket = -1;

    // The token at 1-based pos of s: updates pos past it (-1 at the end of the line, also for a
    // pos below 1) and returns the token's text, its style index and its kind.
    void NextToken(const std::string& s, int& pos, std::string& token, int& styleIndex, TTokenKind& kind);

    // The built-in OnGetLineAttrs handler: fills attrs with one style byte per character of line
    // lineNo of this control, then hands the end state to the next line, marking it stale when the
    // state there differs. sender is not consulted.
    void BuildLineAttrs(TztCustomMemo& sender, int lineNo, std::string& attrs);

    // The built-in handler as an event value, to give it back to OnGetLineAttrs after replacing it.
    [[nodiscard]] TGetLineAttrsEvent LineAttrsHandler() { return TBuiltInHandler{this}; }

    // The ordered colouring pass that runs before painting: every stale line down to `last`, in
    // increasing order, gets its attributes from OnGetLineAttrs, stored with SetLineAttrs, and is
    // marked valid. With the built-in handler only lines whose text or start state changed are
    // scanned: the others would give back the attributes they hold. Returns the number of lines
    // scanned.
    using TztCustomMemo::UpdateLineAttrs;
    int UpdateLineAttrs(int last) override;

private:
    struct TBuiltInHandler {
        TztSyntaxMemo* memo;
        void operator()(TztCustomMemo& sender, int lineNo, std::string& attrs) const {
            memo->BuildLineAttrs(sender, lineNo, attrs);
        }
    };

    // What the attributes depend on besides a line's text and start state.
    struct TScanConfig {
        std::uint64_t Words = 0;
        std::uint64_t Specials = 0;
        std::uint64_t Brackets = 0;
        bool CaseSensitive = false;
        std::string LineComment;
        std::string MultiCommentLeft;
        std::string MultiCommentRight;
        friend bool operator==(const TScanConfig&, const TScanConfig&) = default;
    };

    void setStyle(TCharStyle& own, int index, const TCharStyle& s);
    [[nodiscard]] bool configIsCurrent(const TScanConfig& c) const noexcept;
    [[nodiscard]] TScanConfig currentConfig() const;
    // The scanner, reloaded when the lists, markers or CaseSensitive changed since it was loaded.
    const TSyntaxScanner& scanner();
    [[nodiscard]] std::uint64_t configStamp();
    [[nodiscard]] static std::uint64_t nextConfigStamp() noexcept;
    [[nodiscard]] bool builtInHandler() const noexcept;

    // The end state of lineNo handed to the next line, which is marked stale when it differs.
    void handOver(int lineNo, TScanState end);

    // The colouring pass.
    int rebuildChanged(int last);
    int sweepChanged(int from, int rangeStart, int last);
    // Every stale line down to last, as the plain pass of the editor control does it.
    int rebuildStale(int last);
    void rebuildLine(int line, bool whole = false);
    // A very long line coloured into segments (TLongAttrs): from scratch when `whole` is set or it
    // has none, else only around what changed since. Returns its end state.
    TScanState colourLongLine(int line, bool whole);
    // The end state of a line whose attributes are valid, for the line after it.
    TScanState endStateOf(int line);

    // Declared in construction order.
    TztStringList wordList_;
    TztStringList specialList_;
    TztStringList bracketList_;
    TCharStyle delimiterStyle_{clBlue, clWhite, 0};
    TCharStyle commentStyle_{clSilver, clWhite, fsItalic};
    TCharStyle numberStyle_{clNavy, clWhite, fsBold};
    int delimiterIndex_;
    int commentIndex_;
    int numberIndex_;
    TCharSet delimiters_;
    bool caseSensitive_ = false;
    bool painting_ = false;

    TSyntaxScanner scanner_;
    TScanConfig scannerConfig_;

    // The stamp of the scanner's configuration, new whenever it changes; the document shown
    // keeps the stamp its valid lines' attributes were built with (TztTextDocument::Colouring),
    // and while some were built with an earlier one the pass rebuilds every stale line as a plain
    // pass would.
    std::uint64_t configStamp_ = 0;
    // The rows on screen while a pass runs: storing attributes there repaints them.
    int shownFrom_ = 0;
    int shownTo_ = -1;
    // Reused by the pass for each line's runs before they are stored.
    std::vector<TAttrRun> runsScratch_;
};

}  // namespace zt
