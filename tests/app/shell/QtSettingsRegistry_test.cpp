// The settings store over an INI file: where the file is, typed values that survive the file,
// keys and value names, and files that cannot be read or written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <sys/stat.h>

#include <cerrno>
#include <limits>

#include "RegistryFixture.h"

namespace tovu::test {
namespace {

using settings::ESettingsError;
using settings::TValueKind;

using SettingsFile = RegistryFixture;

// Ties the file format down from outside: a backslash in a key path becomes a group separator, and
// each value is stored as text with its kind in front. Changing either would make existing
// settings files unreadable.
TEST_F(SettingsFile, LivesInTheConfigFolderWithTheKeysAsGroups) {
    EXPECT_EQ(SettingsFileName(), File());
    {
        // The store is closed and gone before the file is looked at, so what is read below comes
        // from the disk.
        TQtSettingsRegistry reg;
        EXPECT_EQ(reg.FileName(), File());
        ASSERT_TRUE(reg.OpenKey(kBase + "Parameters", true));
        reg.WriteInteger("NumWin", 2);
        reg.WriteString("Encoding", "UTF8");
        reg.CloseKey();
    }
    ASSERT_TRUE(QFile::exists(File()));
    // Read with plain QSettings rather than the store, so an error made equally in writing and
    // reading cannot hide.
    QSettings raw(File(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Software/Varen/Tovu/2.0/Parameters/NumWin").toString(), "int:2");
    EXPECT_EQ(raw.value("Software/Varen/Tovu/2.0/Parameters/Encoding").toString(), "str:UTF8");
}

// Not a fixture test, as each case sets XDG_CONFIG_HOME for itself.
TEST(SettingsFileName, FollowsXdgConfigHomeAndOtherwiseHome) {
    const QString home = SessionHome();
    // Unset, empty and relative values all fall back to .config in the home folder, and a slash at
    // the end is not doubled. Unset and empty are separate cases because the environment tells
    // them apart.
    const struct {
        std::optional<QString> xdg;
        QString file;
    } cases[] = {
        {QStringLiteral("/tmp/elsewhere"), QStringLiteral("/tmp/elsewhere/Varen/Tovu.ini")},
        {QStringLiteral("/tmp/elsewhere/"), QStringLiteral("/tmp/elsewhere/Varen/Tovu.ini")},
        {std::nullopt, home + QLatin1String("/.config/Varen/Tovu.ini")},
        {QString(), home + QLatin1String("/.config/Varen/Tovu.ini")},
        {QStringLiteral("relative/config"), home + QLatin1String("/.config/Varen/Tovu.ini")},
    };
    for (const auto& c : cases) {
        TScopedEnv env("XDG_CONFIG_HOME", c.xdg);
        // The name is worked out from the environment at each call; a name remembered from the
        // first case would fail the third.
        EXPECT_EQ(SettingsFileName(), c.file) << c.xdg.value_or("(unset)").toStdString();
    }
}

// A value of each kind written by one run is read by the next as that kind and only that kind.
TEST_F(SettingsFile, ValuesKeepTheirKindInTheFile) {
    // The kind decides which field counts: number for integers, text for the other two.
    struct TStored {
        TValueKind kind;
        std::string text;  // a string's text or a binary value's bytes
        std::int32_t number = 0;
    };
    // Every byte value once, among them zero, line ends and bytes that are not valid UTF-8. Binary
    // values must come through without being treated as text.
    std::string allBytes;
    for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<char>(b));
    // Many of the strings look like something else in the file: "int:5" like a stored integer,
    // "@ByteArray(x)" like the mark QSettings uses for bytes, "2" like a number. Commas, quotes,
    // semicolons and outer spaces have a meaning in INI files and must be escaped.
    const std::vector<TStored> values = {
        {TValueKind::String, ""},
        {TValueKind::String, "Courier New"},
        {TValueKind::String, "*.htt|htt|Шаблоны для препроцессора HTT"},
        {TValueKind::String, "Ctrl+Alt+C|<code>\\c\\s</code>"},
        {TValueKind::String, "&1 /home/user/сайт/index.html"},
        {TValueKind::String, " a, b; \"c\" #d =e "},
        {TValueKind::String, "line\r\nnext\ttab"},
        {TValueKind::String, "@ByteArray(x)"},
        {TValueKind::String, "int:5"},
        {TValueKind::String, "2"},
        {TValueKind::Integer, "", 0},
        {TValueKind::Integer, "", 1},
        {TValueKind::Integer, "", -13},
        {TValueKind::Integer, "", 16777215},
        {TValueKind::Integer, "", std::numeric_limits<std::int32_t>::min()},
        {TValueKind::Integer, "", std::numeric_limits<std::int32_t>::max()},
        {TValueKind::Binary, ""},
        {TValueKind::Binary, std::string("\x00\x01", 2)},
        {TValueKind::Binary, allBytes},
    };
    // Names are made from the index, so the writing and the reading loop agree without a second
    // table.
    const auto name = [](std::size_t i) { return "v" + std::to_string(i); };
    {
        TQtSettingsRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kBase + "Kinds", true));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const TStored& v = values[i];
            if (v.kind == TValueKind::String) reg.WriteString(name(i), v.text);
            if (v.kind == TValueKind::Integer) reg.WriteInteger(name(i), v.number);
            if (v.kind == TValueKind::Binary) reg.WriteBinary(name(i), v.text);
        }
        reg.WriteBool("yes", true);
        reg.WriteBool("no", false);
        reg.CloseKey();
    }
    // A second store stands for the next run of the program.
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kBase + "Kinds", false));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const TStored& v = values[i];
        const auto is = [&](TValueKind k) { return v.kind == k; };
        EXPECT_EQ(reg.ValueKind(name(i)), v.kind) << name(i);
        // A value of another kind gives nothing and is not converted: the string "2" is no
        // integer. An empty string must come back as an empty string, which differs from no value.
        EXPECT_EQ(reg.ReadString(name(i)), is(TValueKind::String) ? std::optional(v.text) : std::nullopt) << name(i);
        EXPECT_EQ(reg.ReadInteger(name(i)), is(TValueKind::Integer) ? std::optional(v.number) : std::nullopt)
            << name(i);
        EXPECT_EQ(reg.ReadBinary(name(i)), is(TValueKind::Binary) ? std::optional(v.text) : std::nullopt) << name(i);
        // A bool has no kind of its own and is kept as an integer, so each integer can be read as
        // one, even -13. Only the presence of a result is checked here.
        EXPECT_EQ(reg.ReadBool(name(i)).has_value(), is(TValueKind::Integer)) << name(i);
    }
    EXPECT_EQ(reg.ReadBool("yes"), true);
    EXPECT_EQ(reg.ReadBool("no"), false);
    // Shows the stored form of true, which is the number 1.
    EXPECT_EQ(reg.ReadInteger("yes"), 1);
    EXPECT_EQ(reg.ValueKind("missing"), TValueKind::None);
    EXPECT_EQ(reg.ReadString("missing"), std::nullopt);
}

