// The program's settings through the real INI file: every key with its type, the reopened
// documents in tab order, and damaged files that give the defaults.
#include <gtest/gtest.h>

#include <QSettings>

#include <algorithm>
#include <map>

#include "RegistryFixture.h"
#include "SettingsStore.h"

namespace tovu::test {
namespace {

using settings::TAppSettings;
using settings::TValueKind;

// The base class gives each test its own config folder, so Save and Load within one test work on
// the same file and tests do not see each other's settings.
class SettingsRoundTrip : public RegistryFixture {
protected:
    // Reads the file as the program does at start; remembered files all exist.
    TAppSettings Load() {
        // Paths to reopen go to the reopened list, which this does not clear: a test that loads
        // twice must empty it in between. An empty path counts as a file that does not exist. The
        // registry object is new for each call, as at a program start.
        TAppSettings s;
        settings::TLoadSettingsEvents events;
        events.OpenFile = [this](const std::string& path) { reopened.push_back(path); };
        events.FileExists = [](const std::string& path) { return !path.empty(); };
        TQtSettingsRegistry reg;
        settings::LoadSettings(reg, s, events);
        return s;
    }
    // Uses a registry object of its own that ends with the call, so a following Load depends on
    // what was stored, not on an object still open.
    void Save(const TAppSettings& s) {
        TQtSettingsRegistry reg;
        settings::SaveSettings(reg, s);
    }

