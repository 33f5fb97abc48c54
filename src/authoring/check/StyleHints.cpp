// The program's own check of CSS: blocks and their braces, each declaration's property, colon and
// semicolon, numbers without their unit and colours that are none. A .css page is one style
// sheet; an HTML page has one in each <style> block and a declaration list in each style
// attribute.
#include "PageChecks.h"

#include "CaptionParts.h"
#include "CssProperties.h"
#include "CssTokens.h"

#include <algorithm>
#include <span>

namespace authoring {

namespace {

// Splits a stretch of page text into CSS tokens and adds a hint to the page for each mistake it
// recognises. A checker is built per stretch and run once, as a sheet or as a bare declaration
// list. One pass over the tokens without blanks and comments cuts them at semicolons and braces,
// with a stack of open blocks telling whether a piece is a declaration. Such a piece is tested for
// name, colon and known property, and then its value is judged by that property's flags. Token
// offsets count from the start of the page text, so hints need no conversion.
[[nodiscard]] bool IsHexDigit(char c) noexcept {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "10", "-1.5", ".5": a number with nothing after it.
[[nodiscard]] bool IsBareNumber(std::string_view word) noexcept {
    // One sign at most is taken off, so "+-1" fails in the loop below.
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
    bool digits = false;
    bool point = false;
    for (const char c : word) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // A sign or a point alone, or an empty word, has no digit and is no number; "5." passes.
    return digits;
}

// Meant for a word that has passed IsBareNumber: "-0.0" is zero and "0.5" is not, but a word
// without digits would count as zero too.
[[nodiscard]] bool IsZero(std::string_view number) noexcept {
    return number.find_first_of("123456789") == std::string_view::npos;
}

// These keywords are valid for every property, so a colour property must accept them although they
// name no colour. Case is ignored, as CSS does.
[[nodiscard]] bool IsCssWideKeyword(std::string_view word) {
    const std::string lower = LowerAscii(word);
    return lower == "inherit" || lower == "initial" || lower == "unset" || lower == "revert" || lower == "revert-layer";
}

// What a block holds: declarations (a rule's, @font-face's) or rules (@media's, @keyframes').
enum class TBlockKind { Declarations, Rules };

class TStyleChecker {
public:
    // Tokens come from the part between from and to, while text_ stays the whole page text that
    // their offsets index.
    TStyleChecker(TCheckedPage& page, std::size_t from, std::size_t to)
        : page_(page), text_(page.Text()), tokens_(CssTokens(page.Text(), from, to)) {
        for (const TCssToken& token : tokens_) {
            if (token.Kind != TCssTokenKind::Blank && token.Kind != TCssTokenKind::Comment)
                significant_.push_back(token);
        }
    }

    // A style sheet: rules at the top, each with its block.
    void Sheet() { run(false); }
    // A style attribute's value: declarations alone.
    void DeclarationList() { run(true); }

private:
    struct TOpenBlock {
        std::size_t Brace = 0;
        TBlockKind Kind = TBlockKind::Declarations;
    };

    [[nodiscard]] std::string_view textOf(const TCssToken& token) const {
        return text_.substr(token.Start, token.End - token.Start);
    }

    // The flag decides only what the text outside any block is: declarations in a style attribute,
    // rules in a sheet. Inside a block, the innermost open one decides.
    void run(bool declarationsOnly) {
        std::vector<TOpenBlock> open;
        std::size_t preludeStart = 0;
        int depth = 0;  // of brackets inside the prelude
        auto inDeclarations = [&] {
            return open.empty() ? declarationsOnly : open.back().Kind == TBlockKind::Declarations;
        };
        for (std::size_t i = 0; i < significant_.size(); ++i) {
            const TCssToken& token = significant_[i];
            if (token.Kind != TCssTokenKind::Delimiter) continue;
            const char c = text_[token.Start];
            if (c == '(' || c == '[') ++depth;
            // An extra closing bracket must not take the depth below zero, or a later opening one
            // would no longer be counted.
            if ((c == ')' || c == ']') && depth > 0) --depth;
            // Inside brackets these characters end nothing. In "a:not([x]) {" the depth goes 1, 2,
            // 1, 0, so the brace is seen at depth 0 and opens the block.
            if (depth > 0 || (c != ';' && c != '{' && c != '}')) continue;
            const std::span<const TCssToken> prelude(significant_.data() + preludeStart, i - preludeStart);
            if (c == '{') {
                open.push_back({token.Start, blockKind(prelude)});
            } else {
                // This must come before the pop below: in "a { color: red }" the closing brace
                // also ends the last declaration, which still belongs to the block being closed.
                if (inDeclarations()) declaration(prelude);
                if (c == '}') {
                    if (open.empty()) {
                        page_.Add(THintKind::CssStrayBrace, token.Start, token.End,
                                  "Лишняя }: здесь не открыт ни один блок");
                    } else {
                        open.pop_back();
                    }
                }
            }
            preludeStart = i + 1;
        }
        // The last declaration needs no semicolon, so "color: red" in a style attribute is still
        // waiting here when the tokens run out.
        if (inDeclarations())
            declaration(
                std::span<const TCssToken>(significant_.data() + preludeStart, significant_.size() - preludeStart));
        // Whatever is still on the stack never met its closing brace; the outermost block is
        // reported first, each at its own opening brace.
        for (const TOpenBlock& block : open) {
            page_.Add(THintKind::CssUnclosedBlock, block.Brace, block.Brace + 1,
                      "Блок { в строке " + std::to_string(page_.LineNumber(block.Brace)) + " не закрыт: нет }");
        }
    }

    // Only the first token counts: "@media print" gives Rules, while a selector, "@font-face" or
    // an empty prelude gives Declarations.
    [[nodiscard]] TBlockKind blockKind(std::span<const TCssToken> prelude) const {
        if (prelude.empty() || prelude.front().Kind != TCssTokenKind::Word) return TBlockKind::Declarations;
        const std::string name = LowerAscii(textOf(prelude.front()));
        for (const std::string_view rules : {"@media", "@supports", "@layer", "@container", "@document", "@scope",
                                             "@starting-style", "@keyframes", "@-webkit-keyframes"}) {
            if (name == rules) return TBlockKind::Rules;
        }
        return TBlockKind::Declarations;
    }

    void declaration(std::span<const TCssToken> tokens) {
        // An empty piece, as between two semicolons, is passed over in silence, and so is one that
        // begins with something other than a word.
        if (tokens.empty() || tokens.front().Kind != TCssTokenKind::Word) return;
        const TCssToken& nameToken = tokens.front();
        // Lower case makes the table lookup ignore case; the messages show the name that way too.
        const std::string name = LowerAscii(textOf(nameToken));
        // Custom properties and the browsers' own (-webkit-…) are not the table's to judge.
        if (name.starts_with('-') || name.starts_with('@')) return;
        if (tokens.size() < 2 || !tokens[1].Is(':', text_)) {
            page_.Add(THintKind::CssMissingColon, nameToken.Start, nameToken.End,
                      "После имени свойства " + name + " нужно двоеточие");
            // Without the colon it is unclear where the value begins, so nothing more is judged in
            // this piece.
            return;
        }
        const TCssProperty* property = FindCssProperty(name);
        if (!property) {
            std::string text = "В CSS нет свойства " + name;
            if (const std::string_view nearest = NearestCssProperty(name); !nearest.empty())
                text += ": может быть, " + std::string(nearest) + "?";
            page_.Add(THintKind::CssUnknownProperty, nameToken.Start, nameToken.End, std::move(text));
            // The value is left alone, since the tests on it depend on the flags of a known
            // property.
            return;
        }
        // The name and the colon are cut off. "color:" leaves an empty span, for which value()
        // adds no hint.
        value(*property, tokens.subspan(2));
    }

    void value(const TCssProperty& property, std::span<const TCssToken> tokens) {
        int depth = 0;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const TCssToken& token = tokens[i];
            if (token.Is('(', text_)) ++depth;
            if (token.Is(')', text_) && depth > 0) --depth;
            // Words inside round brackets are arguments of a function and follow its rules, so the
            // 255 in "rgb(255, 0, 0)" is not taken for a length without its unit.
            if (depth > 0 || token.Kind != TCssTokenKind::Word) continue;
            const std::string_view word = textOf(token);
            const bool called = i + 1 < tokens.size() && tokens[i + 1].Is('(', text_);
            const bool afterBang = i > 0 && tokens[i - 1].Is('!', text_);
            // "color: red background: blue": the next declaration begins without a semicolon.
            if (i > 0 && i + 1 < tokens.size() && tokens[i + 1].Is(':', text_) && FindCssProperty(LowerAscii(word))) {
                // The mark goes on the token before the new name, where the semicolon belongs: on
                // "red" in the example above.
                page_.Add(THintKind::CssMissingSemicolon, tokens[i - 1].Start, tokens[i - 1].End,
                          "После значения свойства " + std::string(property.Name) + " нет точки с запятой");
                // The rest is checked as a declaration of its own, so several missing semicolons
                // in a row are each found. The span is shorter every time, which ends the
                // recursion; returning afterwards keeps those words from being judged by this
                // property too.
                declaration(tokens.subspan(i));
                return;
            }
            // A function's name, such as rgb before its bracket, and the word after "!" in
            // "!important" are neither lengths nor colour names.
            if (called || afterBang) continue;
            // "width: 10" gets a hint that suggests "10px"; "width: 0" gets none, because a zero
            // length needs no unit.
            if (property.Length && IsBareNumber(word) && !IsZero(word)) {
                page_.Add(THintKind::CssMissingUnit, token.Start, token.End,
                          "У значения " + std::string(word) + " нет единицы измерения: например, " + std::string(word) +
                              "px");
            } else if (word.front() == '#') {
                // This test does not ask whether the property takes a colour.
                const std::string_view digits = word.substr(1);
                const bool hex = std::all_of(digits.begin(), digits.end(), IsHexDigit);
                const std::size_t n = digits.size();
                // Four and eight digits are the forms with transparency. "#12345" fails by length
                // and "#12g" by its last character; a lone "#" passes the digit test, being empty,
                // and fails by length.
                if (!hex || (n != 3 && n != 4 && n != 6 && n != 8)) {
                    page_.Add(THintKind::CssBadColour, token.Start, token.End,
                              "Неверный цвет " + std::string(word) +
                                  ": после # нужны 3 или 6 шестнадцатеричных цифр (0–9, a–f)");
                }
            } else if (property.Colour && !IsBareNumber(word) && !IsCssColourName(word) && !IsCssWideKeyword(word)) {
                // Bare numbers do not get here, so the 0 in a value that may also hold a colour is
                // not called an unknown colour.
                page_.Add(
                    THintKind::CssBadColour, token.Start, token.End,
                    "Цвета " + std::string(word) + " в CSS нет: проверьте название или задайте код, например #ff0000");
            }
        }
    }

    TCheckedPage& page_;
    // A view, not a copy: the page's text must stay in place and unchanged while the checker
    // works.
    std::string_view text_;
    std::vector<TCssToken> tokens_;
    std::vector<TCssToken> significant_;
};

}  // namespace

void AddStyleHints(TCheckedPage& page, bool isStyleSheet) {
    if (isStyleSheet) {
        TStyleChecker(page, 0, page.Text().size()).Sheet();
        return;
    }
    for (const THtmlTag& tag : page.Tags()) {
        if (tag.Kind != THtmlTagKind::Start) continue;
        // The sheet is the text between the end of the start tag and ContentEnd, so an element
        // without its end tag is passed over.
        if (tag.NameIs("style") && tag.Closed && !tag.SelfClosing) TStyleChecker(page, tag.End, tag.ContentEnd).Sheet();
        // Tested for every start tag, a style element included. An attribute written without a
        // value has no text to check.
        if (const TTagAttribute* style = tag.FindAttribute("style"); style && style->HasValue)
            TStyleChecker(page, style->ValueStart, style->ValueEnd).DeclarationList();
    }
}

}  // namespace authoring
