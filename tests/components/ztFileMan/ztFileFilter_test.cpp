// The filter string, its Qt form and the filter index of a file's extension.
#include <gtest/gtest.h>

#include "ztFileFilter.h"

namespace zt::test {
namespace {

constexpr const char* kDefaultFilter =
    "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|Шаблоны для препроцессора HTT (*.htt)|*.htt|"
    "Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*";

TEST(FileFilter, ParsesPairsInIndexOrder) {
    const std::vector<TFilterEntry> entries = ParseFilter(kDefaultFilter);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], (TFilterEntry{"Файлы на языке HTML (*.htm;*.html)", {"*.htm", "*.html"}}));
    EXPECT_EQ(entries[1], (TFilterEntry{"Шаблоны для препроцессора HTT (*.htt)", {"*.htt"}}));
    EXPECT_EQ(entries[3], (TFilterEntry{"Все файлы (*.*)", {"*.*"}}));
    EXPECT_TRUE(ParseFilter("").empty());
    // A description without its patterns is no choice.
    EXPECT_EQ(ParseFilter("Текст|*.txt|Лишнее").size(), 1u);
}

TEST(FileFilter, QtNameFiltersCarryBlankSeparatedPatterns) {
    EXPECT_EQ(NameFilters(kDefaultFilter),
              (std::vector<std::string>{"Файлы на языке HTML (*.htm *.html)", "Шаблоны для препроцессора HTT (*.htt)",
                                        "Стилевые файлы (*.css)", "Все файлы (*)"}));
    // The picture and link dialogs' descriptions list their patterns with commas.
    EXPECT_EQ(NameFilters("Web-страницы (*.htm,*.html)|*.htm;*.html|Рисунки Web (*.gif,*.jpg,*.png)|*.gif;*.jpg;*.png"),
              (std::vector<std::string>{"Web-страницы (*.htm *.html)", "Рисунки Web (*.gif *.jpg *.png)"}));
    // A description that does not show its patterns gets them appended.
    EXPECT_EQ(NameFilter({"Страницы (старые)", {"*.shtml"}}), "Страницы (старые) (*.shtml)");
    EXPECT_EQ(NameFilter({"Без шаблона", {}}), "Без шаблона (*)");
}

TEST(FileFilter, IndexFollowsTheExtension) {
    struct Case {
        const char* ext;
        int expected;
    } cases[] = {
        {".htm", 1}, {".html", 1}, {".htt", 2},
        {".css", 3}, {".CSS", 7},  // letter case counts: not listed, the index stays
        {".txt", 7}, {"", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        EXPECT_EQ(FilterIndexFor(kDefaultFilter, c.ext, 7), c.expected);
    }
}

}  // namespace
}  // namespace zt::test