TEST_F(SettingsFile, AWriteReplacesAValueOfAnyKind) {
    // The value is replaced within one open key, so this covers what the store holds before
    // anything is closed.
    TQtSettingsRegistry reg;
    reg.OpenKey(kBase + "Parameters", true);
    reg.WriteInteger("Encoding", 1);
    reg.WriteString("Encoding", "ANSI");
    EXPECT_EQ(reg.ValueKind("Encoding"), TValueKind::String);
    EXPECT_EQ(reg.ReadInteger("Encoding"), std::nullopt);
    reg.WriteBinary("Encoding", "\x01");
    EXPECT_EQ(reg.ValueKind("Encoding"), TValueKind::Binary);
    // One name is left after three writes: the kinds share their names, and no older form of the
    // value stays behind.
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"Encoding"});
}

TEST_F(SettingsFile, AnyValueNameSurvivesTheFile) {
    // Each name is awkward in its own way: the empty one, the slash and backslash that QSettings
    // takes for group separators, the percent sign used for escapes in INI keys, and "General",
    // which is a special section name there.
    const std::vector<std::string> names = {"",     "0",        "a/b", "a\\b",     "100%",
                                            "%key", "%default", "Имя", "x = y; z", "General"};
    {
        TQtSettingsRegistry reg;
        reg.OpenKey(kBase + "Names", true);
        // Each value repeats its name, so two names that fell together in the file, such as "a/b"
        // and "a\b", would show as a wrong value.
        for (const std::string& n : names) reg.WriteString(n, "value of " + n);
        reg.CloseKey();
    }
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kBase + "Names", false));
    std::vector<std::string> listed = reg.GetValueNames();
    std::vector<std::string> expected = names;
    // Both lists are sorted because the order of the names is not part of what is checked.
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    for (const std::string& n : names) EXPECT_EQ(reg.ReadString(n), "value of " + n) << n;
    // A name with a slash or backslash is no key.
    EXPECT_FALSE(reg.KeyExists(kBase + "Names\\a"));
}

