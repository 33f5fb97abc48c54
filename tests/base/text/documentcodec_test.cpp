// Text into and out of a document by its encoding: a UTF-8 document keeps every character as
// itself, a Windows-1251 one follows the replacement rule.
#include <gtest/gtest.h>

#include "DocumentCodec.h"

namespace {

using utf8::Replacement;
using utf8::TDocumentCodec;

TEST(DocumentCodec, AUtf8DocumentHoldsEveryCharacterAsItself) {
    const TDocumentCodec doc{true, Replacement::CharacterReference};
    const std::string text = "<title>Цены 😀</title> 100 ₽ → 👩‍💻 🇷🇺 е\u0301";
    EXPECT_EQ(doc.FromUtf8(text), text);
    EXPECT_EQ(doc.ToUtf8(text), text);
    // What is not UTF-8 never gets in from outside, and leaves as U+FFFD.
    EXPECT_EQ(doc.FromUtf8("a\xFF"
                           "b"),
              "a\uFFFD"
              "b");
    EXPECT_EQ(doc.ToUtf8("Цена \xCF"), "Цена \uFFFD");
}

TEST(DocumentCodec, AWindows1251DocumentReplacesWhatItLacks) {
    EXPECT_EQ((TDocumentCodec{false, Replacement::CharacterReference}.FromUtf8("Цены 😀 ₽")),
              "\xD6\xE5\xED\xFB &#128512; &#8381;");
    EXPECT_EQ((TDocumentCodec{false, Replacement::CssEscape}.FromUtf8("content:\"₽\"")), "content:\"\\0020BD\"");
    EXPECT_EQ((TDocumentCodec{false, Replacement::QuestionMark}.FromUtf8("a😀")), "a?");
    EXPECT_EQ((TDocumentCodec{false, Replacement::QuestionMark}.ToUtf8("\xCF\xF0\xE8\xE2\xE5\xF2")), "Привет");
}

}  // namespace
