// The text form of typed settings values: every kind comes back as written, and text that no
// kind gives reads as nothing.
#include <gtest/gtest.h>

#include <vector>

#include <limits>

#include "IniValue.h"

namespace tovu::test {
namespace {

using settings::TValueKind;

TEST(IniValue, StringsComeBackExactly) {
    // Some strings imitate other forms: "int:5" must stay a string, and "@ByteArray(x)" resembles
    // the notation QSettings uses for its own typed values.
    for (const std::string& s :
         std::vector<std::string>{"", "Courier New", "*.htt|htt|Шаблоны для препроцессора HTT", "int:5",
                                  "str:", " a, b; \"c\" \\ #d =e ", "line\r\nnext\tcol", "@ByteArray(x)"}) {
        const std::string text = IniStringText(s);
        const std::optional<TIniValue> v = ParseIniValue(text);
        // An ASSERT stops the test here, because the optional is dereferenced next.
        ASSERT_TRUE(v) << text;
        EXPECT_EQ(v->Kind, TValueKind::String) << text;
        EXPECT_EQ(v->Text, s);
    }
}

TEST(IniValue, IntegersComeBackOverTheWholeRange) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {{0, "int:0"},
                 {2, "int:2"},
                 {-13, "int:-13"},
                 {std::numeric_limits<std::int32_t>::max(), "int:2147483647"},
                 {std::numeric_limits<std::int32_t>::min(), "int:-2147483648"}};
    for (const auto& c : cases) {
        // Writing and reading are each compared with the literal text, so a matching mistake in
        // both directions cannot cancel out.
        EXPECT_EQ(IniIntegerText(c.value), c.text);
        const std::optional<TIniValue> v = ParseIniValue(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->Kind, TValueKind::Integer);
        EXPECT_EQ(v->Number, c.value);
    }
}

TEST(IniValue, BinaryValuesKeepEveryByte) {
    std::string all;
    // The counter is an int because a char cannot reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // The explicit length keeps the leading zero byte, which would otherwise end the literal at
    // once.
    for (const std::string& bytes : {std::string(), std::string("\x00\x01\xff", 3), all}) {
        const std::string text = IniBinaryText(bytes);
        const std::optional<TIniValue> v = ParseIniValue(text);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Kind, TValueKind::Binary);
        EXPECT_EQ(v->Text, bytes);
    }
    EXPECT_EQ(IniBinaryText(std::string("\x0a\xb1", 2)), "bin:0ab1");
    // Hex digits are written in lower case but read in either.
    EXPECT_EQ(ParseIniValue("bin:0AB1")->Text, std::string("\x0a\xb1", 2));
}

TEST(IniValue, TextNoKindGivesIsNoValue) {
    // Numbers one past either 32-bit limit are refused rather than wrapped. So are a plus sign,
    // spaces around the number, half a byte of hex and a prefix in the wrong case.
    for (const char* text :
         {"", "2", "Courier New", "STR:x", " str:x", "int:", "int:abc", "int:1.5", "int: 5", "int:5 ", "int:+5",
          "int:2147483648", "int:-2147483649", "int:0x10", "bin:0", "bin:zz", "bin:0g", "dword:2"})
        EXPECT_FALSE(ParseIniValue(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace tovu::test
