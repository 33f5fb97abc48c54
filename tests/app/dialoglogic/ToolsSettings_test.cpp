// The settings dialog's rows: the rule editor's mask field and the row's caption, and the delete
// questions.
#include "ToolsSettings.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

TEST(RuleCaption, TheMaskFieldBehindItsPrefixAndBack) {
    EXPECT_EQ(RuleCaption("htt"), "*.htt");
    EXPECT_EQ(RuleCaption("HTT"), "*.HTT");
    EXPECT_EQ(MaskField("*.htt"), "htt");
    EXPECT_EQ(MaskField("*.шбл"), "шбл");
    EXPECT_EQ(MaskField("*."), "");
    // An entry written by hand without the prefix loses nothing.
    EXPECT_EQ(MaskField("htt"), "htt");
    EXPECT_EQ(MaskField("*htt"), "*htt");
}

TEST(DeleteQuestions, NameTheRow) {
    EXPECT_EQ(DeleteRuleQuestion("*.htt"), "Вы отменяете предварительную обработку файлов '*.htt'. Продолжить?");
    EXPECT_EQ(DeleteKeyQuestion("Ctrl+Alt+C"), "Вы удаляете сочетание клавиш 'Ctrl+Alt+C'. Продолжить?");
}

TEST(NewFileEncoding, OnlyUtf8IsUtf8) {
    EXPECT_TRUE(IsUtf8Encoding("UTF8"));
    for (const char* other : {"ANSI", "", "utf8", "UTF-8"}) EXPECT_FALSE(IsUtf8Encoding(other)) << other;
    EXPECT_EQ(EncodingName(true), "UTF8");
    EXPECT_EQ(EncodingName(false), "ANSI");
}

}  // namespace
}  // namespace tovu
