// Reading and writing document files: encodings, line breaks, binary and unreadable files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FileManFakes.h"
#include "Utf16.h"
#include "ztDocumentFile.h"
#include "ztDocumentText.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

const std::string kPrivetCp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string kPrivetUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";

// The editor text the lines read make: every line followed by CR LF.
std::string TextOf(const TDocumentText& doc) { return JoinLines(SplitLines(doc.Text)); }

class DocumentFile : public ::testing::Test {
protected:
    TDocumentText Read(const std::string& name, const std::string& bytes) {
        WriteBytes(dir / name, bytes);
        TDocumentText doc;
        std::string error;
        EXPECT_TRUE(ReadDocumentFile(dir / name, doc, &error)) << error;
        return doc;
    }
    // Reads the file and writes the editor text straight back.
    std::string RoundTrip(const std::string& name, const std::string& bytes) {
        const TDocumentText doc = Read(name, bytes);
        WriteBytes(dir / name, DocumentBytes(TextOf(doc), doc.Format));
        return ReadBytes(dir / name);
    }
    TempFolder dir;
};

TEST_F(DocumentFile, Utf8TextOpensAsItIsAndSavesTheSameBytes) {
    const std::string bytes = "<p>" + kPrivetUtf8 + "</p>\r\n" + kPrivetUtf8 + "\r\n";
    const TDocumentText doc = Read("u.html", bytes);
    EXPECT_TRUE(doc.IsUtf8);
    EXPECT_EQ(TextOf(doc), bytes);
    EXPECT_EQ(doc.Format.LineBreak, TLineBreak::CrLf);
    EXPECT_EQ(RoundTrip("u.html", bytes), bytes);
}

TEST_F(DocumentFile, CodePageTextRoundTripsByteForByte) {
    // Every byte but NUL and the line breaks, in lines of 32.
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        if (b == '\r' || b == '\n') continue;
        bytes += static_cast<char>(b);
        if (b % 32 == 0) bytes += "\r\n";
    }
    bytes += "\r\n";
    const TDocumentText doc = Read("cp.html", bytes);
    EXPECT_FALSE(doc.IsUtf8);
    EXPECT_EQ(TextOf(doc), bytes);
    EXPECT_EQ(RoundTrip("cp.html", bytes), bytes);

    const TDocumentText privet = Read("p.htm", kPrivetCp1251 + "\r\n");
    EXPECT_FALSE(privet.IsUtf8);
    EXPECT_EQ(TextOf(privet), kPrivetCp1251 + "\r\n");
}

TEST_F(DocumentFile, LineBreakStyleIsKept) {
    struct Case {
        const char* name;
        std::string bytes;
        TLineBreak style;
        std::string written;
    } cases[] = {
        {"lf", "a\nb\n\nc\n", TLineBreak::Lf, "a\nb\n\nc\n"},
        {"lf-utf8", kPrivetUtf8 + "\n" + kPrivetUtf8 + "\n", TLineBreak::Lf, kPrivetUtf8 + "\n" + kPrivetUtf8 + "\n"},
        {"crlf", "a\r\nb\r\n", TLineBreak::CrLf, "a\r\nb\r\n"},
        {"mixed", "a\r\nb\nc\r", TLineBreak::CrLf, "a\r\nb\r\nc\r\n"},
        {"lone-cr", "a\rb\r", TLineBreak::CrLf, "a\r\nb\r\n"},
        // A last line without a break stays without one; so does an empty file.
        {"no-break", "abc", TLineBreak::CrLf, "abc"},
        {"no-break-lf", "a\nb", TLineBreak::Lf, "a\nb"},
        {"no-break-utf8", kPrivetUtf8, TLineBreak::CrLf, kPrivetUtf8},
        {"empty", "", TLineBreak::CrLf, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.name, c.bytes).Format.LineBreak, c.style);
        EXPECT_EQ(RoundTrip(c.name, c.bytes), c.written);
    }
}

TEST_F(DocumentFile, ByteOrderMarkIsReadAsUtf8AndNotWritten) {
    const TDocumentText doc = Read("bom.html", "\xEF\xBB\xBF" + kPrivetUtf8 + "\r\n");
    EXPECT_TRUE(doc.IsUtf8);
    EXPECT_EQ(TextOf(doc), kPrivetUtf8 + "\r\n");
    EXPECT_EQ(RoundTrip("bom.html", "\xEF\xBB\xBF" + kPrivetUtf8 + "\r\n"), kPrivetUtf8 + "\r\n");
}