TEST_F(SettingsFile, KeysAreOpenedFromTheRootOrTheOpenKeyAndCreatedOnlyWhenAsked) {
    TQtSettingsRegistry reg;
    // The open must fail without leaving anything behind, which the next line checks.
    EXPECT_FALSE(reg.OpenKey(kBase + "Font", false));
    EXPECT_FALSE(reg.KeyExists(kBase + "Font"));
    ASSERT_TRUE(reg.OpenKey(kBase + "Font", true));
    reg.WriteString("Name", "Courier New");
    EXPECT_TRUE(reg.KeyExists(kBase + "Font"));
    // The keys above a created key exist too, and a backslash at the end of the path makes no
    // difference.
    EXPECT_TRUE(reg.KeyExists("\\Software\\Varen"));
    EXPECT_TRUE(reg.KeyExists("\\Software\\Varen\\"));

    // A failed open leaves the open key as it was.
    EXPECT_FALSE(reg.OpenKey("Missing", false));
    EXPECT_EQ(reg.ReadString("Name"), "Courier New");

    // Without a backslash the path is below the open key.
    ASSERT_TRUE(reg.OpenKey("Sub", true));
    reg.WriteInteger("n", 7);
    EXPECT_TRUE(reg.KeyExists(kBase + "Font\\Sub"));
    reg.CloseKey();

    TQtSettingsRegistry next;
    ASSERT_TRUE(next.OpenKey(kBase + "Font\\Sub", false));
    EXPECT_EQ(next.ReadInteger("n"), 7);
    // Opening Font again below lists only "Name": a subkey is not counted among the values of its
    // parent.
    EXPECT_EQ(next.GetValueNames(), std::vector<std::string>{"n"});
    ASSERT_TRUE(next.OpenKey(kBase + "Font", false));
    EXPECT_EQ(next.GetValueNames(), std::vector<std::string>{"Name"});
}

// "Preprocessors" with no rules must stay an empty key, not become a missing one.
TEST_F(SettingsFile, AKeyWithoutValuesStays) {
    {
        // First run: one key is made without a value, the other with a single one.
        TQtSettingsRegistry reg;
        reg.OpenKey(kBase + "Preprocessors", true);
        reg.CloseKey();
        reg.OpenKey(kBase + "Shortcuts", true);
        reg.WriteString("Key1", "Ctrl+Alt+C|<code>\\c\\s</code>");
        reg.CloseKey();
    }
    {
        // Second run: the only value is deleted, which leaves the key as empty as the first. INI
        // files have no entry for an empty group, so the store has to keep such keys itself.
        TQtSettingsRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kBase + "Shortcuts", false));
        EXPECT_TRUE(reg.DeleteValue("Key1"));
        reg.CloseKey();
    }
    TQtSettingsRegistry reg;
    for (const char* key : {"Preprocessors", "Shortcuts"}) {
        ASSERT_TRUE(reg.OpenKey(kBase + key, false)) << key;
        EXPECT_TRUE(reg.GetValueNames().empty()) << key;
    }
    // A key that was never created is still missing, so an empty key and a missing one can be told
    // apart.
    EXPECT_FALSE(reg.KeyExists(kBase + "LoadedFiles"));
}

