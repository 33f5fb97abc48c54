// The caption and the caret position line.
#include "FrameText.h"

#include <gtest/gtest.h>

#include <climits>

namespace tovu {
namespace {

// An empty path gives the program's name; any other path is shown whole, with its folders. The
// UTF-8 mark follows either form.
TEST(FrameText, CaptionNamesTheFileOrTheProgramAndMarksUtf8) {
    struct TCase {
        const char* Path;
        bool Utf8;
        const char* Caption;
    };
    const TCase cases[] = {
        {"", false, "Редактор HTML-файлов"},
        {"", true, "Редактор HTML-файлов (UTF-8)"},
        {"C:\\site\\a.html", false, "Web-страница: C:\\site\\a.html"},
        {"/home/ученик/сайт/index.html", true, "Web-страница: /home/ученик/сайт/index.html (UTF-8)"},
    };
    for (const TCase& c : cases) EXPECT_EQ(CaptionText(c.Path, c.Utf8), c.Caption) << c.Path;
}

TEST(FrameText, CaretPositionIsOneBasedWithFourBlanksBetween) {
    EXPECT_EQ(CaretPositionText(0, 0), "Строка: 1    Позиция: 1");
    EXPECT_EQ(CaretPositionText(41, 9), "Строка: 42    Позиция: 10");
    // One more than INT_MAX does not fit an int, so the numbers must be widened before one is
    // added.
    EXPECT_EQ(CaretPositionText(INT_MAX, INT_MAX), "Строка: 2147483648    Позиция: 2147483648");
    EXPECT_EQ(CaretPositionText(0, 4, 3), "Строка: 1    Позиция: 5    Байтов не в UTF-8: 3");
}

// The ampersand in front marks the access key and stays single. The later ones are doubled, since
// a menu shows two as one: the path /&&/x& has three and comes out with six.
TEST(FrameText, HistoryItemKeepsTheAccessKeyAndShowsThePathsAmpersands) {
    const std::pair<const char*, const char*> cases[] = {
        {"&1 /site/index.html", "&1 /site/index.html"},
        {"&2 /site/a&b.html", "&2 /site/a&&b.html"},
        {"&5 /&&/x&", "&5 /&&&&/x&&"},
        {"", ""},
    };
    for (const auto& [caption, text] : cases) EXPECT_EQ(HistoryItemText(caption), text) << caption;
}

}  // namespace
}  // namespace tovu
