// A line's characters (a slice of a block, a buffer of its own, or a few kept in the line itself)
// and a text held as lines.
#include <gtest/gtest.h>

#include <string>

#include "ztLinesText.h"

using namespace zt;

TEST(LineText, ShortLongSliceAndAPartOfItselfAllReadBack) {
    struct Case {
        const char* name;
        std::string text;
        bool ownBuffer;
    };
    const Case cases[] = {
        {"nothing", "", false},
        {"one character", "x", false},
        {"as many as the line holds itself", "12345678", false},
        {"one more", "123456789", true},
        {"a long line", std::string(300, 'a'), true},
    };
    for (const Case& c : cases) {
        TLineText t(c.text);
        EXPECT_EQ(t.View(), c.text) << c.name;
        EXPECT_FALSE(t.IsSlice()) << c.name;
        EXPECT_EQ(t.OwnBytes() > 0, c.ownBuffer) << c.name;
        TLineText moved(std::move(t));
        EXPECT_EQ(moved.View(), c.text) << c.name;
        EXPECT_TRUE(t.empty()) << c.name;
        // Assigned a part of itself, from its start and from its middle.
        const std::string expected = c.text.size() > 2 ? c.text.substr(1, c.text.size() - 2) : std::string();
        moved.Assign(moved.View().substr(c.text.empty() ? 0 : 1, expected.size()));
        EXPECT_EQ(moved.View(), expected) << c.name;
    }
    const std::string block = "slice of a block";
    const TLineText slice = TLineText::Slice(block);
    EXPECT_TRUE(slice.IsSlice());
    EXPECT_EQ(slice.View().data(), block.data());
    EXPECT_EQ(slice.OwnBytes(), 0u);
    TLineText grown("short");
    grown.Assign(std::string(40, 'g'));  // from the line itself to a buffer and back
    EXPECT_EQ(grown.View(), std::string(40, 'g'));
    grown.Assign("ab");
    EXPECT_EQ(grown.View(), "ab");
    EXPECT_EQ(grown.OwnBytes(), 0u);
}

TEST(LinesText, JoinedOnAndMeasuredFromAStart) {
    TLinesText a = TLinesText::FromCrLf("one\r\ntwo");
    a.Append(TLinesText::FromCrLf("more\r\nthree\r\n"));
    EXPECT_EQ(a.CrLf(), "one\r\ntwomore\r\nthree\r\n");
    EXPECT_EQ(a.EndFrom({4, 2}), (TCaretPos{0, 5}));
    EXPECT_EQ(TLinesText::OneLine("abc").EndFrom({4, 2}), (TCaretPos{7, 2}));
    EXPECT_TRUE(TLinesText().Empty());
    EXPECT_FALSE(TLinesText::FromCrLf("\r\n").Empty());
}