// Written by hand, without the mark the program puts into its keys.
TEST_F(SettingsFile, AKeyInAHandWrittenFileIsThereWhenItHasValues) {
    // The file is put in place before the store is made. Backslashes inside the section divide the
    // subgroups, so this is the value File1 in the key FileHistory.
    WriteFile("[Software]\nVaren\\Tovu\\2.0\\FileHistory\\File1=str:&1 /site/a.html\n");
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kBase + "FileHistory", false));
    EXPECT_EQ(reg.ReadString("File1"), "&1 /site/a.html");
    EXPECT_TRUE(reg.DeleteValue("File1"));
    reg.CloseKey();
    TQtSettingsRegistry next;
    // The key was there only through its value, yet deleting that value must leave an empty key
    // and not remove it.
    EXPECT_TRUE(next.KeyExists(kBase + "FileHistory"));
}

TEST_F(SettingsFile, DeletingAValueLeavesTheRestAndASubkeyOfTheSameName) {
    {
        TQtSettingsRegistry reg;
        // Sets up the clash: K gets a subkey "Command", and further down a value of the same name.
        reg.OpenKey(kBase + "K\\Command", true);
        reg.WriteString("", "\"/usr/bin/tovu\" \"%1\"");
        // A full path switches from one key to another without a CloseKey between them; what was
        // written to the first key is kept.
        reg.OpenKey(kBase + "K", true);
        reg.WriteString("Command", "a value");
        reg.WriteString("File1", "one");
        reg.WriteString("File2", "two");
        // QSettings removes everything below a name along with it, so a plain removal here would
        // take the subkey as well.
        EXPECT_TRUE(reg.DeleteValue("Command"));
        EXPECT_TRUE(reg.DeleteValue("File1"));
        // The result tells whether there was something to delete, so the second attempt gives
        // false.
        EXPECT_FALSE(reg.DeleteValue("File1"));
        EXPECT_FALSE(reg.DeleteValue("Missing"));
        reg.CloseKey();
    }
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kBase + "K", false));
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"File2"});
    ASSERT_TRUE(reg.OpenKey("Command", false));
    EXPECT_EQ(reg.ReadString(""), "\"/usr/bin/tovu\" \"%1\"");
}

TEST_F(SettingsFile, WithoutAnOpenKeyNothingIsReadAndWritesThrow) {
    TQtSettingsRegistry reg;
    reg.OpenKey(kBase + "Parameters", true);
    // The value really exists, so the empty answers after CloseKey come from having no open key
    // and not from a missing value.
    reg.WriteInteger("NumWin", 1);
    reg.CloseKey();
    EXPECT_EQ(reg.ReadInteger("NumWin"), std::nullopt);
    EXPECT_EQ(reg.ValueKind("NumWin"), TValueKind::None);
    EXPECT_TRUE(reg.GetValueNames().empty());
    EXPECT_FALSE(reg.DeleteValue("NumWin"));
    // Reads without an open key are quiet, but a write has to throw, as the value would otherwise
    // be lost unnoticed.
    EXPECT_THROW(reg.WriteInteger("NumWin", 2), ESettingsError);
    EXPECT_THROW(reg.WriteString("x", "y"), ESettingsError);
    EXPECT_THROW(reg.WriteBinary("x", "y"), ESettingsError);
}

