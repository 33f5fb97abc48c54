// The tagged string list and its stored "Strings" property.
#include <gtest/gtest.h>

#include <sstream>

#include "ztErrors.h"
#include "ztStringListStream.h"

using namespace zt;

namespace {

// Checks the tagged list in memory first, then the bytes it is stored as. Sample builds five
// entries that are hard to carry: an empty text, a repeated text, bytes above 0x7f, a text with a
// zero byte inside, and the largest and smallest int as tags. Stored turns a list into its bytes,
// and EntriesOf takes a snapshot by value, so later changes to the list can't alter what a test
// compares with.
TztStringList Sample() {
    TztStringList l;
    l.Add("body", 5);
    l.Add("");
    l.Add("\xcf\xf0\xe8\xe2\xe5\xf2", -7);  // Привет
    l.Add("body", 2147483647);
    l.Add(std::string("nul\0inside", 10), -2147483647 - 1);
    return l;
}

std::string Stored(const TztStringList& l) {
    std::ostringstream out;
    WriteStringsProperty(out, l);
    return out.str();
}

std::vector<TztStringList::TEntry> EntriesOf(const TztStringList& l) { return l.Entries(); }

}  // namespace

TEST(TztStringList, AddGetTagsCountAndClear) {
    TztStringList l;
    EXPECT_EQ(l.Count(), 0);
    EXPECT_TRUE(l.Empty());
    EXPECT_EQ(l.Add("a"), 0);
    // Add returns the index of the new entry; without a second argument the tag is 0, as Tag(0)
    // shows below.
    EXPECT_EQ(l.Add("b", 4), 1);
    EXPECT_EQ(l.Add("a", 9), 2);  // duplicates kept, order kept
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0], "a");
    EXPECT_EQ(l.Get(1), "b");
    EXPECT_EQ(l.Tag(0), 0);
    EXPECT_EQ(l.Tag(1), 4);
    EXPECT_EQ(l.Tag(2), 9);
    l.SetTag(0, 3);
    EXPECT_EQ(l.Tag(0), 3);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST(TztStringList, IndexErrorsChangeNothing) {
    TztStringList l = Sample();
    const auto before = EntriesOf(l);
    // Sample holds five entries, so 5 is the first index past the end.
    for (const int i : {-1, 5, 100}) {
        try {
            (void)l.Get(i);
            ADD_FAILURE() << "Get(" << i << ") did not fail";
        } catch (const EListError& e) {
            EXPECT_EQ(std::string(e.what()), "Incorrect index of list item " + std::to_string(i));
        }
        EXPECT_THROW((void)l.Tag(i), EListError);
        EXPECT_THROW(l.SetTag(i, 1), EListError);
    }
    EXPECT_EQ(EntriesOf(l), before);
}

TEST(TztStringList, AssignCopiesTextsAndTags) {
    const TztStringList src = Sample();
    TztStringList dst;
    dst.Add("old", 1);
    dst.Assign(src);
    EXPECT_EQ(EntriesOf(dst), EntriesOf(src));
    dst.SetTag(0, 100);
    EXPECT_EQ(src.Tag(0), 5);  // a copy, not a view
    // Assigning a list to itself must keep the entries; clearing the target before copying would
    // empty the source too.
    dst.Assign(dst);
    EXPECT_EQ(dst.Count(), src.Count());
}

TEST(TztStringList, EveryChangeIsCounted) {
    TztStringList l;
    std::uint64_t last = l.ChangeCount();
    // Moves last forward on each call, so a result covers only what happened since the previous
    // call.
    auto changed = [&] {
        const bool c = l.ChangeCount() != last;
        last = l.ChangeCount();
        return c;
    };
    l.Add("a");
    EXPECT_TRUE(changed());
    l.Add("b", 2);
    EXPECT_TRUE(changed());
    l.SetTag(0, 1);
    EXPECT_TRUE(changed());
    l.Assign(Sample());
    EXPECT_TRUE(changed());
    l.Clear();
    EXPECT_TRUE(changed());
    (void)l.Count();
    (void)l.Entries();
    EXPECT_FALSE(changed());
}

