// Which replacement a file gets, and what each replacement looks like.
#include <gtest/gtest.h>

#include <string_view>

#include "Replacement.h"

namespace {

using utf8::MakeReplacement;
using utf8::Replacement;
using utf8::ReplacementForFile;

struct FileCase {
    std::string_view fileName;
    Replacement expected;
};

// Pages and page templates get character references, style sheets CSS escapes, everything else
// question marks; the extension is the last one of the file name, in any letter case, and an
// untitled page (no name) counts as a page.
constexpr FileCase kFileCases[] = {
    {"index.htm", Replacement::CharacterReference},
    {"index.html", Replacement::CharacterReference},
    {"page.htt", Replacement::CharacterReference},
    {"INDEX.HTM", Replacement::CharacterReference},
    {"/home/user/site/Страница1.Html", Replacement::CharacterReference},
    {"C:\\site\\page.HTT", Replacement::CharacterReference},
    {"", Replacement::CharacterReference},
    {"style.css", Replacement::CssEscape},
    {"/site/STYLE.CSS", Replacement::CssEscape},
    {"notes.txt", Replacement::QuestionMark},
    {"script.js", Replacement::QuestionMark},
    {"page.html.bak", Replacement::QuestionMark},
    {"readme", Replacement::QuestionMark},
    {"/home/user/my.html/readme", Replacement::QuestionMark},
    {"page.htmlx", Replacement::QuestionMark},
    {"page.", Replacement::QuestionMark},
};

TEST(ReplacementForFile, FollowsTheKindOfDocument) {
    for (const FileCase& c : kFileCases) {
        EXPECT_EQ(ReplacementForFile(c.fileName), c.expected) << '"' << c.fileName << '"';
    }
}

struct TextCase {
    char32_t codePoint;
    Replacement mode;
    bool blankAfter;
    std::string_view expected;
};

// A question mark whatever the character; a decimal reference; a CSS escape of six upper-case
// hex digits, with the blank after it only when asked for.
constexpr TextCase kTextCases[] = {
    {0x1F600, Replacement::QuestionMark, true, "?"},
    {0x80, Replacement::CharacterReference, false, "&#128;"},
    {0x4E2D, Replacement::CharacterReference, true, "&#20013;"},
    {0x1F600, Replacement::CharacterReference, false, "&#128512;"},
    {0x10FFFF, Replacement::CharacterReference, false, "&#1114111;"},
    {0xE9, Replacement::CssEscape, false, "\\0000E9"},
    {0x1F600, Replacement::CssEscape, false, "\\01F600"},
    {0x10FFFF, Replacement::CssEscape, false, "\\10FFFF"},
    {0x4E2D, Replacement::CssEscape, true, "\\004E2D "},
};

TEST(MakeReplacement, WritesEachModesForm) {
    for (const TextCase& c : kTextCases) {
        EXPECT_EQ(MakeReplacement(c.codePoint, c.mode, c.blankAfter).View(), c.expected)
            << "U+" << std::hex << static_cast<unsigned>(c.codePoint) << " mode " << static_cast<int>(c.mode);
    }
}

}  // namespace