// Values a hand or another program put there, which this store did not write: none reads as
// anything, and none stops the rest from being read.
TEST_F(SettingsFile, ValuesOfNoKnownFormReadAsMissing) {
    // Each line fails for a different reason: no kind in front, letters for a number, a number
    // beyond 32 bits, an unquoted comma that makes QSettings read a list, bytes or a variant in
    // place of text, and digits that are not hexadecimal.
    WriteFile(
        "[Software]\n"
        "Varen\\Tovu\\2.0\\Parameters\\NumWin=1\n"
        "Varen\\Tovu\\2.0\\Parameters\\SaveWinMode=int:abc\n"
        "Varen\\Tovu\\2.0\\Parameters\\AutoSave=int:99999999999\n"
        "Varen\\Tovu\\2.0\\Parameters\\Encoding=str:UTF8, ANSI\n"
        "Varen\\Tovu\\2.0\\Parameters\\List=a, b\n"
        "Varen\\Tovu\\2.0\\Parameters\\Bytes=@ByteArray(int:1)\n"
        "Varen\\Tovu\\2.0\\Parameters\\Variant=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1fgarbage)\n"
        "Varen\\Tovu\\2.0\\Parameters\\Hex=bin:xyz\n"
        "Varen\\Tovu\\2.0\\Parameters\\Good=int:1\n");
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kBase + "Parameters", false));
    for (const char* name : {"NumWin", "SaveWinMode", "AutoSave", "Encoding", "List", "Bytes", "Variant", "Hex"}) {
        EXPECT_EQ(reg.ValueKind(name), TValueKind::None) << name;
        EXPECT_EQ(reg.ReadString(name), std::nullopt) << name;
        EXPECT_EQ(reg.ReadInteger(name), std::nullopt) << name;
        EXPECT_EQ(reg.ReadBinary(name), std::nullopt) << name;
    }
    // The valid value comes last in the file, after all the bad ones, and must still be read.
    EXPECT_EQ(reg.ReadInteger("Good"), 1);
}

TEST_F(SettingsFile, ADamagedFileIsReadAsFarAsItGoesAndWrittenAgain) {
    // The first sample begins with a zero byte, so its length is given; as a plain C string it
    // would be empty. The last is one UTF-8 lead byte repeated, with nothing that completes a
    // character.
    const QByteArray damaged[] = {
        QByteArray("\x00\x01\xff\xfe garbage [[[ \n=== \n\x80\x81", 24),
        QByteArray("[Software\nVaren\\Tovu\\2.0\\Parameters\\NumWin=int:1\n"),
        QByteArray("[Software]\nVaren\\Tovu\\2.0\\Parameters\\NumWin=int:1\n[broken\n=x\n\"\n"),
        QByteArray(4096, '\xd0'),
    };
    for (const QByteArray& bytes : damaged) {
        WriteFile(bytes);
        {
            TQtSettingsRegistry reg;
            reg.OpenKey(kBase + "Parameters", true);
            const std::optional<std::int32_t> numWin = reg.ReadInteger("NumWin");
            // The old value may be lost with the damage or still be readable as 1. Any other
            // number would mean that garbage was taken for a setting.
            EXPECT_TRUE(!numWin || *numWin == 1);
            reg.WriteInteger("NumWin", 2);
            EXPECT_NO_THROW(reg.CloseKey());
        }
        TQtSettingsRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kBase + "Parameters", false));
        // Whatever the file held, one write and close must leave a file that the next store can
        // read.
        EXPECT_EQ(reg.ReadInteger("NumWin"), 2);
    }
}

// Root may read any file, so the unreadable file is a folder in its place.
TEST_F(SettingsFile, AFileThatCannotBeReadGivesNothingAndAWriteToItIsReported) {
    ASSERT_TRUE(QDir().mkpath(File()));
    TQtSettingsRegistry reg;
    EXPECT_FALSE(reg.OpenKey(kBase + "Parameters", false));
    // Creating a key succeeds even here: it is made in memory, and the trouble with the file comes
    // out only when the key is closed.
    ASSERT_TRUE(reg.OpenKey(kBase + "Parameters", true));
    EXPECT_EQ(reg.ReadInteger("NumWin"), std::nullopt);
    reg.WriteInteger("NumWin", 1);
    try {
        reg.CloseKey();
        // Reached only if CloseKey did not throw.
        ADD_FAILURE() << "no failure reported";
    } catch (const ESettingsError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось записать файл настроек '" + File().toStdString() + "': это папка, а не файл.");
    }
    // The failure is told once; the key is closed all the same.
    EXPECT_EQ(reg.ReadInteger("NumWin"), std::nullopt);
    EXPECT_NO_THROW(reg.CloseKey());
}

