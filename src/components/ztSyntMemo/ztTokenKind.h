// The kinds of token the scanner tells apart; the values are part of the control's interface.
#pragma once

namespace zt {

enum class TTokenKind : int {
    tkKeyword = 0,     // equal to a WordList entry
    tkBracket = 1,     // a bracket run, or its continuation on a later line
    tkSpecial = 2,     // a SpecialList prefix
    tkDelimiter = 3,   // one delimiter character
    tkBlank = 4,       // a run of blanks
    tkEndOfLine = 5,   // nothing: the line is exhausted
    tkInteger = 6,     // digits
    tkReal = 7,        // digits and points with exactly one point
    tkComment = 8,     // a line comment, a comment opener, or comment text
    tkWord = 9,        // any other run of non-delimiters
    tkBadNumber = 10,  // digits and points with two or more points
};

}  // namespace zt
