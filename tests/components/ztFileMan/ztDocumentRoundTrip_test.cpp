// A seeded randomized round trip of document files: any text the editor can hold, written in any
// of the encodings and line-break styles, reads back as the same lines and writes back as the
// same bytes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "FileManFakes.h"
#include "Utf16.h"
#include "utf8.h"
#include "ztDocumentFile.h"
#include "ztDocumentText.h"

namespace zt::test {
namespace {

struct TFormat {
    bool IsUtf8;
    utf8::Utf16Order Utf16;
    TLineBreak LineBreak;
};

// Lines of any bytes but NUL and the breaks, weighted to the letters and markup a page holds.
std::vector<std::string> RandomLines(std::mt19937& rng) {
    static const std::string common = "<p>a href=\"x.html\" </div>\xCF\xF0\xE8\xE2\xE5\xF2 \xB8\xA8\x97\x98";
    std::vector<std::string> lines(std::uniform_int_distribution<int>(1, 12)(rng));
    for (std::string& line : lines) {
        const int length = std::uniform_int_distribution<int>(0, 40)(rng);
        for (int i = 0; i < length; ++i) {
            char c;
            do {
                c = rng() % 3 == 0 ? static_cast<char>(rng() % 256) : common[rng() % common.size()];
            } while (c == '\0' || c == '\r' || c == '\n');
            line += c;
        }
    }
    return lines;
}

TEST(DocumentRoundTrip, AnyTextInAnyEncodingReadsAndWritesBackTheSame) {
    TempFolder dir;
    const TFormat formats[] = {
        {false, utf8::Utf16Order::None, TLineBreak::CrLf},
        {false, utf8::Utf16Order::None, TLineBreak::Lf},
        {true, utf8::Utf16Order::None, TLineBreak::CrLf},
        {true, utf8::Utf16Order::None, TLineBreak::Lf},
        // A UTF-16 file is held as a UTF-8 document.
        {true, utf8::Utf16Order::LittleEndian, TLineBreak::CrLf},
        {true, utf8::Utf16Order::BigEndian, TLineBreak::Lf},
    };
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        const std::vector<std::string> lines = RandomLines(rng);
        const std::string text = JoinLines(lines);
        const TFormat& format = formats[seed % std::size(formats)];
        // Every other file ends without a line break, unless its last line is empty (a break
        // there is what makes that line).
        const bool finalBreak = seed % 4 < 2 || lines.back().empty();
        // Code-page bytes that happen to be well-formed UTF-8 are read as UTF-8, by design.
        if (!format.IsUtf8 && format.Utf16 == utf8::Utf16Order::None && utf8::IsUtf8Text(text)) continue;
        SCOPED_TRACE("seed " + std::to_string(seed));
        TFileFormat written;
        written.Utf16 = format.Utf16;
        written.LineBreak = format.LineBreak;
        written.FinalBreak = finalBreak;
        // A UTF-8 document's text is UTF-8 (well-formed here, as typing and pasting keep it).
        const std::string bytes = DocumentBytes(format.IsUtf8 ? utf8::CodePageToUtf8(text) : text, written);
        const std::string path = dir / ("page" + std::to_string(seed) + ".txt");
        WriteBytes(path, bytes);
        TDocumentText doc;
        ASSERT_TRUE(ReadDocumentFile(path, doc));
        EXPECT_EQ(SplitLines(doc.IsUtf8 ? utf8::Utf8ToCodePage(doc.Text) : doc.Text), lines);
        EXPECT_EQ(doc.Format.Utf16, format.Utf16);
        EXPECT_EQ(doc.IsUtf8, format.IsUtf8);
        EXPECT_EQ(doc.Format.FinalBreak, finalBreak);
        EXPECT_FALSE(doc.Format.Truncated);
        EXPECT_EQ(DocumentBytes(JoinLines(SplitLines(doc.Text)), doc.Format), bytes);
    }
}

}  // namespace
}  // namespace zt::test
