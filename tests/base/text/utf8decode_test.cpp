// Decoding with bad bytes kept as themselves, and the clean-up of text from outside a document.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Utf8Decode.h"
#include "utf8.h"

namespace {

using utf8::DecodeAt;
using utf8::IsBadByte;

// A bad byte decodes alone to 0xDC00 plus its value, so C0 gives 0xDCC0, and AppendUtf8 turns that
// back into the same byte. F4 90 80 80 therefore gives four entries, not one, and the text
// survives the round trip unchanged.
TEST(Utf8Decode, WellFormedAndBadBytes) {
    struct {
        const char* bytes;
        std::vector<std::uint32_t> cps;
    } const cases[] = {
        {"aЖ€😀", {'a', 0x416, 0x20AC, 0x1F600}},
        {"\xC0\x80", {0xDCC0, 0xDC80}},              // overlong
        {"\xED\xA0\x80", {0xDCED, 0xDCA0, 0xDC80}},  // an encoded surrogate
        {"\xF4\x90\x80\x80", {0xDCF4, 0xDC90, 0xDC80, 0xDC80}},
        {"\xE2\x82", {0xDCE2, 0xDC82}},  // cut short
        {"Ж\xD0", {0x416, 0xDCD0}},
        {"\xCF\xF0\xE8", {0xDCCF, 0xDCF0, 0xDCE8}},  // Windows-1251 "При"
    };
    for (const auto& c : cases) {
        const std::string s = c.bytes;
        std::vector<std::uint32_t> got;
        std::string back;
        for (std::size_t i = 0; i < s.size();) {
            const utf8::TDecoded d = DecodeAt(s, i);
            got.push_back(d.Cp);
            utf8::AppendUtf8(back, d.Cp);
            i += d.Length;
        }
        EXPECT_EQ(got, c.cps) << c.bytes;
        EXPECT_EQ(back, s) << "written back as the same bytes";
    }
}

// The pieces include cut-off sequences and loose continuation bytes, so neighbours may complete
// each other: E2 82 followed by 80 is one character, followed by "a" two bad bytes. Walking back
// must find the same starts as walking forward.
TEST(Utf8Decode, BackwardWalkMeetsTheForwardOne) {
    std::mt19937 rng(7);
    const std::vector<std::string> pieces = {
        "a", "Ж", "€", "😀", "\x80", "\xBF", "\xC3", "\xE2\x82", "\xF0\x9F", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"};
    for (int round = 0; round < 2000; ++round) {
        std::string s;
        for (int k = 0, n = 1 + static_cast<int>(rng() % 12); k < n; ++k) s += pieces[rng() % pieces.size()];
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < s.size(); i += DecodeAt(s, i).Length) starts.push_back(i);
        std::vector<std::size_t> back;
        // Each start goes in at the front, which leaves the list in ascending order and comparable
        // with the forward one.
        for (std::size_t i = s.size(); i > 0; i = utf8::StartBefore(s, i))
            back.insert(back.begin(), utf8::StartBefore(s, i));
        EXPECT_EQ(back, starts);
    }
}

TEST(Utf8Decode, TextFromOutsideBecomesWellFormed) {
    EXPECT_EQ(utf8::CountBadBytes("Цены \xCF\xF0 😀 \xE2\x82"), 4u);
    EXPECT_EQ(utf8::CountBadBytes(std::string(100, 'a')), 0u);
    // The literals are split because a hex escape takes every hex digit after it, and b and c are
    // hex digits. Each bad byte gets its own U+FFFD, so E2 82 becomes two.
    EXPECT_EQ(utf8::Sanitized("a\xFF"
                              "b\xE2\x82"
                              "c"),
              "a\uFFFD"
              "b\uFFFD\uFFFD"
              "c");
    EXPECT_EQ(utf8::Sanitized("Привет 😀"), "Привет 😀");
    // U+FFFD itself is text like any other.
    const std::string marks = "\uFFFD\uFFFD";
    EXPECT_EQ(utf8::Sanitized(marks), marks);
    EXPECT_EQ(utf8::CountBadBytes(marks), 0u);

    // Three UTF-16 units: the letter and a surrogate pair, which must come out as one four-byte
    // character.
    const std::u16string pair = u"a\U0001F600";
    EXPECT_EQ(utf8::WideToUtf8Sanitized(pair), "a😀");
    // The high surrogate is followed by y and the two low ones have no high before them, so none
    // pairs up and each becomes one U+FFFD.
    const std::u16string lone = {u'x', 0xD83D, u'y', 0xDE00, 0xDE00};
    const std::string clean = utf8::WideToUtf8Sanitized(lone);
    EXPECT_EQ(clean, "x\uFFFDy\uFFFD\uFFFD");
    EXPECT_EQ(utf8::ClassifyUtf8(clean), utf8::kWellFormedUtf8);
}

}  // namespace
