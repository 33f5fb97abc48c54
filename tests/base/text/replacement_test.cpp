// Which replacement a file gets, and what each replacement looks like.
#include <gtest/gtest.h>

#include "Replacement.h"

namespace {

using utf8::MakeReplacement;
using utf8::Replacement;
using utf8::ReplacementForFile;

TEST(ReplacementForFile, PagesAndTemplatesGetCharacterReferences) {
  EXPECT_EQ(ReplacementForFile("index.htm"), Replacement::CharacterReference);
  EXPECT_EQ(ReplacementForFile("index.html"), Replacement::CharacterReference);
  EXPECT_EQ(ReplacementForFile("page.htt"), Replacement::CharacterReference);
  EXPECT_EQ(ReplacementForFile("INDEX.HTM"), Replacement::CharacterReference);
  EXPECT_EQ(ReplacementForFile("/home/user/site/Страница1.Html"), Replacement::CharacterReference);
  EXPECT_EQ(ReplacementForFile("C:\\site\\page.HTT"), Replacement::CharacterReference);
}

TEST(ReplacementForFile, UntitledPageGetsCharacterReferences) {
  EXPECT_EQ(ReplacementForFile(""), Replacement::CharacterReference);
}

TEST(ReplacementForFile, StyleSheetsGetCssEscapes) {
  EXPECT_EQ(ReplacementForFile("style.css"), Replacement::CssEscape);
  EXPECT_EQ(ReplacementForFile("/site/STYLE.CSS"), Replacement::CssEscape);
}

TEST(ReplacementForFile, EverythingElseGetsQuestionMarks) {
  EXPECT_EQ(ReplacementForFile("notes.txt"), Replacement::QuestionMark);
  EXPECT_EQ(ReplacementForFile("script.js"), Replacement::QuestionMark);
  EXPECT_EQ(ReplacementForFile("page.html.bak"), Replacement::QuestionMark);
  EXPECT_EQ(ReplacementForFile("readme"), Replacement::QuestionMark);
  EXPECT_EQ(ReplacementForFile("/home/user/my.html/readme"), Replacement::QuestionMark);
  EXPECT_EQ(ReplacementForFile("page.htmlx"), Replacement::QuestionMark);
  EXPECT_EQ(ReplacementForFile("page."), Replacement::QuestionMark);
}

TEST(MakeReplacement, QuestionMark) {
  EXPECT_EQ(MakeReplacement(0x1F600, Replacement::QuestionMark, true).View(), "?");
}

TEST(MakeReplacement, CharacterReferenceIsDecimal) {
  EXPECT_EQ(MakeReplacement(0x80, Replacement::CharacterReference, false).View(), "&#128;");
  EXPECT_EQ(MakeReplacement(0x4E2D, Replacement::CharacterReference, true).View(), "&#20013;");
  EXPECT_EQ(MakeReplacement(0x1F600, Replacement::CharacterReference, false).View(), "&#128512;");
  EXPECT_EQ(MakeReplacement(0x10FFFF, Replacement::CharacterReference, false).View(), "&#1114111;");
}

TEST(MakeReplacement, CssEscapeHasSixHexDigits) {
  EXPECT_EQ(MakeReplacement(0xE9, Replacement::CssEscape, false).View(), "\\0000E9");
  EXPECT_EQ(MakeReplacement(0x1F600, Replacement::CssEscape, false).View(), "\\01F600");
  EXPECT_EQ(MakeReplacement(0x10FFFF, Replacement::CssEscape, false).View(), "\\10FFFF");
  EXPECT_EQ(MakeReplacement(0x4E2D, Replacement::CssEscape, true).View(), "\\004E2D ");
}

}  // namespace
