// The about box's lines: the version, the system's name and kernel from os-release- and
// /proc-style texts, and the memory available at start from a meminfo text.
#include "SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tovu {
namespace {

// Checks the about box's texts in two layers. The parsers and line builders get literal texts and
// need no files; ReadSystemInfo is then run on paths handed to it in TSystemFiles, which the
// fixture fills with files in a temporary folder or with paths where nothing exists. The two
// sample texts here serve both layers, so a figure such as 9876543 can be followed from the
// meminfo text to the finished line. The last test alone reads the real system.
constexpr const char* kDebianOsRelease = R"os(PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"
NAME="Debian GNU/Linux"
VERSION_ID="12"
VERSION="12 (bookworm)"
VERSION_CODENAME=bookworm
ID=debian
HOME_URL="https://www.debian.org/"
)os";

// MemFree stands before MemAvailable here, so a parser that took the first line it could use would
// give 1204480 instead of 9876543.
constexpr const char* kMemInfo =
    "MemTotal:       16318412 kB\n"
    "MemFree:         1204480 kB\n"
    "MemAvailable:    9876543 kB\n"
    "Buffers:          412340 kB\n";

TEST(OsReleaseName, ThePrettyNameUnquoted) {
    const struct {
        const char* What;
        const char* Text;
        const char* Name;
    } cases[] = {
        {"Debian", kDebianOsRelease, "Debian GNU/Linux 12 (bookworm)"},
        {"unquoted", "PRETTY_NAME=Alpine\n", "Alpine"},
        {"single quotes keep backslashes", "PRETTY_NAME='A \\\"b\\\"'\n", "A \\\"b\\\""},
        {"escapes in double quotes", "PRETTY_NAME=\"Say \\\"hi\\\" \\\\ \\$HOME\"\n", "Say \"hi\" \\ $HOME"},
        {"comments and blank lines", "# PRETTY_NAME=\"Not this\"\n\n  PRETTY_NAME=\"Fedora Linux 39\"  \n",
         "Fedora Linux 39"},
        {"the later line wins", "PRETTY_NAME=\"Old\"\nPRETTY_NAME=\"New\"\n", "New"},
        {"a key that only begins alike", "PRETTY_NAME_X=\"No\"\nNAME=Arch\n", "Arch"},
        {"CR LF line ends", "PRETTY_NAME=\"Ubuntu 22.04.4 LTS\"\r\n", "Ubuntu 22.04.4 LTS"},
        {"no pretty name: NAME", "NAME=\"Gentoo\"\nID=gentoo\n", "Gentoo"},
        {"an empty pretty name: NAME", "PRETTY_NAME=\"\"\nNAME=Void\n", "Void"},
        {"neither: Linux", "ID=x\n", "Linux"},
        {"no file text: Linux", "", "Linux"},
    };
    for (const auto& c : cases) EXPECT_EQ(OsReleaseName(c.Text), c.Name) << c.What;
}

