// The desktop entry: its folder, the quoting of the program's path, written once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "DesktopEntry.h"
#include "SettingsFakes.h"

namespace settings::test {
namespace {

// Follows a desktop entry from the choice of its folder to the file on disk. The folder comes from
// an environment passed in as a function, so the real one is not consulted. A program path is
// quoted into the Exec line, and DesktopEntryProgram reads it back out of the text.
// EnsureDesktopEntry works on temporary folders here: it writes a missing entry, rewrites one
// whose Exec runs another program, and leaves one that names this program or has no Exec at all.
TEST(DesktopEntry, FolderFollowsXdgDataHomeThenHome) {
    // An XDG_DATA_HOME that is empty or relative counts as unset and HOME is used instead. A slash
    // at the end is not doubled, so HOME "/" gives "/.local", and with neither variable the folder
    // is empty.
    const struct {
        std::map<std::string, std::string> env;
        const char* dir;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/u"}}, "/data/applications"},
        {{{"XDG_DATA_HOME", "/data/"}}, "/data/applications"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/applications"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u/"}}, "/home/u/.local/share/applications"},
        {{{"HOME", "/"}}, "/.local/share/applications"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        // Answers as getenv does: null for a variable that is not set, and an empty string for one
        // set to nothing.
        auto env = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DesktopApplicationsDir(env), c.dir);
    }
}

TEST(DesktopEntry, ExecArgumentIsQuotedAndEscaped) {
    // Two layers of escaping add up, one for the quoted argument and one for string values in the
    // file. A quote becomes \" and then \\", and a single backslash ends as four. A percent sign
    // is doubled, since alone it would begin a field code such as %f, and a line break becomes the
    // two characters \n.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/tovu", R"("/usr/bin/tovu")"},
        {"/home/u/My Programs/tovu", R"("/home/u/My Programs/tovu")"},
        {"/opt/a\"b/$x`y`", R"("/opt/a\\"b/\\$x\\`y\\`")"},
        {"/opt/back\\slash", R"("/opt/back\\\\slash")"},
        {"/opt/100%/tovu", R"("/opt/100%%/tovu")"},
        {"/opt/new\nline", R"("/opt/new\nline")"},
    };
    for (const auto& [path, exec] : cases) EXPECT_EQ(QuoteExecArgument(path), exec) << path;
}

TEST(DesktopEntry, WrittenOnceAndThenLeftAlone) {
    TempFolder home;
    const std::string apps = home / "share/applications";
    // The folder does not exist yet; it is created on the way, with its parent.
    EXPECT_EQ(EnsureDesktopEntry("/opt/my tools/tovu", apps), TDesktopEntryResult::Written);
    const std::string file = apps + "/tovu.desktop";
    EXPECT_EQ(ReadText(file),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Редактировать в TOVU\n"
              "Exec=\"/opt/my tools/tovu\" %f\n"
              "MimeType=text/html;\n"
              "NoDisplay=true\n"
              "Terminal=false\n");

    std::ofstream(file, std::ios::trunc) << "[Desktop Entry]\nName=edited by the user\n";
    EXPECT_EQ(EnsureDesktopEntry("/other/tovu", apps), TDesktopEntryResult::AlreadyPresent);
    EXPECT_EQ(ReadText(file), "[Desktop Entry]\nName=edited by the user\n");
}

TEST(DesktopEntry, ProgramIsReadBackFromTheExecLine) {
    // Going through the whole text and back must give the same path, so reading has to undo both
    // layers of escaping and the doubled percent sign.
    for (const char* path : {"/usr/bin/tovu", "/home/u/My Programs/tovu", "/opt/a\"b/$x`y`", "/opt/back\\slash",
                             "/opt/100%/tovu", "/opt/new\nline", "/opt/сборка/tovu"}) {
        EXPECT_EQ(DesktopEntryProgram(DesktopEntryText(path)), path) << path;
    }
    // A hand-written entry is read too: CR LF line ends, blanks around the equals sign, no quotes,
    // and the %f left out of the answer.
    EXPECT_EQ(DesktopEntryProgram("[Desktop Entry]\r\nExec = /usr/bin/tovu %f\r\n"), "/usr/bin/tovu");
    // Keys count only inside [Desktop Entry] and are matched whole, so neither the Exec of another
    // section nor "Executable" is taken.
    EXPECT_EQ(DesktopEntryProgram("[Other]\nExec=/x\n[Desktop Entry]\nExecutable=no\nExec=\"/y z\"\n"), "/y z");
    EXPECT_EQ(DesktopEntryProgram("[Desktop Entry]\nName=no command\n"), std::nullopt);
    EXPECT_EQ(DesktopEntryProgram("[Other]\nExec=/x\n"), std::nullopt);
}

