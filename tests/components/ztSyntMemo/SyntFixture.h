// Shared helpers of the colouring control's tests: the main window's configuration, attribute
// strings written as digits, and the tokens of a line.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ztSyntaxMemo.h"

namespace zt::test {

// The main window's set-up: a tag style after the scanner's three, with the pair "<>".
inline int AddTagStyle(TztSyntaxMemo& m) {
    const int tag = m.Styles().Add(clBlue, clWhite, 0);
    m.AddBrackets(tag, {"<>"});
    return tag;
}

// An attribute string as one digit per character (style indices below 10), "4440000" for «<p>Hello».
inline std::string Digits(const std::string& attrs) {
    std::string out;
    for (const char a : attrs) out += static_cast<char>('0' + static_cast<unsigned char>(a));
    return out;
}

inline std::string AttrDigits(const TztSyntaxMemo& m, int line) { return Digits(m.GetLineAttrs(line)); }

inline std::vector<std::string> AllAttrDigits(const TztSyntaxMemo& m) {
    std::vector<std::string> out;
    for (int i = 0; i < m.Lines().Count(); ++i) out.push_back(AttrDigits(m, i));
    return out;
}

inline void Load(TztSyntaxMemo& m, const std::vector<std::string>& lines) {
    m.SetLines(lines);
    m.MoveCaret(0, 0);
    m.ResetSelection();
    m.ClearUndo();
}

struct Tok {
    std::string Text;
    int Style = 0;
    TTokenKind Kind = TTokenKind::tkWord;
    friend bool operator==(const Tok&, const Tok&) = default;
    friend void PrintTo(const Tok& t, std::ostream* os) {
        *os << "{\"" << t.Text << "\", " << t.Style << ", kind " << static_cast<int>(t.Kind) << "}";
    }
};

// Every token of s from the scanner state the control holds now, through NextToken. Each token
// must be the characters between the old and the new position; a token that consumes nothing
// fails the test instead of looping.
inline std::vector<Tok> TokensOf(TztSyntaxMemo& m, const std::string& s) {
    std::vector<Tok> out;
    int pos = 1;
    for (;;) {
        std::string token;
        int style = -1;
        TTokenKind kind = TTokenKind::tkWord;
        const int before = pos;
        m.NextToken(s, pos, token, style, kind);
        if (kind == TTokenKind::tkEndOfLine) {
            EXPECT_EQ(pos, -1);
            EXPECT_TRUE(token.empty());
            EXPECT_EQ(style, 0);
            break;
        }
        if (pos <= before || s.substr(static_cast<std::size_t>(before - 1), token.size()) != token ||
            pos != before + static_cast<int>(token.size())) {
            ADD_FAILURE() << "token \"" << token << "\" at " << before << " does not advance over itself";
            break;
        }
        out.push_back({token, style, kind});
    }
    return out;
}

}  // namespace zt::test
