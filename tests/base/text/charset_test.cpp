// The encoding a page declares in its <meta> tag.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "CharsetDeclaration.h"

namespace {

TEST(CharsetDeclaration, TheFirstMetaThatNamesOneInTheFirstKilobyte) {
    // The answer is the label in lower case but otherwise as written, so "utf8" doesn't become
    // "utf-8"; an empty string means nothing was declared. The word charset counts only as an
    // attribute or inside content with a "=" after it, which is why the description and
    // "charset-info" rows go on to the real declaration. The tag itself is 20 bytes: after 1000
    // spaces it ends at 1020, inside the first 1024, while after 1100 it starts too late.
    const std::pair<std::string, const char*> cases[] = {
        {"<meta charset=\"UTF-8\">", "utf-8"},
        {"<META CHARSET=utf8>", "utf8"},
        {"<meta charset = 'windows-1251' />", "windows-1251"},
        {"<meta charset=cp1251/>", "cp1251"},
        {"<meta name=viewport content=x><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Windows-1251\">",
         "windows-1251"},
        {"<meta content=\"text/html;charset=koi8-r\" http-equiv=content-type>", "koi8-r"},
        {"<meta name=description content=\"the charset of the page\"><meta charset=utf-8>", "utf-8"},
        {"<meta name=\"charset-info\" charset=\"utf-8\">", "utf-8"},
        {"<meta charset=utf-8", "utf-8"},
        {"<p>charset=utf-8</p>", ""},
        // A tag that is commented out declares nothing; the next one after the comment does.
        {"<!-- <meta charset=utf-8> -->", ""},
        {"<!-- old: <meta charset=utf-8> --><meta charset=windows-1251>", "windows-1251"},
        {"<!-- a --><meta charset=koi8-r><!-- b -->", "koi8-r"},
        {"<!-- never closed <meta charset=utf-8>", ""},
        {"<meta name=generator>", ""},
        {"", ""},
        {std::string(1100, ' ') + "<meta charset=utf-8>", ""},
        {std::string(1000, ' ') + "<meta charset=utf-8>", "utf-8"},
    };
    for (const auto& [page, charset] : cases) EXPECT_EQ(utf8::DeclaredCharset(page), charset) << page;
}

TEST(CharsetDeclaration, Utf8IsDeclaredByAnyOfItsNames) {
    // The whole label has to match: "utf-8x" begins with a valid name and is still refused, and
    // utf-16 is not taken for UTF-8 either. The name in plain text outside a meta tag declares
    // nothing.
    const std::pair<std::string, bool> cases[] = {
        {"<html><head><meta charset=\"utf-8\"></head>", true},
        {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">", true},
        {"<meta charset=utf8>", true},
        {"<meta charset=unicode-1-1-utf-8>", true},
        {"<meta charset=\"windows-1251\">", false},
        {"<meta charset=utf-16>", false},
        {"<meta charset=utf-8x>", false},
        {"<p>utf-8</p>", false},
        {"", false},
    };
    for (const auto& [page, utf8] : cases) EXPECT_EQ(utf8::DeclaresUtf8(page), utf8) << page;
    // The code page has aliases as well, and another Cyrillic encoding such as koi8-r must not
    // pass for one of them.
    EXPECT_TRUE(utf8::IsCp1251Label("x-cp1251"));
    EXPECT_FALSE(utf8::IsCp1251Label("koi8-r"));
}

}  // namespace
