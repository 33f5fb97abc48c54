// One hint of the page check: what is wrong, where, and the sentence that explains it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace authoring {

enum class THintKind : std::uint8_t {
    UnclosedTag,          // a start tag never closed
    StrayEndTag,          // an end tag with no start tag open
    MisplacedTag,         // a start tag a browser drops where it stands (a second <body>)
    NotAllowedHere,       // an element that may not stand right inside its parent (<p> in <table>)
    UnknownElement,       // a tag HTML does not have
    UnknownAttribute,     // an attribute the element does not have
    RepeatedAttribute,    // the same attribute twice in one tag
    RepeatedId,           // two elements with one id
    UnknownEntity,        // &nbp;
    EntitySemicolon,      // &copy without its ";"
    MissingQuote,         // a value's quote never closed
    UnfinishedTag,        // a tag without its ">"
    BadComment,           // a comment that is not <!-- … -->
    TooDeep,              // elements nested too deep for the structure to be checked
    MissingDoctype,       // no <!DOCTYPE html>
    MisplacedDoctype,     // <!DOCTYPE html> after other tags
    MissingTitle,         // no <title>
    MissingAlt,           // <img> without alt
    ObsoleteElement,      // <font>, <center>
    ObsoleteAttribute,    // bgcolor, align
    MissingCharset,       // no <meta charset> in a page with letters beyond ASCII
    WrongCharset,         // <meta charset> names another encoding than the file's
    CssUnknownProperty,   // colr: red
    CssMissingSemicolon,  // color: red background: blue
    CssMissingColon,      // color red;
    CssUnclosedBlock,     // p { … without its "}"
    CssStrayBrace,        // a "}" with no block open
    CssMissingUnit,       // width: 100
    CssBadColour,         // #ff00, redd
};

// The kind's stable name, as the tests and the hint list know it: "unclosed-tag".
[[nodiscard]] std::string_view HintKey(THintKind kind) noexcept;

struct TPageHint {
    THintKind Kind = THintKind::UnclosedTag;
    // Where the fault is, 0-based: the line, and the column as the user sees it (user-perceived
    // characters of a UTF-8 page, bytes of a Windows-1251 one).
    int Line = 0;
    int Column = 0;
    // How many columns the fault takes from there, at least 1 (the underline's width).
    int Length = 1;
    // The same as bytes [From, To) of the line, as the editor's positions are; To at most the
    // line's end.
    int From = 0;
    int To = 0;
    // A short Russian sentence a beginner understands: «Тег <b> открыт в строке 12, но не закрыт».
    std::string Text;

    friend bool operator==(const TPageHint&, const TPageHint&) = default;
};

}  // namespace authoring