TEST(StringsProperty, RoundTrip) {
    const TztStringList src = Sample();
    // The trailing text stands for whatever follows in a larger stream; a reader that took one
    // byte too many would damage it.
    std::istringstream in(Stored(src) + "next property");
    TztStringList dst;
    dst.Add("to be replaced", 1);
    ASSERT_TRUE(ReadStringsProperty(in, dst));
    EXPECT_EQ(EntriesOf(dst), EntriesOf(src));
    // The reader stops after the list end.
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "next property");
}

TEST(StringsProperty, LayoutHasNameListMarkersAndPairs) {
    TztStringList l;
    l.Add("ab", 258);
    // Each piece is given its length because the zero bytes would otherwise end it. The name has
    // its length 7 in front, 1 opens the list, 6 precedes a text with a four-byte length, 3
    // precedes a tag, and 0 ends the list. Numbers are stored low byte first: 258 is 0x0102, so it
    // becomes 02 01 00 00. "ab" is a separate literal because \x00ab would be read as one hex
    // escape.
    const std::string expected = std::string("\x07Strings\x01", 9) +
                                 std::string(
                                     "\x06\x02\x00\x00\x00"
                                     "ab",
                                     7) +
                                 std::string("\x03\x02\x01\x00\x00", 5) + std::string("\x00", 1);
    EXPECT_EQ(Stored(l), expected);
}

TEST(StringsProperty, EmptyListIsNotStored) {
    EXPECT_EQ(Stored(TztStringList()), "");
    // Absent property: the list keeps what it holds.
    std::istringstream in("");
    TztStringList l = Sample();
    EXPECT_FALSE(ReadStringsProperty(in, l));
    EXPECT_EQ(EntriesOf(l), EntriesOf(Sample()));
}

TEST(StringsProperty, DamagedDataFailsAndLeavesTheListAlone) {
    // The cuts made from this start at one byte, since zero bytes mean an absent property, which
    // returns false and doesn't throw.
    const std::string good = Stored(Sample());
    struct Case {
        const char* Name;
        std::string Data;
    };
    // Apart from the fault each one names, the cases follow the valid layout. The huge length
    // claims 2147483647 bytes when three follow, so the reader can't rely on the stored length.
    std::vector<Case> cases = {
        {"wrong name", std::string("\x07Stringz\x01\x00", 10)},
        {"name length", std::string("\x06String\x01\x00", 9)},
        {"no list start", std::string("\x07Strings\x02\x00", 10)},
        {"unknown marker", std::string("\x07Strings\x01\x09", 10)},
        {"tag missing", std::string("\x07Strings\x01\x06\x01\x00\x00\x00"
                                    "a\x00",
                                    16)},
        {"tag marker wrong", std::string("\x07Strings\x01\x06\x01\x00\x00\x00"
                                         "a\x06\x00\x00\x00\x00\x00",
                                         21)},
        {"huge text length", std::string("\x07Strings\x01\x06\xff\xff\xff\x7f"
                                         "abc",
                                         17)},
    };
    // Every cut of a good property is damaged too: the list end comes last.
    for (std::size_t cut = 1; cut < good.size(); ++cut) cases.push_back({"truncated", good.substr(0, cut)});
    for (const Case& c : cases) {
        std::istringstream in(c.Data);
        TztStringList l;
        l.Add("kept", 3);
        try {
            ReadStringsProperty(in, l);
            ADD_FAILURE() << c.Name << " (" << c.Data.size() << " bytes) was accepted";
        } catch (const EReadError& e) {
            // rfind with position 0 can only match at the start, so this tests the prefix and
            // leaves the rest of the message free.
            EXPECT_EQ(std::string(e.what()).rfind("Invalid stream format: ", 0), 0u) << e.what();
        }
        // Entries read before the fault must not reach the list, even when the cut falls after
        // several good ones.
        EXPECT_EQ(EntriesOf(l), (std::vector<TztStringList::TEntry>{{"kept", 3}})) << c.Name;
    }
}
