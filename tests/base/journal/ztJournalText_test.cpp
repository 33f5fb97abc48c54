// A record's text as the editor hands it over: whatever is copied, shared and broken, in whatever
// order, gives the same bytes as joining them; bytes shared one after another in a block are one
// piece; the blocks stay alive as long as the text.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "ztJournalText.h"

namespace zt::test {
namespace {

using TBlock = TJournalText::TBlock;

TBlock Block(std::string bytes) { return std::make_shared<const std::string>(std::move(bytes)); }

TEST(JournalText, CopiesSharesAndBreaksInAnyOrderGiveTheirBytesJoined) {
    const TBlock first = Block("alpha\r\nbeta\r\ngamma\ndelta\r\n");
    const TBlock second = Block("one\r\ntwo\r\nthree");
    std::mt19937 random(27);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE(round);
        TJournalText t;
        std::string expected;
        // Where the bytes taken last from each block end: often the next ones start there.
        std::size_t ends[2] = {0, 0};
        for (std::size_t step = 0, steps = pick(16); step < steps; ++step) {
            const std::size_t b = pick(2);
            const TBlock& block = b == 0 ? first : second;
            const std::size_t from = pick(2) == 0 ? ends[b] : pick(block->size() + 1);
            const std::string_view bytes = std::string_view(*block).substr(from, pick(block->size() - from + 1));
            ends[b] = from + bytes.size();
            switch (pick(3)) {
                case 0:
                    t.Copy(bytes);
                    expected += bytes;
                    break;
                case 1:
                    t.Share(bytes, block);
                    expected += bytes;
                    break;
                case 2:
                    t.Break();
                    expected += "\r\n";
                    break;
            }
        }
        EXPECT_EQ(t.Bytes(), expected);
        EXPECT_EQ(t.Size(), expected.size());
    }
}

TEST(JournalText, BytesSharedOneAfterAnotherInABlockAreOnePiece) {
    const TBlock block = Block("<p>one</p>\r\n<p>two</p>");
    const std::string_view all(*block);
    TJournalText t;
    t.Copy("x");
    t.Share(all.substr(0, 5), block);
    t.Share(all.substr(5, 7), block);
    t.Share(all.substr(12), block);
    EXPECT_EQ(t.Pieces(), 2u) << "the copied byte, then one piece of the block";
    EXPECT_EQ(t.Blocks(), 1u);
    EXPECT_EQ(t.Bytes(), "x<p>one</p>\r\n<p>two</p>");
    // A break between them is not in the block: a piece each.
    TJournalText broken;
    broken.Share(all.substr(0, 10), block);
    broken.Break();
    broken.Share(all.substr(12), block);
    broken.Break();
    broken.Break();
    EXPECT_EQ(broken.Pieces(), 3u);
    EXPECT_EQ(broken.Bytes(), "<p>one</p>\r\n<p>two</p>\r\n\r\n");
    // Bytes that do not lie in the block given are copied.
    TJournalText stray;
    stray.Share("elsewhere", block);
    stray.Share("none", nullptr);
    EXPECT_EQ(stray.Blocks(), 0u);
    EXPECT_EQ(stray.Bytes(), "elsewherenone");
}

TEST(JournalText, ThePieceOfATextCutAtEveryBreakHasItsLoneBreaksWrittenAsCrLf) {
    const TBlock block = Block("a\nb\r\nc\rd\n\re");
    TJournalText t;
    t.Copy("<");
    t.Share(*block, block, 4);
    t.Break();
    EXPECT_EQ(t.Bytes(), "<a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
    EXPECT_EQ(t.Size(), t.Bytes().size());
    // Pieces of their own either side: never joined with one of them.
    TJournalText joined;
    joined.Share(std::string_view(*block).substr(0, 1), block);
    joined.Share(std::string_view(*block).substr(1, 2), block, 1);
    joined.Share(std::string_view(*block).substr(3), block);
    EXPECT_EQ(joined.Pieces(), 3u);
    EXPECT_EQ(joined.Bytes(), "a\r\nb\r\nc\rd\n\re");
}

TEST(JournalText, TheBlocksStayAsLongAsTheText) {
    TBlock block = Block("kept\r\nwhile held");
    const std::weak_ptr<const std::string> watch = block;
    TJournalText t;
    t.Copy("<");
    t.Share(std::string_view(*block).substr(0, 4), block);
    t.Break();
    t.Share(std::string_view(*block).substr(6), block);
    block.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(t.Bytes(), "<kept\r\nwhile held");
    TJournalText moved = std::move(t);
    EXPECT_EQ(moved.Bytes(), "<kept\r\nwhile held");
    moved = TJournalText();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace zt::test
