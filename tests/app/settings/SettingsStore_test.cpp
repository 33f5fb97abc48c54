// Reading and writing the settings store: defaults, stored values and their types, the lists,
// the reopened documents, and a round trip through the store.
#include <gtest/gtest.h>

#include <optional>

#include "MemoryRegistry.h"
#include "SettingsFakes.h"
#include "SettingsStore.h"

namespace settings::test {
namespace {

// Each case runs LoadSettings and SaveSettings against an in-memory registry and checks both the
// resulting settings and the raw values left behind. The fixture holds one registry, one settings
// object and one set of callbacks. A case fills keys through In, calls Load, then looks at loaded
// or at what the callbacks recorded. To check a save it opens the key again and reads the values
// directly. Cases that need several independent stores build local registries, and the last one
// pins down the path and type rules of the registry the others depend on.
const std::string kBase = "\\Software\\Varen\\Tovu\\2.0\\";

// GoogleTest builds a new fixture for each test, so no registry value, callback record or setting
// passes from one to the next.
class Store : public ::testing::Test {
protected:
    Store() {
        events.OpenFile = [this](const std::string& p) {
            // The path is recorded first, then the call is checked to come while silent opening is
            // switched on.
            opened.push_back(p);
            EXPECT_TRUE(silent);
        };
        events.SetSilentOpen = [this](bool s) { silent = s; };
        // Copies the list at the moment of the call, so a test can tell whether the rules were
        // already in place when the event fired.
        events.RulesLoaded = [this] { rulesAtFilter = loaded.PreprocessorList; };
        events.RegisterShellVerb = [this] { ++verbRegistrations; };
    }
    // Writes values into a key of the store before the program reads it.
    TMemoryRegistry& In(const std::string& key) {
        // The key is created if needed and stays open. That is why tests write the first value
        // through In and the following ones through reg alone.
        reg.OpenKey(kBase + key, true);
        return reg;
    }
    void Load() { LoadSettings(reg, loaded, events); }
    // The live preview is always expected on here, so a test that stores it as a numeric zero has
    // to check it separately.
    void ExpectParameters(int mode, bool saveWinMode, bool saveLoadedFiles, bool autoSave, const char* encoding) {
        EXPECT_EQ(loaded.WindowMode, mode);
        EXPECT_EQ(loaded.SaveWinMode, saveWinMode);
        EXPECT_EQ(loaded.SaveLoadedFiles, saveLoadedFiles);
        EXPECT_EQ(loaded.AutoSave, autoSave);
        EXPECT_EQ(loaded.NewFileEncoding, encoding);
        EXPECT_TRUE(loaded.LivePreview) << "on unless stored off";
    }