TEST(DesktopEntry, RewrittenWhenItRunsAnotherProgram) {
    TempFolder home;
    const std::string apps = home / "share/applications";
    const std::string file = apps + "/tovu.desktop";
    // Written from a build folder that has moved since.
    ASSERT_EQ(EnsureDesktopEntry("/home/u/old-build/tovu", apps), TDesktopEntryResult::Written);
    EXPECT_EQ(EnsureDesktopEntry("/home/u/new build/tovu", apps), TDesktopEntryResult::Written);
    EXPECT_EQ(ReadText(file), DesktopEntryText("/home/u/new build/tovu"));
    EXPECT_EQ(EnsureDesktopEntry("/home/u/new build/tovu", apps), TDesktopEntryResult::AlreadyPresent);

    // Naming this program, an entry the user changed otherwise is left as it is.
    const std::string edited = "[Desktop Entry]\nName=Мой редактор\nExec=\"/home/u/new build/tovu\" %F\n";
    // The name and the %F differ from what the program writes, but the path is the same, and the
    // path decides.
    std::ofstream(file, std::ios::trunc) << edited;
    EXPECT_EQ(EnsureDesktopEntry("/home/u/new build/tovu", apps), TDesktopEntryResult::AlreadyPresent);
    EXPECT_EQ(ReadText(file), edited);
}

TEST(DesktopEntry, NotWrittenWhereTheInstallationBringsItsOwn) {
    TempFolder home;
    const std::string apps = home / "share/applications";
    const std::string installed = home / "prefix/share/applications/ru.varen.tovu.desktop";
    // Run from a build folder, which has no installed entry beside it: written.
    EXPECT_EQ(EnsureDesktopEntry("/prefix/bin/tovu", apps, installed), TDesktopEntryResult::Written);
    // The entry just written is removed, or the next call could find it and answer AlreadyPresent.
    std::filesystem::remove(apps + "/tovu.desktop");
    std::filesystem::create_directories(home / "prefix/share/applications");
    // This file has no Exec line; its being there is enough for the answer Installed.
    std::ofstream(installed) << "[Desktop Entry]\n";
    EXPECT_EQ(EnsureDesktopEntry("/prefix/bin/tovu", apps, installed), TDesktopEntryResult::Installed);
    EXPECT_FALSE(std::filesystem::exists(apps + "/tovu.desktop"));
    // A folder by that name is no entry.
    std::filesystem::remove(installed);
    std::filesystem::create_directories(installed);
    EXPECT_EQ(EnsureDesktopEntry("/prefix/bin/tovu", apps, installed), TDesktopEntryResult::Written);
}

TEST(DesktopEntry, NoRightToWriteIsNoError) {
    TempFolder home;
    // A file where the folder should be: nothing can be created below it.
    const std::string blocked = home.Touch("share");
    EXPECT_EQ(EnsureDesktopEntry("/usr/bin/tovu", blocked + "/applications"), TDesktopEntryResult::NotWritten);
    // An empty folder is what DesktopApplicationsDir gives when no variable is set, so the two can
    // be chained without a check between them.
    EXPECT_EQ(EnsureDesktopEntry("/usr/bin/tovu", ""), TDesktopEntryResult::NotWritten);
    EXPECT_EQ(ReadText(blocked), "x");
}

}  // namespace
}  // namespace settings::test
