// The running sums of line lengths: against a plain vector through random changes of every size,
// small ones inside a block, large ones that span, split and empty blocks, and empty elements.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "ztLengthIndex.h"

using zt::TLengthIndex;

namespace {

// Every query of the index against the same sums taken from the plain vector.
void ExpectSame(const TLengthIndex& index, const std::vector<int>& plain, std::mt19937& random) {
    ASSERT_EQ(index.Size(), static_cast<int>(plain.size()));
    const std::int64_t total = std::accumulate(plain.begin(), plain.end(), std::int64_t{0});
    ASSERT_EQ(index.Total(), total);
    if (plain.empty()) {
        EXPECT_EQ(index.Find(0), -1);
        EXPECT_EQ(index.Start(0), 0);
        return;
    }
    std::vector<std::int64_t> starts(plain.size() + 1, 0);
    for (std::size_t i = 0; i < plain.size(); ++i) starts[i + 1] = starts[i] + plain[i];
    std::uniform_int_distribution<std::size_t> element(0, plain.size());
    for (int k = 0; k < 40; ++k) {
        const std::size_t i = k == 0 ? plain.size() : k == 1 ? 0 : element(random);
        ASSERT_EQ(index.Start(static_cast<int>(i)), starts[i]) << i;
        if (i < plain.size()) {
            ASSERT_EQ(index.At(static_cast<int>(i)), plain[i]) << i;
        }
    }
    std::uniform_int_distribution<std::int64_t> offset(-2, total + 2);
    for (int k = 0; k < 40; ++k) {
        const std::int64_t at = offset(random);
        // The element holding the offset: the last that starts at or before it and is not empty.
        int expected = static_cast<int>(plain.size()) - 1;
        if (at < total) {
            const std::int64_t in = std::max<std::int64_t>(at, 0);
            expected = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), in) - starts.begin()) - 1;
        }
        ASSERT_EQ(index.Find(at), expected) << at;
    }
}

TEST(LengthIndex, AssignedLengthsGiveTheirStartsAndOwners) {
    const std::vector<int> lengths{3, 1, 0, 5, 1, 0, 0, 2};
    const TLengthIndex index(lengths);
    EXPECT_EQ(index.Total(), 12);
    EXPECT_EQ(index.Start(3), 4);
    EXPECT_EQ(index.Find(3), 1);
    EXPECT_EQ(index.Find(4), 3) << "the empty element at 4 holds nothing";
    EXPECT_EQ(index.Find(10), 7);
    EXPECT_EQ(index.Find(12), 7) << "past the end: the last element";
    EXPECT_EQ(index.Find(-1), 0);
    std::mt19937 random(1);
    ExpectSame(index, lengths, random);
}

TEST(LengthIndex, RandomChangesOfEverySizeMatchAPlainVector) {
    std::mt19937 random(20240601);
    std::vector<int> plain;
    TLengthIndex index;
    std::uniform_int_distribution<int> length(0, 90);
    for (int step = 0; step < 3000; ++step) {
        const int size = static_cast<int>(plain.size());
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        // Mostly what typing does (a line changed, one line more or less), sometimes a block of
        // lines pasted or deleted, now and then the whole text.
        int removed = 0;
        int added = 0;
        if (kind < 50) {
            removed = size > 0 ? 1 : 0;
            added = removed;
        } else if (kind < 70) {
            removed = size > 0 ? 1 : 0;
            added = 2;
        } else if (kind < 85) {
            removed = std::min(size, 2);
            added = 1;
        } else if (kind < 93) {
            added = std::uniform_int_distribution<int>(0, 3000)(random);
        } else if (kind < 99) {
            removed = std::uniform_int_distribution<int>(0, size)(random);
        } else {
            removed = size;
            added = std::uniform_int_distribution<int>(0, 5000)(random);
        }
        const int at = std::uniform_int_distribution<int>(0, size - removed)(random);
        std::vector<int> inserted(static_cast<std::size_t>(added));
        for (int& l : inserted) l = length(random);
        if (step % 500 == 499) {
            plain.erase(plain.begin() + at, plain.begin() + at + removed);
            plain.insert(plain.begin() + at, inserted.begin(), inserted.end());
            index.Assign(plain);
        } else if (removed == 1 && added == 1 && kind % 2 == 0) {
            plain[static_cast<std::size_t>(at)] = inserted[0];
            index.Set(at, inserted[0]);
        } else {
            plain.erase(plain.begin() + at, plain.begin() + at + removed);
            plain.insert(plain.begin() + at, inserted.begin(), inserted.end());
            index.Replace(at, removed, inserted);
        }
        ExpectSame(index, plain, random);
        if (HasFatalFailure()) {
            ADD_FAILURE() << "at step " << step;
            return;
        }
    }
}

}  // namespace