TEST_F(DocumentFile, AUtf8FileKeepsEveryCharacterAsItself) {
    // Emoji, the rouble sign, arrows, CJK, a letter with a combining accent: nothing is replaced,
    // in a page, a style sheet or any other file, and an unedited save gives the same bytes.
    const std::string bytes =
        "<title>Цены 😀</title>\r\n100 ₽ → 中文 е\u0301\r\n.price::after{content:\" ₽\"}\r\n";
    for (const char* name : {"a.html", "a.css", "a.txt"}) {
        SCOPED_TRACE(name);
        const TDocumentText doc = Read(name, bytes);
        EXPECT_TRUE(doc.IsUtf8);
        EXPECT_EQ(TextOf(doc), bytes);
        EXPECT_EQ(doc.BadBytes, 0u);
        EXPECT_EQ(RoundTrip(name, bytes), bytes);
    }
    // A file of U+FFFD characters opens and saves byte for byte.
    EXPECT_EQ(RoundTrip("marks.txt", "\uFFFD\uFFFD\r\n"), "\uFFFD\uFFFD\r\n");
}

TEST_F(DocumentFile, APageDeclaringUtf8KeepsItsFewBadBytesAsThemselves) {
    // A stray Windows-1251 "а" (0xE0) pasted into a UTF-8 page.
    const std::string bytes =
        "<meta charset=\"utf-8\"><title>Учебная страница</title>\r\n<p>Привет, мир \xE0 и все ученики</p>\r\n";
    const TDocumentText doc = Read("bad.html", bytes);
    EXPECT_TRUE(doc.IsUtf8);
    EXPECT_EQ(doc.BadBytes, 1u);
    EXPECT_EQ(TextOf(doc), bytes);
    EXPECT_EQ(RoundTrip("bad.html", bytes), bytes);
    // Without the declaration it is a code-page document, as before.
    const TDocumentText undeclared = Read("bad2.html", "<p>Привет, мир \xE0</p>\r\n");
    EXPECT_FALSE(undeclared.IsUtf8);
    EXPECT_EQ(undeclared.BadBytes, 0u);
}

TEST_F(DocumentFile, BinaryFileOpensUpToItsFirstNul) {
    EXPECT_EQ(TextOf(Read("b.bin", std::string("GIF89a\r\nxy\0\xFF\xFE\r\n", 15))), "GIF89a\r\nxy\r\n");
    EXPECT_EQ(TextOf(Read("z.bin", std::string("\0text", 5))), "\r\n");
    // A NUL far into a large file, after bytes that are not UTF-8.
    std::string big(3 * 65536 + 17, '\xC0');
    big += '\0';
    big += std::string(1000, 'x');
    const TDocumentText doc = Read("big.bin", big);
    EXPECT_FALSE(doc.IsUtf8);
    EXPECT_EQ(TextOf(doc), std::string(3 * 65536 + 17, '\xC0') + "\r\n");
}

