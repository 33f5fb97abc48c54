// Registry-style paths and value names in the INI file's groups.
#include <gtest/gtest.h>

#include <vector>

#include "IniKeyPath.h"

namespace tovu::test {
namespace {

// Checks how backslash-separated key paths and value names map to the INI file's groups and
// entries. A path is first resolved against the open key, then turned into a group. Value names
// are escaped on the way in and decoded on the way out, and text that escaping cannot produce is
// refused.
TEST(IniKeyPath, PathsResolveFromTheRootOrFromTheOpenKey) {
    const struct {
        const char* current;
        const char* path;
        const char* full;
    } cases[] = {
        {"", "\\Software\\Varen\\Tovu\\2.0\\Parameters", "Software\\Varen\\Tovu\\2.0\\Parameters"},
        {"Software\\Varen", "\\Other", "Other"},
        {"Software\\Varen", "Tovu\\2.0", "Software\\Varen\\Tovu\\2.0"},
        {"", "Software", "Software"},
        {"A", "\\\\B\\\\C\\", "B\\C"},
        {"A", "", "A"},
        {"A", "\\", ""},
    };
    // A leading backslash discards the open key, and repeated or trailing backslashes vanish:
    // "\\B\\C\" gives "B\C" even with A open.
    for (const auto& c : cases) EXPECT_EQ(ResolveKeyPath(c.current, c.path), c.full) << c.current << " + " << c.path;
}

TEST(IniKeyPath, KeysBecomeGroups) {
    EXPECT_EQ(IniGroup("Software\\Varen\\Tovu\\2.0\\Parameters"), "Software/Varen/Tovu/2.0/Parameters");
    EXPECT_EQ(IniGroup(""), "");
    // A slash or percent sign inside a key is escaped, so a bare slash in a group is always a
    // separator.
    EXPECT_EQ(IniGroup("a/b\\100%"), "a%2Fb/100%25");
}

TEST(IniKeyPath, EveryValueNameComesBackAndNoneIsTakenForTheKeysMark) {
    for (const std::string& name : std::vector<std::string>{"NumWin", "0", "", "a/b", "a\\b", "100%", "%key",
                                                            "%default", "%25", "Имя значения", "x=y;z"}) {
        const std::string entry = IniEntryName(name);
        EXPECT_EQ(entry.find('/'), std::string::npos) << name;
        EXPECT_EQ(entry.find('\\'), std::string::npos) << name;
        EXPECT_NE(entry, kKeyEntry) << name;
        EXPECT_EQ(ValueNameOfEntry(entry), name) << entry;
    }
    EXPECT_EQ(IniEntryName(""), kDefaultValueEntry);
    // A name's own percent sign is escaped, so a value called "%key" cannot be mistaken for the
    // key's mark.
    EXPECT_EQ(IniEntryName("%key"), "%25key");
}

TEST(IniKeyPath, EntriesEscapingDidNotMakeAreNoValues) {
    // "%41" is a well-formed code, but a plain letter is never escaped, so it is refused as well.
    for (const char* entry : {"%key", "", "50%", "%2", "%41", "a/b", "a\\b"})
        EXPECT_FALSE(ValueNameOfEntry(entry)) << entry;
}

}  // namespace
}  // namespace tovu::test