// A name must match up to its colon: MemAvailableX is passed over and MemFree gives 7. A line
// without a number gives no value, not zero.
TEST(AvailableMemoryKb, MemAvailableElseMemFree) {
    const struct {
        const char* What;
        const char* Text;
        std::optional<std::uint64_t> Kb;
    } cases[] = {
        {"available", kMemInfo, 9876543},
        {"old kernel without MemAvailable", "MemTotal: 1000 kB\nMemFree:  250 kB\n", 250},
        {"a name that only begins alike", "MemAvailableX: 5 kB\nMemFree: 7 kB\n", 7},
        {"neither", "MemTotal: 1000 kB\n", std::nullopt},
        {"no figure", "MemAvailable:  kB\n", std::nullopt},
        {"a bare name at the end", "MemAvailable", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AvailableMemoryKb(c.Text), c.Kb) << c.What;
}

// The line builders put a word in place of what is not known: an empty version, kernel or engine
// text, or a missing memory figure. Zero memory is a known figure and is printed as 0, so the
// optional must be tested for a value, not for being nonzero.
TEST(AboutLines, VersionSystemAndMemory) {
    EXPECT_EQ(VersionLine("0.1"), "Версия 0.1");
    EXPECT_EQ(VersionLine(""), "Версия unknown");
    const TSystemInfo info{"Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64", 9876543};
    EXPECT_EQ(SystemLine(info), "Debian GNU/Linux 12 (bookworm) (Build 6.1.0-18-amd64)");
    EXPECT_EQ(MemoryLine(info), "Свободная память 9876543 Кб");
    EXPECT_EQ(SystemLine({"Linux", "", std::nullopt}), "Linux (Build unknown)");
    EXPECT_EQ(MemoryLine({"Linux", "", std::nullopt}), "Свободная память неизвестна");
    EXPECT_EQ(MemoryLine({"Linux", "", 0}), "Свободная память 0 Кб");
    EXPECT_EQ(EngineLine("Chromium 102.0.5005.177 (Qt WebEngine 6.4.2)"),
              "Браузер: Chromium 102.0.5005.177 (Qt WebEngine 6.4.2)");
    EXPECT_EQ(EngineLine(""), "Браузер: модуль веб-просмотра не загружается");
}

// Gives each test a folder of its own, made before it and removed with its contents after it. The
// test's name is part of the path, so tests of this fixture do not delete each other's files.
class ReadSystemInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tovu-systeminfo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // text is on disk before the path is returned. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Only builds the path; nothing is created, so opening it fails as for an absent file.
    std::string Missing(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

TEST_F(ReadSystemInfoTest, FromTheFilesLinuxKeeps) {
    TSystemFiles files;
    files.OsRelease = {Write("os-release", kDebianOsRelease)};
    // The text ends in a line feed as the kernel writes it, and the value expected below has none.
    files.KernelRelease = Write("osrelease", "6.1.0-18-amd64\n");
    files.MemInfo = Write("meminfo", kMemInfo);
    const TSystemInfo info = ReadSystemInfo(files);
    EXPECT_EQ(info.Name, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(info.KernelRelease, "6.1.0-18-amd64");
    EXPECT_EQ(info.AvailableKb, 9876543u);
}

// The candidates are tried in the order of the list. Files that cannot be read leave the kernel
// empty and the memory without a value, and the other fields are still filled.
TEST_F(ReadSystemInfoTest, TheSecondOsReleaseWhereTheFirstIsMissing) {
    TSystemFiles files;
    files.OsRelease = {Missing("etc-os-release"), Write("usr-lib-os-release", "PRETTY_NAME=\"From usr/lib\"\n")};
    files.KernelRelease = Missing("osrelease");
    files.MemInfo = Missing("meminfo");
    const TSystemInfo info = ReadSystemInfo(files);
    EXPECT_EQ(info.Name, "From usr/lib");
    EXPECT_EQ(info.KernelRelease, "");
    EXPECT_EQ(info.AvailableKb, std::nullopt);
    EXPECT_EQ(SystemLine(info), "From usr/lib (Build unknown)");
}

TEST_F(ReadSystemInfoTest, NothingToReadGivesLinux) {
    TSystemFiles files;
    files.OsRelease = {Missing("a"), Missing("b")};
    files.KernelRelease = Missing("c");
    files.MemInfo = Missing("d");
    EXPECT_EQ(ReadSystemInfo(files).Name, "Linux");
}

// The machine's own files, as the program reads them at start.
TEST(ReadSystemInfo, ThisMachineHasAKernelAndMemory) {
    const TSystemInfo info = ReadSystemInfo();
    EXPECT_FALSE(info.Name.empty());
    EXPECT_FALSE(info.KernelRelease.empty());
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(info.AvailableKb.has_value());
    EXPECT_GT(*info.AvailableKb, 0u);
}

}  // namespace
}  // namespace tovu