TEST_F(DocumentFile, LinesAreSplitOnceWhateverTheFileBreaksAre) {
    const std::string grin = "\xF0\x9F\x98\x80";  // U+1F600
    struct Case {
        const char* name;
        std::string bytes;
        bool utf8;
        std::vector<std::string> lines;
    } cases[] = {
        // Every kind of break, and none at the end: the same lines the editor's store makes.
        {"mixed.html",
         kPrivetUtf8 + "\r" + kPrivetUtf8 + "\n\n\r\nend",
         true,
         {kPrivetUtf8, kPrivetUtf8, "", "", "end"}},
        // A sequence cut by a break is no UTF-8, with any break after it.
        {"cut-lf.html", "a\xD0\nb\xD1\x80\n", false, {"a\xD0", "b\xD1\x80"}},
        {"cut-cr.html", "a\xD0\rb\xD1\x80\r", false, {"a\xD0", "b\xD1\x80"}},
        {"cut-end.html", kPrivetUtf8 + "\n\xD0", false, {kPrivetUtf8, "\xD0"}},
        // A UTF-8 style sheet keeps its characters, with a break after them or none.
        {"lf.css", "x" + grin + "\ny" + grin, true, {"x" + grin, "y" + grin}},
        {"cr.css", "x" + grin + "\ry" + grin + "\r", true, {"x" + grin, "y" + grin}},
        // Only a mark at the very start is the signature; one after a break is a character.
        {"bom.html", "\n\xEF\xBB\xBFx\n", true, {"", "\xEF\xBB\xBFx"}},
        {"ascii.html", "a\nb", false, {"a", "b"}},
        // Plain ASCII follows a declaration of UTF-8 in its first kilobyte, in any letter case; a
        // file with other bytes follows its bytes whatever it declares.
        {"meta.html", "<meta charset=\"UTF-8\">\n<p>a</p>", true, {"<meta charset=\"UTF-8\">", "<p>a</p>"}},
        {"equiv.htm",
         "<META HTTP-EQUIV=Content-Type CONTENT='text/html; charset=utf-8'>",
         true,
         {"<META HTTP-EQUIV=Content-Type CONTENT='text/html; charset=utf-8'>"}},
        {"late.html",
         std::string(1100, ' ') + "<meta charset=utf-8>",
         false,
         {std::string(1100, ' ') + "<meta charset=utf-8>"}},
        {"cp.html", "<meta charset=windows-1251>", false, {"<meta charset=windows-1251>"}},
        {"cp-text.html", "<meta charset=utf-8>\n" + kPrivetCp1251, false, {"<meta charset=utf-8>", kPrivetCp1251}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TDocumentText doc = Read(c.name, c.bytes);
        EXPECT_EQ(doc.IsUtf8, c.utf8);
        EXPECT_EQ(SplitLines(doc.Text), c.lines);
    }
}

// "<p>Привет</p>" and a second line, in UTF-16 of the order, with its mark; the second line's
// break is finalBreak.
std::string Utf16Page(utf8::Utf16Order order, const std::u16string& breakText, const std::u16string& finalBreak) {
    const std::u16string text = u"<p>\u041F\u0440\u0438\u0432\u0435\u0442</p>" + breakText + u"second" + finalBreak;
    return std::string(utf8::Utf16Mark(order)) + utf8::WideToUtf16(text, order);
}

TEST_F(DocumentFile, Utf16TextOpensAsAUnicodeDocumentAndSavesTheSameBytes) {
    for (const utf8::Utf16Order order : {utf8::Utf16Order::LittleEndian, utf8::Utf16Order::BigEndian}) {
        for (const std::u16string breakText : {u"\r\n", u"\n"}) {
            for (const std::u16string finalBreak : {breakText, std::u16string()}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(order)) + (breakText == u"\n" ? " LF" : " CR LF") +
                             (finalBreak.empty() ? ", none at the end" : ""));
                const std::string bytes = Utf16Page(order, breakText, finalBreak);
                const TDocumentText doc = Read("u16.html", bytes);
                EXPECT_EQ(doc.Format.Utf16, order);
                EXPECT_TRUE(doc.IsUtf8);
                EXPECT_FALSE(doc.Format.Truncated);
                EXPECT_EQ(doc.Format.LineBreak, breakText == u"\n" ? TLineBreak::Lf : TLineBreak::CrLf);
                EXPECT_EQ(doc.Format.FinalBreak, !finalBreak.empty());
                EXPECT_EQ(SplitLines(doc.Text), (std::vector<std::string>{"<p>Привет</p>", "second"}));
                EXPECT_EQ(RoundTrip("u16.html", bytes), bytes);
            }
        }
        // A file of nothing but its mark is an empty document, and is written back as its mark.
        const std::string empty(utf8::Utf16Mark(order));
        EXPECT_EQ(SplitLines(Read("empty16.html", empty).Text), std::vector<std::string>{""});
        EXPECT_EQ(RoundTrip("empty16.html", empty), empty);
    }
}