    std::vector<std::string> reopened;
};

// Compares field by field, so a failure names the setting. LoadedFilesSnapshot is left out:
// loading hands the remembered paths to OpenFile, and tests check them through the reopened list.
void ExpectSameSettings(const TAppSettings& a, const TAppSettings& b) {
    EXPECT_EQ(a.WindowMode, b.WindowMode);
    EXPECT_EQ(a.SaveWinMode, b.SaveWinMode);
    EXPECT_EQ(a.SaveLoadedFiles, b.SaveLoadedFiles);
    EXPECT_EQ(a.AutoSave, b.AutoSave);
    EXPECT_EQ(a.LineNumbers, b.LineNumbers);
    EXPECT_EQ(a.LivePreview, b.LivePreview);
    EXPECT_EQ(a.Hints, b.Hints);
    EXPECT_EQ(a.Completion, b.Completion);
    EXPECT_EQ(a.NewFileEncoding, b.NewFileEncoding);
    EXPECT_EQ(a.PreprocessorList, b.PreprocessorList);
    EXPECT_EQ(a.ShortcutList, b.ShortcutList);
    EXPECT_EQ(a.LoadedPreprocessorCount, b.LoadedPreprocessorCount);
    EXPECT_EQ(a.LoadedShortcutCount, b.LoadedShortcutCount);
    EXPECT_EQ(a.Font, b.Font);
    EXPECT_EQ(a.History.Paths(), b.History.Paths());
}

// What the program holds after a first start with an empty store.
TAppSettings Defaults() {
    // The first start puts one rule and one shortcut into the lists, and the two counts say how
    // many were loaded. The remaining fields stay as a new TAppSettings has them.
    TAppSettings s;
    s.PreprocessorList = {"*.htt|htt|Шаблоны для препроцессора HTT"};
    s.ShortcutList = {"Ctrl+Alt+C|<code>\\c\\s</code>"};
    s.LoadedPreprocessorCount = 1;
    s.LoadedShortcutCount = 1;
    return s;
}

TEST_F(SettingsRoundTrip, EveryKeyIsWrittenWithItsTypeAndReadBack) {
    TAppSettings s;
    s.WindowMode = 1;
    s.SaveWinMode = true;
    s.SaveLoadedFiles = true;
    s.AutoSave = true;
    s.LineNumbers = true;
    s.LivePreview = false;
    s.Hints = false;
    s.Completion = false;
    s.NewFileEncoding = "UTF8";
    // The empty middle entry is a document without a file. Values are named by tab position, so
    // "0" and "2" are written and "1" is not.
    s.LoadedFilesSnapshot = {"/site/index.html", "", "/site/стиль.css"};
    s.PreprocessorList = {"*.htt|htt|Шаблоны для препроцессора HTT", "*.md|pandoc -s|Markdown"};
    s.ShortcutList = {"Ctrl+Alt+C|<code>\\c\\s</code>", "Ctrl+Alt+B|<b>\\s</b>"};
    s.Font.Charset = 204;
    s.Font.Color = 0x004080FF;
    s.Font.Name = "Liberation Mono";
    s.Font.Style = 1 | 2;
    // Sets the height along with the size: the stored Height is expected to be -16, which is 12 *
    // 96 / 72 with the sign turned.
    s.Font.SetSize(12);
    // The last path added becomes File1, so "/site/a, b.html" leads the history. Its comma matters
    // because QSettings splits an unquoted INI value into a list at commas.
    for (const char* path : {"/site/c.html", "/site/b.html", "/site/a, b.html"}) s.History.AddToHistory(path);
    Save(s);

    // The list must be complete for each key it names, since the number of its rows per key is
    // compared with the number of values stored. A new setting needs a row here.
    const struct {
        const char* key;
        const char* name;
        TValueKind kind;
    } table[] = {
        {"Parameters", "NumWin", TValueKind::Integer},
        {"Parameters", "SaveWinMode", TValueKind::Integer},
        {"Parameters", "SaveLoadedFiles", TValueKind::Integer},
        {"Parameters", "AutoSave", TValueKind::Integer},
        {"Parameters", "LineNumbers", TValueKind::Integer},
        {"Parameters", "LivePreview", TValueKind::Integer},
        {"Parameters", "Hints", TValueKind::Integer},
        {"Parameters", "Completion", TValueKind::Integer},
        {"Parameters", "Encoding", TValueKind::String},
        {"LoadedFiles", "0", TValueKind::String},
        {"LoadedFiles", "2", TValueKind::String},
        {"Font", "Charset", TValueKind::Integer},
        {"Font", "Color", TValueKind::Integer},
        {"Font", "Height", TValueKind::Integer},
        {"Font", "Size", TValueKind::Integer},
        {"Font", "Name", TValueKind::String},
        {"Font", "Style", TValueKind::Integer},
        {"FileHistory", "File1", TValueKind::String},
        {"FileHistory", "File2", TValueKind::String},
        {"FileHistory", "File3", TValueKind::String},
        {"Preprocessors", "File1", TValueKind::String},
        {"Preprocessors", "File2", TValueKind::String},
        {"Shortcuts", "Key1", TValueKind::String},
        {"Shortcuts", "Key2", TValueKind::String},
    };
    {
        TQtSettingsRegistry reg;
        std::map<std::string, std::size_t> valuesPerKey;
        for (const auto& v : table) {
            ASSERT_TRUE(reg.OpenKey(kBase + v.key, false)) << v.key;
            EXPECT_EQ(reg.ValueKind(v.name), v.kind) << v.key << "\\" << v.name;
            // Counts the rows per key: 9 for Parameters, 6 for Font, 2 for LoadedFiles.
            ++valuesPerKey[v.key];
        }
        // Nothing else was written.
        for (const auto& [key, count] : valuesPerKey) {
            reg.OpenKey(kBase + key, false);
            EXPECT_EQ(reg.GetValueNames().size(), count) << key;
        }
        reg.OpenKey(kBase + "Parameters", false);
        EXPECT_EQ(reg.ReadInteger("NumWin"), 1);
        EXPECT_EQ(reg.ReadString("Encoding"), "UTF8");
        reg.OpenKey(kBase + "Font", false);
        EXPECT_EQ(reg.ReadInteger("Height"), -16);
        EXPECT_EQ(reg.ReadInteger("Color"), 0x004080FF);
        reg.OpenKey(kBase + "FileHistory", false);
        EXPECT_EQ(reg.ReadString("File1"), "&1 /site/a, b.html");
        reg.OpenKey(kBase + "LoadedFiles", false);
        EXPECT_EQ(reg.ReadString("2"), "/site/стиль.css");
    }
    // Reads the file with plain QSettings, past the registry class. The list of groups is compared
    // whole, so a key that the table does not mention would show up here.
    QSettings raw(File(), QSettings::IniFormat);
    raw.beginGroup("Software/Varen/Tovu/2.0");
    EXPECT_EQ(raw.childGroups(),
              QStringList({"FileHistory", "Font", "LoadedFiles", "Parameters", "Preprocessors", "Shortcuts"}));
    raw.endGroup();

    const TAppSettings loaded = Load();
    // Saving takes the settings as const and leaves their counts alone; loading sets the counts to
    // the entries it read, two in each list.
    TAppSettings expected = s;
    expected.LoadedPreprocessorCount = 2;
    expected.LoadedShortcutCount = 2;
    ExpectSameSettings(loaded, expected);
    // The gap at position 1 is skipped and the other two keep their order.
    EXPECT_EQ(reopened, (std::vector<std::string>{"/site/index.html", "/site/стиль.css"}));
}

TEST_F(SettingsRoundTrip, AFirstStartWritesTheFiveKeysAndTheNextStartReadsThemBack) {
    // No file exists yet, so this is the start with an empty store.
    const TAppSettings first = Load();
    ExpectSameSettings(first, Defaults());
    Save(first);
    {
        TQtSettingsRegistry reg;
        for (const char* key : {"Parameters", "Font", "FileHistory", "Preprocessors", "Shortcuts"})
            EXPECT_TRUE(reg.KeyExists(kBase + key)) << key;
        // SaveLoadedFiles is off by default, and then no key for the documents is made.
        EXPECT_FALSE(reg.KeyExists(kBase + "LoadedFiles"));
    }
    ExpectSameSettings(Load(), first);
}

// QSettings lists "10" before "2"; the documents still come back in tab order.
TEST_F(SettingsRoundTrip, RememberedDocumentsReopenInTabOrder) {
    TAppSettings s;
    s.SaveLoadedFiles = true;
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i) {
        // Two gaps in twelve tabs leave ten names, among them "10" and "11". Taken in text order
        // they would come right after "0", and page10 would reopen before page2.
        const bool untitled = i == 1 || i == 5;
        const std::string path = "/site/page" + std::to_string(i) + ".html";
        s.LoadedFilesSnapshot.push_back(untitled ? std::string() : path);
        if (!untitled) expected.push_back(path);
    }
    Save(s);
    {
        TQtSettingsRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kBase + "LoadedFiles", false));
        const std::vector<std::string> names = reg.GetValueNames();
        EXPECT_EQ(names.size(), 10u);
        // A document without a file leaves no value at all, not an empty one.
        EXPECT_EQ(std::count(names.begin(), names.end(), "1"), 0);
        EXPECT_EQ(std::count(names.begin(), names.end(), "5"), 0);
    }
    Load();
    EXPECT_EQ(reopened, expected);

    // The next exit with fewer documents leaves only theirs.
    s.LoadedFilesSnapshot = {"/site/only.html"};
    // The names "2" to "11" from the earlier save have to go, or their pages would reopen beside
    // the new one.
    Save(s);
    // Load only appends, so the paths of the previous start are dropped first.
    reopened.clear();
    Load();
    EXPECT_EQ(reopened, std::vector<std::string>{"/site/only.html"});
}