// A pipe, or a link to one, is never read (that would wait for a writer): it holds nothing, and
// a write to it is reported as a document's save reports one.
TEST_F(SettingsFile, APipeIsNeverReadAndAWriteToItIsReported) {
    const QString pipe = ConfigHome() + QLatin1String("/pipe");
    // The target for the link, kept outside the settings folder so that it stays in place in both
    // passes.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // The plain pipe comes first and the link second. The check after the loop relies on this
    // order, as it expects to find the link.
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "link" : "pipe");
        ASSERT_TRUE(QDir().mkpath(ConfigHome() + QLatin1String("/Varen")));
        // Clears away the pipe of the first pass; otherwise the link could not be made under the
        // same name.
        QFile::remove(File());
        if (link)
            ASSERT_TRUE(QFile::link(pipe, File()));
        else
            ASSERT_EQ(::mkfifo(File().toLocal8Bit().constData(), 0600), 0);
        TQtSettingsRegistry reg;
        // The name stays that of the link and is not replaced by the place it leads to.
        EXPECT_EQ(reg.FileName(), File());
        // Nothing ever writes to the pipe, so a store that tried to read it would hang the test
        // here rather than fail it.
        EXPECT_FALSE(reg.OpenKey(kBase + "Parameters", false));
        EXPECT_FALSE(reg.KeyExists(kBase + "Parameters"));
        ASSERT_TRUE(reg.OpenKey(kBase + "Parameters", true));
        EXPECT_EQ(reg.ReadInteger("NumWin"), std::nullopt);
        EXPECT_TRUE(reg.GetValueNames().empty());
        reg.WriteInteger("NumWin", 1);
        try {
            reg.CloseKey();
            ADD_FAILURE() << "no failure reported";
        } catch (const ESettingsError& error) {
            EXPECT_EQ(std::string(error.what()), SettingsWriteFailureMessage(File().toStdString(), EINVAL));
        }
        EXPECT_NO_THROW(reg.CloseKey());
    }
    struct stat st {};
    // lstat looks at the link itself, where stat would follow it to the pipe. A save that replaced
    // the link with a regular file would be noticed here.
    ASSERT_EQ(::lstat(File().toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is left as it was";
}

TEST_F(SettingsFile, AFailedWriteBeforeAnotherKeyIsReportedWhenThatKeyCloses) {
    // A regular file takes the place of the settings folder, so no settings file can be made below
    // it. This works for root too, whom permissions would not stop.
    QFile blocker(ConfigHome() + QLatin1String("/Varen"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TQtSettingsRegistry reg;
    reg.OpenKey(kBase + "Parameters", true);
    reg.WriteInteger("NumWin", 1);
    // Moving on to another key succeeds in spite of the value that cannot be saved; the error is
    // held back until CloseKey.
    EXPECT_TRUE(reg.OpenKey(kBase + "Font", true));
    reg.WriteString("Name", "Courier New");
    try {
        reg.CloseKey();
        ADD_FAILURE() << "no failure reported";
    } catch (const ESettingsError& error) {
        EXPECT_EQ(std::string(error.what()), SettingsWriteFailureMessage(File().toStdString(), ENOTDIR));
    }
}

TEST_F(SettingsFile, NothingWrittenNothingReported) {
    TQtSettingsRegistry reg;
    EXPECT_FALSE(reg.OpenKey(kBase + "Parameters", false));
    // The failed open left nothing to save, so closing has nothing to write and creates no empty
    // settings file.
    EXPECT_NO_THROW(reg.CloseKey());
    EXPECT_FALSE(QFile::exists(File()));
}

}  // namespace
}  // namespace tovu::test