TEST_F(DocumentFile, Utf16CharactersAreKeptAsThemselvesAndNulsAreHandledLikeOtherFiles) {
    // An emoji (a surrogate pair) is one character in a page and in any other file alike.
    const std::string grin = "\xFF\xFE" + utf8::WideToUtf16(u"x\xD83D\xDE00y\r\n", utf8::Utf16Order::LittleEndian);
    for (const char* name : {"g.html", "g.txt", "g.css"}) {
        const TDocumentText doc = Read(name, grin);
        EXPECT_EQ(SplitLines(doc.Text), std::vector<std::string>{"x\U0001F600y"}) << name;
        EXPECT_EQ(RoundTrip(name, grin), grin);
    }

    // A U+FEFF after the mark is a character of the text (a zero-width no-break space), not a
    // second mark: kept as itself, and saved as the same bytes.
    const std::string joiner = std::string("\xFF\xFE\xFF\xFE<\0", 6);
    EXPECT_EQ(SplitLines(Read("f.html", joiner).Text), std::vector<std::string>{"\uFEFF<"});
    EXPECT_EQ(RoundTrip("f.html", joiner), joiner);
    const std::string bigJoiner = std::string("\xFE\xFF\xFE\xFF\0<", 6);
    EXPECT_EQ(SplitLines(Read("f.txt", bigJoiner).Text), std::vector<std::string>{"\uFEFF<"});
    EXPECT_EQ(RoundTrip("f.txt", bigJoiner), bigJoiner);

    // A surrogate without its pair is no character: UTF-8 cannot hold it, it shows and is saved
    // as U+FFFD, and is counted for the warning on opening.
    const std::string lone = "\xFF\xFE" + utf8::WideToUtf16(
                                              u"a\xD800"
                                              u"b\xDC00\xD83D\xDE00",
                                              utf8::Utf16Order::LittleEndian);
    EXPECT_EQ(SplitLines(Read("l.html", lone).Text), std::vector<std::string>{"a\uFFFDb\uFFFD\U0001F600"});
    EXPECT_EQ(Read("l.html", lone).NotCharacters, 2u);
    EXPECT_EQ(RoundTrip("l.html", lone),
              "\xFF\xFE" + utf8::WideToUtf16(u"a\uFFFDb\uFFFD\U0001F600", utf8::Utf16Order::LittleEndian));
    EXPECT_EQ(Read("g.html", grin).NotCharacters, 0u);

    // U+0000 is binary data: the text ends there and the file is not to be overwritten.
    const TDocumentText binary =
        Read("b.bin", "\xFE\xFF" + utf8::WideToUtf16(std::u16string(u"ab\0cd", 5), utf8::Utf16Order::BigEndian));
    EXPECT_EQ(SplitLines(binary.Text), std::vector<std::string>{"ab"});
    EXPECT_TRUE(binary.Format.Truncated);
    EXPECT_EQ(binary.Format.Utf16, utf8::Utf16Order::BigEndian);

    // A UTF-16 file cut short, its last byte no whole unit: its text is all there, the half unit
    // shown and saved as U+FFFD, in either byte order.
    for (const utf8::Utf16Order order : {utf8::Utf16Order::LittleEndian, utf8::Utf16Order::BigEndian}) {
        const std::string text = std::string(utf8::Utf16Mark(order)) + utf8::WideToUtf16(u"<p>Мир</p>\r\n", order);
        const std::string odd = text + "x";
        const TDocumentText doc = Read("odd.html", odd);
        EXPECT_EQ(doc.Format.Utf16, order);
        EXPECT_FALSE(doc.Format.Truncated);
        EXPECT_EQ(doc.NotCharacters, 1u);
        EXPECT_EQ(SplitLines(doc.Text), (std::vector<std::string>{"<p>Мир</p>", "\uFFFD"}));
        EXPECT_EQ(RoundTrip("odd.html", odd), text + utf8::WideToUtf16(u"\uFFFD", order));
    }
}

TEST_F(DocumentFile, UnreadableFilesFailWithoutWaiting) {
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    for (const std::string& name : {std::string("missing.html"), std::string("folder"), std::string("pipe")}) {
        SCOPED_TRACE(name);
        TDocumentText doc;
        doc.Text = "untouched";
        std::string error;
        EXPECT_FALSE(ReadDocumentFile(dir / name, doc, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(SplitLines(doc.Text), std::vector<std::string>{"untouched"});
    }
    EXPECT_EQ(OpenErrorMessage("/site/a b.html"), "Не удалось открыть файл '/site/a b.html'");
}

TEST_F(DocumentFile, SavingWritesTheDocumentsBytesInItsLineBreaks) {
    EXPECT_EQ(DocumentBytes(kPrivetUtf8 + "\r\n", {}), kPrivetUtf8 + "\r\n");
    TFileFormat lf;
    lf.LineBreak = TLineBreak::Lf;
    EXPECT_EQ(DocumentBytes("a\r\n" + kPrivetCp1251 + "\r\n", lf), "a\n" + kPrivetCp1251 + "\n");
}

}  // namespace
}  // namespace zt::test