TEST_F(SettingsRoundTrip, ListsShrinkAndAnEmptyRuleListStaysEmpty) {
    TAppSettings s = Load();
    s.PreprocessorList = {"*.a|a|A", "*.b|b|B", "*.c|c|C"};
    Save(s);
    TAppSettings next = Load();
    EXPECT_EQ(next.LoadedPreprocessorCount, 3);
    // Only the list is emptied; LoadedPreprocessorCount is still 3 when the settings are saved,
    // and none of the three stored rules may survive.
    next.PreprocessorList.clear();
    Save(next);
    {
        TQtSettingsRegistry reg;
        // The key itself must remain though it holds no values. A missing key brings the built-in
        // rule back, as on a first start, while an empty one means that the user removed all
        // rules.
        ASSERT_TRUE(reg.OpenKey(kBase + "Preprocessors", false));
        EXPECT_TRUE(reg.GetValueNames().empty());
    }
    const TAppSettings last = Load();
    EXPECT_TRUE(last.PreprocessorList.empty());
    EXPECT_EQ(last.LoadedPreprocessorCount, 0);
}

TEST_F(SettingsRoundTrip, AFileThatIsNoSettingsFileGivesTheDefaults) {
    // The first entry passes its length because it begins with a zero byte, at which the
    // constructor would otherwise stop and give an empty array. The last entry is a file that
    // exists but has no bytes.
    const QByteArray files[] = {
        QByteArray("\x00\x01\xff\xfe garbage [[[ \n=== \n\x80\x81", 24),
        QByteArray(8192, '\xd0'),
        QByteArray("<html><body>not settings</body></html>\n"),
        QByteArray(),
    };
    for (const QByteArray& bytes : files) {
        // Replaces the whole file, including the good settings saved in the previous round, so
        // each round starts from damage.
        WriteFile(bytes);
        const TAppSettings loaded = Load();
        ExpectSameSettings(loaded, Defaults());
        EXPECT_TRUE(reopened.empty());
        // The next exit writes a file the start after it reads.
        TAppSettings changed = loaded;
        // Differs from the default of 2, so a save that did not reach the file would be noticed.
        changed.WindowMode = 1;
        changed.NewFileEncoding = "UTF8";
        Save(changed);
        const TAppSettings again = Load();
        EXPECT_EQ(again.WindowMode, 1);
        EXPECT_EQ(again.NewFileEncoding, "UTF8");
    }
}

