// The gap buffer under the line store: contents stay in order whichever way the gap moves, it grows
// around a gap in the middle, and it gives memory and elements back after erasing.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "ztSplitVector.h"

using zt::SplitVector;

namespace {

std::vector<int> Contents(const SplitVector<int>& v) {
    std::vector<int> out;
    for (std::size_t i = 0; i < v.size(); ++i) out.push_back(v[i]);
    return out;
}

SplitVector<int> Numbered(int n) {
    SplitVector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(int{i});
    return v;
}

}  // namespace

TEST(SplitVector, InsertsInOrderWhereverTheGapHasToGo) {
    SplitVector<int> v = Numbered(10);
    v.insert(3, 100);         // gap moves back from the end
    v.insert(8, 101);         // forward past elements it moved before
    v.insert(0, 102);         // all the way to the front
    v.insert(v.size(), 103);  // and to the end again
    v.insert(5, 104);
    EXPECT_EQ(Contents(v), (std::vector<int>{102, 0, 1, 2, 100, 104, 3, 4, 5, 6, 101, 7, 8, 9, 103}));
}

TEST(SplitVector, ErasesOnEitherSideOfTheGap) {
    SplitVector<int> v = Numbered(12);
    v.insert(6, 60);        // the gap now follows index 6
    v.erase(2, 2);          // before the gap
    v.erase(6, 3);          // after it
    v.erase(v.size() - 1);  // the last element
    EXPECT_EQ(Contents(v), (std::vector<int>{0, 1, 4, 5, 60, 6, 10}));
    v.erase(0, v.size());
    EXPECT_TRUE(v.empty());
    v.insert(0, 7);
    EXPECT_EQ(Contents(v), (std::vector<int>{7}));
}

TEST(SplitVector, GrowsAroundAGapInTheMiddle) {
    SplitVector<int> v = Numbered(20);
    std::vector<int> expected = Contents(v);
    // Far more insertions at one middle place than the first gap holds: the buffer grows several
    // times while the gap stands in the middle.
    for (int k = 0; k < 500; ++k) {
        v.insert(10 + static_cast<std::size_t>(k), 1000 + k);
        expected.insert(expected.begin() + 10 + k, 1000 + k);
    }
    EXPECT_EQ(Contents(v), expected);
    EXPECT_GE(v.capacity(), v.size());
    v.reserve(v.size() + 1000);
    EXPECT_GE(v.capacity(), v.size() + 1000);
    EXPECT_EQ(Contents(v), expected);
}

TEST(SplitVector, ShrinksAfterLargeErasuresAndReleasesWhatItErased) {
    SplitVector<std::shared_ptr<int>> v;
    const auto held = std::make_shared<int>(5);
    for (int i = 0; i < 10'000; ++i) v.push_back(i % 2 ? std::shared_ptr<int>(held) : std::make_shared<int>(i));
    EXPECT_EQ(held.use_count(), 5'001);
    const std::size_t grown = v.capacity();
    v.erase(100, 9'800);
    // Elements erased are gone at once, not when their slot is reused.
    EXPECT_EQ(held.use_count(), 101);
    EXPECT_LT(v.capacity(), grown / 4);
    ASSERT_EQ(v.size(), 200u);
    EXPECT_EQ(*v[0], 0);
    EXPECT_EQ(v[1].get(), held.get());
    EXPECT_EQ(*v[100], 9'900);
    v.clear();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(v.capacity(), 0u);
}

TEST(SplitVector, RandomEditsAgreeWithAVector) {
    std::mt19937 rng(42);
    SplitVector<std::string> v;
    std::vector<std::string> ref;
    for (int step = 0; step < 20'000; ++step) {
        const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng); };
        if (ref.empty() || pick(2) != 0) {
            const std::size_t at = pick(ref.size());
            std::string s = "line " + std::to_string(step);
            ref.insert(ref.begin() + static_cast<std::ptrdiff_t>(at), s);
            v.insert(at, std::move(s));
        } else {
            const std::size_t at = pick(ref.size() - 1);
            const std::size_t n = std::min(ref.size() - at, pick(3) + 1);
            ref.erase(ref.begin() + static_cast<std::ptrdiff_t>(at), ref.begin() + static_cast<std::ptrdiff_t>(at + n));
            v.erase(at, n);
        }
        ASSERT_EQ(v.size(), ref.size()) << step;
    }
    for (std::size_t i = 0; i < ref.size(); ++i) ASSERT_EQ(v[i], ref[i]) << i;
}
