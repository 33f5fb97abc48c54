// The PNG header reader on small files made here, and which files it measures.
#include "PictureSize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace authoring {
namespace {

// The first 24 bytes of a PNG file of width by height.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // These are the eight signature bytes. None of them is zero, so a plain literal can start the
    // string.
    std::string bytes = "\x89PNG\r\n\x1A\n";
    // The length is passed because the literal holds zero bytes: without it the string would end
    // at the first one and come out empty. The chunk name then lands at offsets 12 to 15.
    bytes += std::string("\0\0\0\x0D", 4) + "IHDR";
    for (const std::uint32_t value : {width, height}) {
        // The highest byte goes first, so 120 is written as 00 00 00 78. The shift must be signed,
        // since the loop ends when it drops from 0 to -8.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

// A file of the test's temporary folder, removed at the end.
class PngFile {
public:
    explicit PngFile(const std::string& bytes)
        : path_(::testing::TempDir() + "tovu-png-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                ".png") {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before a test reads them.
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~PngFile() { std::remove(path_.c_str()); }
    // A copy would remove the file while the other object still names it.
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    [[nodiscard]] const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
};

// Both sides are -1, which keeps a failed read distinct from a picture whose stored side is 0.
constexpr TPictureSize kUnknown{-1, -1};

TEST(ReadPngSize, AValidHeaderGivesWidthAndHeight) {
    const PngFile file(PngHeader(120, 80) + std::string(40, '\0'));
    EXPECT_EQ(ReadPngSize(file.Path()), (TPictureSize{120, 80}));
    EXPECT_TRUE(ReadPngSize(file.Path()).Known());
}

TEST(ReadPngSize, TheSidesAreBigEndianAndAsLargeAsTwoToThe31Less1) {
    const PngFile file(PngHeader(0x01020304, 0x7FFFFFFF));
    EXPECT_EQ(ReadPngSize(file.Path()), (TPictureSize{0x01020304, 0x7FFFFFFF}));
}

TEST(ReadPngSize, ExactlyTwentyFourBytesAreEnough) {
    const PngFile file(PngHeader(1, 2));
    EXPECT_EQ(ReadPngSize(file.Path()), (TPictureSize{1, 2}));
}

TEST(ReadPngSize, AShortFileIsNoPicture) {
    // One byte short: the last byte of the height is missing.
    const PngFile file(PngHeader(120, 80).substr(0, 23));
    EXPECT_EQ(ReadPngSize(file.Path()), kUnknown);
    // The path comes from the test's name, so this object empties the same file that the first one
    // wrote. The first must therefore be checked before this line.
    const PngFile empty("");
    EXPECT_EQ(ReadPngSize(empty.Path()), kUnknown);
}

TEST(ReadPngSize, ABadSignatureIsNoPicture) {
    for (std::size_t i = 0; i < 8; ++i) {
        std::string bytes = PngHeader(120, 80);
        // Flipping one bit guarantees a changed byte, for example 'P' (0x50) becomes 'p' (0x70).
        bytes[i] = static_cast<char>(bytes[i] ^ 0x20);
        const PngFile file(bytes);
        EXPECT_EQ(ReadPngSize(file.Path()), kUnknown) << "byte " << i + 1;
    }
}

TEST(ReadPngSize, AnotherChunkNameIsNoPicture) {
    std::string bytes = PngHeader(120, 80);
    // Offset 12 is the signature's 8 bytes plus the 4 of the chunk length. The new name differs in
    // letter case alone.
    bytes.replace(12, 4, "IHDr");
    const PngFile file(bytes);
    EXPECT_EQ(ReadPngSize(file.Path()), kUnknown);
}

TEST(ReadPngSize, ASideOfTwoToThe31OrMoreIsAFailure) {
    for (const auto& [width, height] :
         {std::pair<std::uint32_t, std::uint32_t>{0x80000000u, 80}, {120, 0x80000000u}, {0xFFFFFFFFu, 0xFFFFFFFFu}}) {
        const PngFile file(PngHeader(width, height));
        EXPECT_EQ(ReadPngSize(file.Path()), kUnknown) << width << " x " << height;
    }
}

TEST(ReadPngSize, AZeroSideIsReadButNotKnown) {
    const PngFile file(PngHeader(0, 80));
    EXPECT_EQ(ReadPngSize(file.Path()), (TPictureSize{0, 80}));
    EXPECT_FALSE(ReadPngSize(file.Path()).Known());
}

TEST(ReadPngSize, AFileThatIsNotThereIsNoPicture) {
    EXPECT_EQ(ReadPngSize(::testing::TempDir() + "tovu-png-none/a.png"), kUnknown);
    // A folder cannot be read as a file.
    EXPECT_EQ(ReadPngSize(::testing::TempDir()), kUnknown);
}

TEST(PictureSize, OnlyANameEndingInPngIsMeasuredAsPng) {
    EXPECT_TRUE(IsPngFileName("/site/img/a.png"));
    EXPECT_TRUE(IsPngFileName("/site/img/A.PNG"));
    EXPECT_TRUE(IsPngFileName("pic.Png"));
    EXPECT_FALSE(IsPngFileName("/site/img/a.gif"));
    EXPECT_FALSE(IsPngFileName("/site/img/a.png.gif"));
    EXPECT_FALSE(IsPngFileName("/site/png"));
    EXPECT_FALSE(IsPngFileName("/site.png/a"));
    EXPECT_FALSE(IsPngFileName(""));
}

}  // namespace
}  // namespace authoring