// Every value there, but none in a form the store writes, or of the wrong kind: the defaults of
// the table, "ANSI" for the encoding, the editor's font as it was, and lists that end at once.
TEST_F(SettingsRoundTrip, ValuesOfTheWrongKindGiveTheirDefaults) {
    // A value this store cannot read at all counts as missing; only one of another kind is "ANSI".
    const struct {
        // Integer settings get the first form and string settings the second. In the first row
        // each holds the other's kind: "str:1" where a number belongs and "int:1" where text does.
        // The bare "1" and "x" lack the kind prefix.
        const char* forInteger;
        const char* forString;
        const char* encoding;
    } forms[] = {{"str:1", "int:1", "ANSI"},
                 {"bin:01", "bin:01", "ANSI"},
                 {"1", "x", ""},
                 {"int:x", "@ByteArray(str:x)", ""},
                 {"", "", ""}};
    // LoadSettings reads these as numbers or flags. A name added here needs its default checked
    // below.
    const char* integers[] = {"Parameters\\NumWin",
                              "Parameters\\SaveWinMode",
                              "Parameters\\SaveLoadedFiles",
                              "Parameters\\AutoSave",
                              "Parameters\\LivePreview",
                              "Font\\Charset",
                              "Font\\Color",
                              "Font\\Height",
                              "Font\\Size",
                              "Font\\Style"};
    const char* strings[] = {"Parameters\\Encoding", "Font\\Name",           "LoadedFiles\\0",
                             "FileHistory\\File1",   "Preprocessors\\File1", "Shortcuts\\Key1"};
    for (const auto& bad : forms) {
        SCOPED_TRACE(std::string(bad.forInteger) + " / " + bad.forString);
        QByteArray text = "[Software]\n";
        // QSettings writes the levels of a key with backslashes in an INI file, so a line reads
        // like "Varen\Tovu\2.0\Parameters\NumWin=str:1" under the [Software] section.
        for (const char* name : integers) text += QByteArray("Varen\\Tovu\\2.0\\") + name + '=' + bad.forInteger + '\n';
        for (const char* name : strings) text += QByteArray("Varen\\Tovu\\2.0\\") + name + '=' + bad.forString + '\n';
        WriteFile(text);
        const TAppSettings loaded = Load();
        // Several forms carry a 1, so a result of 1 here would mean that the bad value had been
        // accepted.
        EXPECT_EQ(loaded.WindowMode, 2);
        EXPECT_TRUE(loaded.SaveWinMode);
        EXPECT_FALSE(loaded.SaveLoadedFiles);
        EXPECT_FALSE(loaded.AutoSave);
        EXPECT_TRUE(loaded.LivePreview);
        EXPECT_EQ(loaded.NewFileEncoding, bad.encoding);
        EXPECT_EQ(loaded.Font, settings::TFontSettings{});
        EXPECT_TRUE(loaded.History.Paths().empty());
        // Defaults() does not fit here. The key exists, so the built-in rule is not put in, and
        // reading ends at the unusable File1 with an empty list.
        EXPECT_TRUE(loaded.PreprocessorList.empty());
        EXPECT_TRUE(loaded.ShortcutList.empty());
        // LoadedFiles has a value "0", but it is unusable and SaveLoadedFiles has fallen back to
        // off, so nothing is opened.
        EXPECT_TRUE(reopened.empty());
    }
}

}  // namespace
}  // namespace tovu::test
