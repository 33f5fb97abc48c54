// Whether the selection holds text agrees with the text the editor would copy.
#include "SelectionText.h"

#include "ztCustomMemo.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

TEST(SelectionText, AgreesWithTheSelectedTextForEveryKindOfRange) {
    zt::TztCustomMemo memo;
    memo.SetLines(std::vector<std::string>{"abc", "", "defgh"});
    struct TCase {
        zt::TCaretPos Anchor;
        zt::TCaretPos End;
    };
    const TCase cases[] = {
        {{1, 0}, {1, 0}},  // empty
        {{0, 0}, {2, 0}},  // within a line
        {{2, 0}, {0, 0}},  // backwards
        {{3, 0}, {7, 0}},  // wholly past the end
        {{2, 0}, {7, 0}},  // over the end
        {{0, 1}, {4, 1}},  // on an empty line
        {{5, 0}, {0, 1}},  // over a line break only
        {{4, 2}, {1, 0}},  // several lines, backwards
        {{0, 7}, {3, 7}},  // on no line at all
    };
    for (const TCase& c : cases) {
        memo.SetSelection(c.Anchor, c.End);
        EXPECT_EQ(SelectionHasText(memo), !memo.GetSelText().empty())
            << c.Anchor.Col << "," << c.Anchor.Line << " - " << c.End.Col << "," << c.End.Line;
    }
}

}  // namespace
}  // namespace tovu