    TMemoryRegistry reg;
    TAppSettings loaded;
    TLoadSettingsEvents events;
    std::vector<std::string> opened;
    std::vector<std::string> rulesAtFilter;
    // Must be false again after a load, including one in which a document failed to open.
    bool silent = false;
    int verbRegistrations = 0;
};

TEST_F(Store, AnEmptyStoreGivesTheDefaults) {
    Load();
    ExpectParameters(2, true, false, false, "");
    EXPECT_FALSE(loaded.LineNumbers);
    EXPECT_TRUE(loaded.Hints);
    EXPECT_TRUE(loaded.Completion);
    // With no key at all the list gets one built-in rule; a key that exists but holds nothing
    // gives an empty list instead.
    EXPECT_EQ(loaded.PreprocessorList, std::vector<std::string>{"*.htt|htt|Шаблоны для препроцессора HTT"});
    EXPECT_EQ(loaded.ShortcutList, std::vector<std::string>{"Ctrl+Alt+C|<code>\\c\\s</code>"});
    // The counts include the built-in entries, although nothing was stored.
    EXPECT_EQ(loaded.LoadedPreprocessorCount, 1);
    EXPECT_EQ(loaded.LoadedShortcutCount, 1);
    EXPECT_EQ(loaded.Font, TFontSettings{});
    EXPECT_TRUE(loaded.History.Paths().empty());
    EXPECT_EQ(rulesAtFilter, loaded.PreprocessorList);
    EXPECT_EQ(verbRegistrations, 1);
    EXPECT_TRUE(opened.empty());

    SaveSettings(reg, loaded);
    for (const char* key : {"Parameters", "Font", "FileHistory", "Preprocessors", "Shortcuts"})
        EXPECT_TRUE(reg.KeyExists(kBase + key)) << key;
    // SaveLoadedFiles is off by default, so saving does not even create this key.
    EXPECT_FALSE(reg.KeyExists(kBase + "LoadedFiles"));
    reg.OpenKey(kBase + "Preprocessors", false);
    EXPECT_EQ(reg.ReadString("File1"), "*.htt|htt|Шаблоны для препроцессора HTT");
}

TEST_F(Store, AFirstRunThatEndsWithoutClosingLeavesTheDefaultListsToTheNext) {
    // Killed, crashed or logged out of before its window closed, the first run writes nothing;
    // reading alone must not leave empty lists in the store for the next start to find.
    Load();
    for (const char* key : {"Preprocessors", "Shortcuts"}) EXPECT_FALSE(reg.KeyExists(kBase + key)) << key;
    // A second settings object stands for the next start, so nothing can carry over in memory from
    // the first load.
    TAppSettings next;
    LoadSettings(reg, next);
    EXPECT_EQ(next.PreprocessorList, std::vector<std::string>{"*.htt|htt|Шаблоны для препроцессора HTT"});
    EXPECT_EQ(next.ShortcutList, std::vector<std::string>{"Ctrl+Alt+C|<code>\\c\\s</code>"});
}

TEST_F(Store, WindowModeIsRestoredOnlyWhenAskedAndOnlyAsOneOrTwo) {
    const struct {
        std::optional<bool> saveWinMode;
        std::int32_t numWin;
        // A missing SaveWinMode counts as true, so NumWin 1 is honoured. With false the stored 1
        // is ignored and the mode is 2, as it is for 0 and 5, which lie outside the range.
        int mode;
    } cases[] = {{true, 1, 1}, {true, 5, 2}, {true, 0, 2}, {false, 1, 2}, {std::nullopt, 1, 1}};
    for (const auto& c : cases) {
        // A registry for each case keeps a SaveWinMode written by one from reaching the case that
        // needs it missing.
        TMemoryRegistry r;
        r.OpenKey(kBase + "Parameters", true);
        if (c.saveWinMode) r.WriteBool("SaveWinMode", *c.saveWinMode);
        r.WriteInteger("NumWin", c.numWin);
        TAppSettings s;
        LoadSettings(r, s);
        EXPECT_EQ(s.WindowMode, c.mode) << c.numWin;
        SaveSettings(r, s);
        r.OpenKey(kBase + "Parameters", false);
        // The mode in use is written back whatever SaveWinMode says: in the false case the stored
        // 1 becomes 2.
        EXPECT_EQ(r.ReadInteger("NumWin"), c.mode);
    }
}

TEST_F(Store, ValuesOfAnotherTypeGiveTheDefaults) {
    // The texts are chosen so that converting them would show: "1" would give mode 1 and "0" would
    // switch SaveWinMode off, yet the defaults 2 and true are expected.
    In("Parameters").WriteString("NumWin", "1");
    reg.WriteString("SaveWinMode", "0");
    reg.WriteString("SaveLoadedFiles", "1");
    reg.WriteBinary("AutoSave", "\x01");
    reg.WriteString("LivePreview", "0");
    // A number here gives "ANSI", while a missing Encoding gives an empty string, so a wrong type
    // and an absent value are not the same case.
    reg.WriteInteger("Encoding", 8);
    In("Font").WriteString("Height", "-20");
    reg.WriteInteger("Name", 5);
    Load();
    ExpectParameters(2, true, false, false, "ANSI");
    EXPECT_EQ(loaded.Font, TFontSettings{});
}

TEST_F(Store, BooleansAreAnyNonZeroNumber) {
    In("Parameters").WriteInteger("SaveLoadedFiles", 7);
    reg.WriteInteger("AutoSave", -1);
    reg.WriteString("Encoding", "UTF8");
    Load();
    EXPECT_TRUE(loaded.SaveLoadedFiles);
    EXPECT_TRUE(loaded.AutoSave);
    EXPECT_EQ(loaded.NewFileEncoding, "UTF8");
    SaveSettings(reg, loaded);
    reg.OpenKey(kBase + "Parameters", false);
    // The stored -1 is read as true and written back as 1, so saving normalises it.
    EXPECT_EQ(reg.ReadInteger("AutoSave"), 1);
    // Booleans are kept as integers in the store, which is why any number can be read as one.
    EXPECT_EQ(reg.ValueKind("SaveWinMode"), TValueKind::Integer);
}

TEST_F(Store, TheLivePreviewIsStoredWithTheOtherParameters) {
    In("Parameters").WriteBool("LivePreview", false);
    Load();
    EXPECT_FALSE(loaded.LivePreview);
    loaded.LivePreview = true;
    SaveSettings(reg, loaded);
    reg.OpenKey(kBase + "Parameters", false);
    EXPECT_EQ(reg.ValueKind("LivePreview"), TValueKind::Integer);
    EXPECT_EQ(reg.ReadInteger("LivePreview"), 1);
}

TEST_F(Store, FontValuesReplaceTheCurrentFontOneByOne) {
    In("Font").WriteInteger("Charset", 204);
    reg.WriteInteger("Color", 0x800000);
    reg.WriteInteger("Height", -20);
    reg.WriteInteger("Size", 12);
    reg.WriteString("Name", "Liberation Mono");
    // Only the bits 1 and 4 are kept from this value; 0x30 is dropped on reading, which leaves 5.
    reg.WriteInteger("Style", 1 | 4 | 0x30);
    // Set before the load to show that a stored name replaces whatever the settings object already
    // holds.
    loaded.Font.Name = "Design";
    Load();
    EXPECT_EQ(loaded.Font.Charset, 204);
    EXPECT_EQ(loaded.Font.Color, 0x800000u);
    // Size is read after Height and decides: 12 points at 96 pixels per inch.
    EXPECT_EQ(loaded.Font.Height(), -16);
    EXPECT_EQ(loaded.Font.Size(), 12);
    EXPECT_EQ(loaded.Font.Name, "Liberation Mono");
    EXPECT_EQ(loaded.Font.Style, 1 | 4);

    TMemoryRegistry other;
    other.OpenKey(kBase + "Font", true);
    // 300 is refused and the charset stays as it was, yet the height beside it is taken: one bad
    // value does not discard the others.
    other.WriteInteger("Charset", 300);
    other.WriteInteger("Height", -15);
    TAppSettings s;
    LoadSettings(other, s);
    EXPECT_EQ(s.Font.Charset, TFontSettings{}.Charset);
    EXPECT_EQ(s.Font.Height(), -15);
    // No name was stored, so the current one stays.
    EXPECT_EQ(s.Font.Name, "Courier New");
}

TEST_F(Store, FontHeightsBeyondAnyFontKeepTheCurrentFont) {
    struct Case {
        const char* name;
        std::int32_t height;
        // Left empty, no Size is written and the height is judged alone.
        std::optional<std::int32_t> size;
    } cases[] = {
        {"size at the limit", -13, 1610612736},
        {"negative size at the limit", -13, INT32_MIN},
        {"height at the limit", INT32_MIN, std::nullopt},
        {"height at the top", INT32_MAX, std::nullopt},
        {"both", INT32_MIN, INT32_MAX},
        {"just too high", -1001, 751},
        // Nought would be a font one pixel high.
        {"no height", 0, std::nullopt},
        {"no size", -13, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMemoryRegistry damaged;
        damaged.OpenKey(kBase + "Font", true);
        damaged.WriteInteger("Height", c.height);
        // When both are present the size matters as well: 1610612736 * 96 / 72 is 2147483648, one
        // more than a signed 32-bit integer can hold, and 751 points come to about 1001 pixels,
        // just over the limit of 1000.
        if (c.size) damaged.WriteInteger("Size", *c.size);
        TAppSettings s;
        LoadSettings(damaged, s);
        EXPECT_EQ(s.Font.Height(), TFontSettings{}.Height());
        EXPECT_EQ(s.Font.Size(), TFontSettings{}.Size());
    }
    // The largest real ones are taken.
    TMemoryRegistry big;
    big.OpenKey(kBase + "Font", true);
    big.WriteInteger("Height", -1000);
    TAppSettings s;
    LoadSettings(big, s);
    EXPECT_EQ(s.Font.Height(), -1000);
    // The key is opened again because the load in between uses the same registry, and writes go to
    // whichever key is open.
    big.OpenKey(kBase + "Font", false);
    // 750 * 96 / 72 is exactly 1000, so the largest size and the largest height agree.
    big.WriteInteger("Size", 750);
    LoadSettings(big, s);
    EXPECT_EQ(s.Font.Height(), -1000);
}

TEST_F(Store, AnEmptyListKeyGivesAnEmptyList) {
    // Creates the key without any value, which is enough to suppress the built-in rule.
    In("Preprocessors");
    // An empty first entry ends the list at once, so the result is empty rather than the default.
    In("Shortcuts").WriteString("Key1", "");
    Load();
    EXPECT_TRUE(loaded.PreprocessorList.empty());
    EXPECT_TRUE(loaded.ShortcutList.empty());
    EXPECT_EQ(loaded.LoadedPreprocessorCount, 0);
}

TEST_F(Store, AListEndsAtTheFirstGapAndLaterValuesStayUntouched) {
    In("Preprocessors").WriteString("File1", "*.a|a|A");
    reg.WriteString("File2", "*.b|b|B");
    // File3 is missing, so reading stops after File2 and this entry is never loaded.
    reg.WriteString("File4", "*.d|d|D");
    In("Shortcuts").WriteString("Key1", "Ctrl+1|one");
    // A value of another type counts as a gap too, which hides Key3.
    reg.WriteInteger("Key2", 3);
    reg.WriteString("Key3", "Ctrl+3|three");
    Load();
    EXPECT_EQ(loaded.PreprocessorList, (std::vector<std::string>{"*.a|a|A", "*.b|b|B"}));
    EXPECT_EQ(loaded.ShortcutList, std::vector<std::string>{"Ctrl+1|one"});
    SaveSettings(reg, loaded);
    reg.OpenKey(kBase + "Preprocessors", false);
    EXPECT_EQ(reg.GetValueNames(), (std::vector<std::string>{"File1", "File2", "File4"}));
    EXPECT_EQ(reg.ReadString("File4"), "*.d|d|D");
}

TEST_F(Store, EntriesNoLongerInTheListAreDeleted) {
    In("Preprocessors").WriteString("File1", "*.a|a|A");
    reg.WriteString("File2", "*.b|b|B");
    reg.WriteString("File3", "*.c|c|C");
    Load();
    // Asserted because the deletions below only mean something if all three entries were loaded.
    ASSERT_EQ(loaded.LoadedPreprocessorCount, 3);
    loaded.PreprocessorList = {"*.z|z|Z"};
    // Nothing was stored for shortcuts, so this clears the built-in entry. After saving, the key
    // must hold no values.
    loaded.ShortcutList.clear();
    SaveSettings(reg, loaded);
    reg.OpenKey(kBase + "Preprocessors", false);
    EXPECT_EQ(reg.GetValueNames(), std::vector<std::string>{"File1"});
    EXPECT_EQ(reg.ReadString("File1"), "*.z|z|Z");
    reg.OpenKey(kBase + "Shortcuts", false);
    EXPECT_TRUE(reg.GetValueNames().empty());
}

TEST_F(Store, RememberedDocumentsReopenSilentlyInNumericOrder) {
    In("Parameters").WriteBool("SaveLoadedFiles", true);
    // Sorted as text, "10" would come before "2"; the expected order is 0, 2, 10.
    In("LoadedFiles").WriteString("10", "/s/ten.html");
    reg.WriteString("2", "/s/two.html");
    reg.WriteString("0", "/s/zero.html");
    // An empty path and a value that is not text are both passed over without ending the reading,
    // unlike a gap in the lists.
    reg.WriteString("3", "");
    reg.WriteInteger("4", 4);
    Load();
    EXPECT_EQ(opened, (std::vector<std::string>{"/s/zero.html", "/s/two.html", "/s/ten.html"}));
    EXPECT_FALSE(silent);
}

TEST_F(Store, ADocumentThatFailsToOpenIsSkipped) {
    In("Parameters").WriteBool("SaveLoadedFiles", true);
    In("LoadedFiles").WriteString("0", "/s/bad.html");
    reg.WriteString("1", "/s/good.html");
    // Replaces the fixture's handler. The exception must be caught inside the load, so that the
    // next document is still opened.
    events.OpenFile = [this](const std::string& p) {
        if (p == "/s/bad.html") throw std::runtime_error("unreadable");
        opened.push_back(p);
    };
    Load();
    EXPECT_EQ(opened, std::vector<std::string>{"/s/good.html"});
    // The silent mode is switched off even though one of the calls threw.
    EXPECT_FALSE(silent);
}

TEST_F(Store, RememberedDocumentsAreNotReopenedUnlessAsked) {
    In("LoadedFiles").WriteString("0", "/s/a.html");
    Load();
    EXPECT_TRUE(opened.empty());
    // Nor is the key touched at exit.
    SaveSettings(reg, loaded);
    reg.OpenKey(kBase + "LoadedFiles", false);
    EXPECT_EQ(reg.ReadString("0"), "/s/a.html");
}

TEST_F(Store, OpenDocumentsAreWrittenByTabPositionWithGapsForUntitled) {
    In("LoadedFiles").WriteString("7", "/old.html");
    loaded.SaveLoadedFiles = true;
    // The position in this list becomes the value name, so the untitled document at 1 leaves a gap
    // between "0" and "2". The old "7" is removed as well.
    loaded.LoadedFilesSnapshot = {"/s/a.html", "", "/s/c.html"};
    SaveSettings(reg, loaded);
    reg.OpenKey(kBase + "LoadedFiles", false);
    EXPECT_EQ(reg.GetValueNames(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(reg.ReadString("2"), "/s/c.html");
}

TEST(LoadedFilesOrder, NumbersByValueOtherNamesLast) {
    // "01" counts as 1 but keeps its spelling, since it is the name to read the value by. The
    // names that are not numbers keep their given order, "x" before the empty one.
    EXPECT_EQ(LoadedFilesOrder({"10", "x", "2", "0", "01", ""}),
              (std::vector<std::string>{"0", "01", "2", "10", "x", ""}));
}

TEST_F(Store, EverythingWrittenIsReadBackTheSame) {
    TempFolder dir;
    TAppSettings s;
    s.WindowMode = 1;
    // Needed for the window mode to survive: with false, the stored 1 would be ignored on reading.
    s.SaveWinMode = true;
    s.SaveLoadedFiles = true;
    s.AutoSave = true;
    s.LineNumbers = true;
    s.Hints = false;
    s.Completion = false;
    s.NewFileEncoding = "UTF8";
    // The empty middle entry is not stored, so only two documents are expected to reopen.
    s.LoadedFilesSnapshot = {dir / "a.html", "", dir / "b.html"};
    s.PreprocessorList = {"*.htt|htt|Шаблоны", "*.php|php -f|PHP"};
    s.ShortcutList = {"Ctrl+Alt+C|<code>\\c\\s</code>", "Ctrl+1|<b>"};
    s.Font.Name = "DejaVu Sans Mono";
    s.Font.SetSize(14);
    s.Font.Style = 2;
    s.Font.Color = 0x123456;
    s.Font.Charset = 204;
    s.History.AddToHistory(dir.Touch("h1.html"));
    s.History.AddToHistory(dir.Touch("h2.html"));
    SaveSettings(reg, s);

    // Reads into the fixture's own object, so each match with s must have come through the
    // registry.
    Load();
    ExpectParameters(1, true, true, true, "UTF8");
    EXPECT_TRUE(loaded.LineNumbers);
    EXPECT_FALSE(loaded.Hints);
    EXPECT_FALSE(loaded.Completion);
    EXPECT_EQ(opened, (std::vector<std::string>{dir / "a.html", dir / "b.html"}));
    EXPECT_EQ(loaded.PreprocessorList, s.PreprocessorList);
    EXPECT_EQ(loaded.ShortcutList, s.ShortcutList);
    EXPECT_EQ(loaded.Font, s.Font);
    EXPECT_EQ(loaded.History.Paths(), s.History.Paths());
}

TEST_F(Store, AShellVerbThatCannotBeRegisteredEndsTheReadingAfterEverythingElse) {
    events.RegisterShellVerb = [] { throw ESettingsError("no right"); };
    EXPECT_THROW(Load(), ESettingsError);
    // The exception leaves the load, but the lists are already filled, so the caller can go on
    // with the settings it has.
    EXPECT_EQ(loaded.ShortcutList.size(), 1u);
}

TEST_F(Store, AStoreThatRefusesWritesMakesSaveThrow) {
    // Written without a leading backslash, the form CurrentPath also gives.
    reg.RefuseKeysUnder = "Software";
    EXPECT_THROW(SaveSettings(reg, loaded), ESettingsError);
}

TEST(MemoryRegistry, PathsFromTheRootOrTheOpenKey) {
    TMemoryRegistry r;
    // Without the create flag a missing path is reported and not made; with it, the parents are
    // made too.
    EXPECT_FALSE(r.OpenKey("\\A\\B", false));
    EXPECT_TRUE(r.OpenKey("\\A\\B", true));
    EXPECT_TRUE(r.KeyExists("\\A"));
    // No leading backslash, so the path is taken from the open key A\B.
    EXPECT_TRUE(r.OpenKey("C", true));
    EXPECT_EQ(r.CurrentPath(), "A\\B\\C");
    r.WriteString("", "default");
    r.WriteInteger("n", 3);
    // Writing again under the same name replaces the type along with the value, so reading it as a
    // number then gives nothing.
    r.WriteString("n", "now text");
    EXPECT_EQ(r.ValueKind("n"), TValueKind::String);
    EXPECT_EQ(r.ReadString(""), "default");
    EXPECT_EQ(r.ReadInteger("n"), std::nullopt);
    EXPECT_EQ(r.ReadBool("missing"), std::nullopt);
    EXPECT_TRUE(r.DeleteValue("n"));
    EXPECT_FALSE(r.DeleteValue("n"));
    r.CloseKey();
    // With no key open a write throws, while listing names just gives an empty list.
    EXPECT_THROW(r.WriteString("x", "y"), ESettingsError);
    EXPECT_TRUE(r.GetValueNames().empty());
}

}  // namespace
}  // namespace settings::test
