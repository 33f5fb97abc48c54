// What the tables built from the menus read in a caption: its meaning, and the words of a row.
#include "CaptionParts.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

TEST(CaptionParts, TheMeaningOfACaptionFollowsItsDash) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<B> - жирный", "жирный"},
        {"<A> - гиперссылка (без адреса)", "гиперссылка"},
        {"&copy; - знак авторского права © ", "знак авторского права ©"},
        {"         ... BGCOLOR - цвет фона", "цвет фона"},
        {"<FONT>", ""},
        {"a - b - c", "b - c"},
        {"x - (всё в скобках)", "(всё в скобках)"},
    };
    for (const auto& [caption, meaning] : cases) EXPECT_EQ(MeaningOfCaption(caption), meaning) << caption;
}

TEST(CaptionParts, WordsAreWhatBlanksSeparate) {
    EXPECT_EQ(WordsOf("  href  target download "), (std::vector<std::string_view>{"href", "target", "download"}));
    EXPECT_EQ(WordsOf(""), std::vector<std::string_view>{});
    EXPECT_EQ(WordsOf("   "), std::vector<std::string_view>{});
    EXPECT_EQ(WordsOf("one"), std::vector<std::string_view>{"one"});
}

}  // namespace
}  // namespace authoring
