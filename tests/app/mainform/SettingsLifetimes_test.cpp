// The settings across two lifetimes of the window in one config folder: the window mode, the
// font, the recent files and the documents that were open.
#include "DocumentsFixture.h"

#include "QtSettingsRegistry.h"
#include "SettingsKeys.h"
#include "ztSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QWheelEvent>

#include <filesystem>
#include <functional>
#include <utility>

#include <sys/stat.h>

namespace tovu::testing {
namespace {

using zt::TMsgAnswer;

// QString::toStdString gives UTF-8, so Cyrillic captions and titles compare byte for byte with the
// literals and paths in this file.
std::string Utf8(const QString& text) { return text.toStdString(); }

// The first lifetime changes each remembered thing and ends through Close; the store is then read
// directly, before the second lifetime, so a failure shows whether the writing or the reading went
// wrong.
TEST_F(DocumentsTest, WindowModeFontRecentAndOpenFilesComeBackInTheNextLifetime) {
    const std::string a = WriteFile("a.html", "a\r\n");
    const std::string b = WriteFile("b.html", "b\r\n");
    const std::string c = WriteFile("c.html", "c\r\n");

    Start({"a.html"});
    EXPECT_EQ(ShellVerbCalls, 1);
    EXPECT_EQ(Form().WindowMode(), 2) << "a first start shows both panes";
    // As the settings dialog sets it.
    Form().Settings().SaveLoadedFiles = true;
    // The answer is queued before the key press, because the dialog that Ctrl+O opens takes its
    // result from the script.
    Script.Open(b);
    Press(Qt::Key_O, Qt::ControlModifier);
    Press(Qt::Key_N, Qt::ControlModifier);
    QFont chosen(QStringLiteral("Liberation Mono"));
    chosen.setPixelSize(16);
    Dialogs.FontAnswer = chosen;
    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(Form().Editor().Font().Name, "Liberation Mono");
    Press(Qt::Key_F5);
    EXPECT_EQ(Form().WindowMode(), 1);
    // Close is the clean end, at which the list of open documents is written. Stop alone ends the
    // window without that, so the order matters.
    EXPECT_TRUE(Close());
    Stop();

    // The third document was untitled: its position is a gap.
    {
        TQtSettingsRegistry reg;
        ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kLoadedFilesKey), false));
        // The value names are the tab positions: 0 for a.html and 1 for b.html. The new page at
        // position 2 has no path to remember, so no value named 2 exists.
        EXPECT_EQ(reg.GetValueNames(), (std::vector<std::string>{"0", "1"}));
        EXPECT_EQ(reg.ReadString("0"), a);
        EXPECT_EQ(reg.ReadString("1"), b);
    }

    // The script keeps its record across lifetimes, and the open dialog of the first one is
    // already in it. Only growth beyond this count would mean that the second start asked
    // something.
    const std::size_t shown = Script.Shown().size();
    Start({"c.html"});
    EXPECT_EQ(ShellVerbCalls, 2);
    EXPECT_EQ(Form().WindowMode(), 1);
    EXPECT_EQ(Form().ViewState(), 1);
    EXPECT_TRUE(Form().Item("Win1Btn")->isChecked());
    EXPECT_FALSE(Form().Item("Win2Btn")->isChecked());
    EXPECT_EQ(Form().Editor().Font().Name, "Liberation Mono");
    // A negative height is the size in pixels: the 16 pixels set on the chosen font come back as
    // -16.
    EXPECT_EQ(Form().Editor().Font().Height, -16);
    EXPECT_GT(Form().Editor().LineHeight, 16) << "the editor measured the stored font";
    EXPECT_TRUE(Form().Settings().SaveLoadedFiles);
    // The remembered documents first, the command line's last and current.
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "b.html", "c.html"}));
    EXPECT_EQ(FindPart<QTabBar>(Form(), "Tabs")->currentIndex(), 2);
    // The title carries the full path, while the tab captions above show the bare file name.
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + c);
    EXPECT_EQ(EditorText(), "c\r\n");
    EXPECT_TRUE(Form().Item("FileSep")->isVisible());
    // The newest comes first, as if a, b and c had been opened in that order; reopening the
    // remembered documents must not leave c behind them.
    EXPECT_EQ(Form().Settings().History.Paths(), (std::vector<std::string>{c, b, a}));
    EXPECT_EQ(Utf8(Form().Item("FileName1")->text()), "&1 " + c);
    EXPECT_EQ(Utf8(Form().Item("FileNam2")->text()), "&2 " + b);
    EXPECT_EQ(Utf8(Form().Item("FileName3")->text()), "&3 " + a);
    EXPECT_FALSE(Form().Item("FileName4")->isVisible());
    EXPECT_EQ(Script.Shown().size(), shown) << "nothing asked at the start";
}

TEST_F(DocumentsTest, ARememberedFileThatIsGoneIsSkippedWithoutAWord) {
    const std::string a = WriteFile("a.html", "a\r\n");
    const std::string b = WriteFile("b.html", "b\r\n");
    Start({"a.html"});
    Form().Settings().SaveLoadedFiles = true;
    Script.Open(b);
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(Close());
    Stop();

    // The file goes between the lifetimes, after Close has stored its path, so the next start
    // finds a remembered name with nothing behind it.
    std::filesystem::remove(a);
    const std::size_t shown = Script.Shown().size();
    Start();
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"b.html"}));
    EXPECT_EQ(Script.Shown().size(), shown) << "no open error box for a remembered file";
    EXPECT_EQ(Form().Settings().History.Paths(), (std::vector<std::string>{b}))
        << "a file that is gone leaves the list";
    // Quiet opening is meant for the remembered files alone. The flag has to be down again after
    // the start, or it would carry over to files the user opens later.
    EXPECT_FALSE(Documents().Controller().SilentOpen);
}

TEST_F(DocumentsTest, WithoutSaveWinModeTheWindowStartsWithBothPanes) {
    Start();
    Form().Settings().SaveWinMode = false;
    // F5 moves the window from mode 2 to mode 1, so it closes in a mode other than the default.
    // Without this step the check for 2 below would pass even if the mode were restored.
    Press(Qt::Key_F5);
    EXPECT_TRUE(Close());
    Stop();

    Start();
    EXPECT_EQ(Form().WindowMode(), 2);
    // The switch itself is stored even though the mode is not; otherwise the next exit would go
    // back to saving the mode.
    EXPECT_FALSE(Form().Settings().SaveWinMode);
    EXPECT_TRUE(Form().Item("Win2Btn")->isChecked());
}

TEST_F(DocumentsTest, ListsAndEncodingAreReadIntoTheWindowAndWrittenBack) {
    {
        // The store is filled before the first start, and the block ends this registry object
        // before the window reads the same settings. The keys are opened with true because nothing
        // has created them yet.
        TQtSettingsRegistry reg;
        ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kParametersKey), true));
        reg.WriteString("Encoding", "UTF8");
        reg.WriteBool("AutoSave", true);
        ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kPreprocessorsKey), true));
        reg.WriteString("File1", "*.txt|tool|Текстовые заготовки");
        reg.WriteString("File2", "*.htt|htt|Шаблоны для препроцессора HTT");
        ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kShortcutsKey), true));
        reg.WriteString("Key1", "Ctrl+Alt+B|<b>\\c</b>");
        reg.CloseKey();
    }
    Start();
    EXPECT_EQ(Form().Settings().NewFileEncoding, "UTF8");
    EXPECT_TRUE(Form().Settings().AutoSave);
    EXPECT_TRUE(Form().IsUtf8()) << "the first page follows the stored encoding";
    EXPECT_EQ(Form().Settings().PreprocessorList,
              (std::vector<std::string>{"*.txt|tool|Текстовые заготовки", "*.htt|htt|Шаблоны для препроцессора HTT"}));
    EXPECT_EQ(Form().Settings().ShortcutList, (std::vector<std::string>{"Ctrl+Alt+B|<b>\\c</b>"}));
    // Each stored rule is mask, kind and title. "*.txt|tool|Текстовые заготовки" gives "Текстовые
    // заготовки (*.txt)|*.txt|": the mask appears twice and the kind not at all. The rules stand
    // between the HTML entry and the style sheets, in stored order.
    EXPECT_EQ(FileMan().Filter,
              "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|"
              "Текстовые заготовки (*.txt)|*.txt|"
              "Шаблоны для препроцессора HTT (*.htt)|*.htt|"
              "Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*");
    // Two values were loaded and one rule remains after the pop below, so the exit has to delete
    // File2 as well as write File1. A leftover File2 would bring the removed rule back at the next
    // start.
    EXPECT_EQ(Form().Settings().LoadedPreprocessorCount, 2);

    // One rule left (as after the settings dialog): the second value goes at exit.
    Form().Settings().PreprocessorList.pop_back();
    EXPECT_TRUE(Close());
    Stop();
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kPreprocessorsKey), false));
    // ReadString returns an optional, so a missing value fails this comparison instead of passing
    // for an empty string.
    EXPECT_EQ(reg.ReadString("File1"), "*.txt|tool|Текстовые заготовки");
    EXPECT_FALSE(reg.ReadString("File2").has_value());
    ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kParametersKey), false));
    EXPECT_EQ(reg.ReadString("Encoding"), "UTF8");
    EXPECT_EQ(reg.ReadBool("AutoSave"), true);
}

TEST_F(DocumentsTest, OpenPreselectsTheFilterOfTheCurrentDocumentsKind) {
    WriteFile("a.css", "p{}\r\n");
    Start({"a.css"});
    // An empty answer cancels the dialog. Nothing is opened, but the request is still recorded,
    // and that is what the test looks at.
    Script.Open(std::nullopt);
    Press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Script.Shown().size(), 1u);
    // Preprocessor rules stand ahead of the style sheets in the filter, so this index moves by one
    // with each rule added to the defaults.
    EXPECT_EQ(Script.Shown()[0].Dialog.FilterIndex, 3);
    EXPECT_EQ(Script.Shown()[0].Dialog.Filter, FileMan().Filter);
    EXPECT_TRUE(Script.Shown()[0].Dialog.Options & zt::ofEnableSizing);
}

// A folder, a pipe, or a link to a pipe where the settings file should be: the window starts
// with the defaults at once (a pipe is never read, which would wait for a writer), and the write
// at exit is reported.
TEST_F(DocumentsTest, AStoreThatCannotBeReadLeavesTheDefaults) {
    const std::string file = SettingsFile().toStdString();
    const std::string pipe = PathOf("settings-pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(file); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a pipe", [&] { std::filesystem::create_symlink(pipe, file); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // The settings folder must exist before any of the three cases can put something in the
        // file's place.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // An ASSERT inside one of these lambdas returns from the lambda only: the test is marked
        // failed, but the loop goes on with this case.
        make();
        Start();
        EXPECT_TRUE(Form().isVisible());
        EXPECT_EQ(Form().WindowMode(), 2);
        EXPECT_TRUE(Form().Settings().SaveWinMode);
        EXPECT_FALSE(Form().Settings().SaveLoadedFiles);
        EXPECT_EQ(Form().Settings().NewFileEncoding, "");
        EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Страница1.html"}));
        EXPECT_EQ(Form().Editor().Font().Name, "Courier New");
        const std::size_t shown = Script.Shown().size();
        // The error box at exit needs its answer queued before Close. Close still returns true, so
        // a store that cannot be written does not keep the window open.
        Script.Error();
        EXPECT_TRUE(Close());
        ASSERT_EQ(Script.Shown().size(), shown + 1);
        const std::string& message = Script.Shown().back().Message;
        EXPECT_TRUE(message.starts_with("Не удалось записать файл настроек '" + file + "'")) << message;
        Stop();
        // This clears the place for the next case. For a link it removes the link and not the pipe
        // it points to; for a folder it takes the contents too.
        std::filesystem::remove_all(file);
    }
}

TEST_F(DocumentsTest, AChosenFontIsWrittenAtOnce) {
    Start();
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPixelSize(15);
    Dialogs.FontAnswer = chosen;
    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    // A separate registry object reads the store while the window is still up and Close has not
    // run, so the value can only come from the font command itself.
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kFontKey), false));
    EXPECT_EQ(reg.ReadString("Name"), "DejaVu Sans Mono");
    EXPECT_EQ(reg.ReadInteger("Height"), -15);
    EXPECT_TRUE(Form().isVisible()) << "written while the window stays";
    EXPECT_TRUE(Dialogs.Errors.empty());
}

// Ctrl and the wheel over the editor zoom its font a point a notch, away from the user larger; the
// wheel alone scrolls. The size is kept with the font for the next start.
TEST_F(DocumentsTest, CtrlAndTheWheelZoomTheEditorAndTheSizeIsKept) {
    Start();
    zt::TztSyntaxMemo& editor = Form().Editor();
    // Two hundred lines give the plain wheel turn at the end something to scroll.
    std::vector<std::string> lines(200, "line");
    editor.SetLines(lines);
    QWidget* view = Form().EditorView();
    // Qt counts 120 units of delta to a wheel notch; positive is away from the user.
    const auto turn = [view](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    };
    ASSERT_EQ(editor.Font().Height, -13);
    const int lineHeight = editor.LineHeight;
    // Two notches add two points. At 96 dots per inch 10 points are 13 pixels and 12 points are
    // 16, hence -13 becomes -16.
    turn(240, Qt::ControlModifier);
    EXPECT_EQ(editor.Font().Height, -16) << "12 points";
    EXPECT_GT(editor.LineHeight, lineHeight) << "the cells measured anew";
    EXPECT_EQ(editor.TopLine, 0) << "zooming does not scroll";
    // Each turn of 60 is too small for a step, so the remainder has to be carried over. Together
    // they make one notch down, from 12 points to 11, which is 14.67 pixels, rounded to 15.
    turn(-60, Qt::ControlModifier);
    turn(-60, Qt::ControlModifier);
    EXPECT_EQ(editor.Font().Height, -15) << "two half notches are one";
    view->repaint();
    turn(-120, Qt::NoModifier);
    EXPECT_EQ(editor.Font().Height, -15);
    EXPECT_GT(editor.TopLine, 0) << "the wheel alone scrolls";

    // SetLines and the zooming leave a document that Close asks about; No lets the window close
    // without saving it.
    Script.Question(zt::TMsgAnswer::No);
    EXPECT_TRUE(Close());
    Stop();
    {
        TQtSettingsRegistry reg;
        ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kFontKey), false));
        // The size is stored in points, 11, and the next start turns it back into the height of
        // -15.
        EXPECT_EQ(reg.ReadInteger("Size"), 11);
    }
    Start();
    EXPECT_EQ(Form().Editor().Font().Height, -15);
}

TEST_F(DocumentsTest, AFontThatCannotBeWrittenIsReportedAndKept) {
    Start();
    const std::string file = SettingsFile().toStdString();
    std::filesystem::remove(file);
    // A folder in the place of the settings file makes the write fail. It is put there after the
    // start, so only the font command meets it.
    std::filesystem::create_directories(file);
    QFont chosen(QStringLiteral("Liberation Mono"));
    chosen.setPixelSize(14);
    Dialogs.FontAnswer = chosen;
    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Dialogs.Errors.size(), 1u) << "the general error box";
    // The failed write does not undo the choice: the editor keeps the new font for this lifetime.
    EXPECT_EQ(Form().Editor().Font().Name, "Liberation Mono");
    EXPECT_TRUE(Form().isVisible());
}

TEST_F(DocumentsTest, TheStartWritesTheDesktopEntryWhenItIsMissing) {
    // This has to be set before Start, since the shell verb step runs during the start.
    RealShellVerb = true;
    Start();
    const std::string entry = qgetenv("XDG_DATA_HOME").toStdString() + "/applications/tovu.desktop";
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_NE(ReadFile(entry).find("MimeType=text/html"), std::string::npos);
    Stop();
    // Emptied but still present, the entry would grow again if the second start rewrote it, so a
    // size of zero shows that it was not touched.
    std::filesystem::resize_file(entry, 0);
    Start();
    EXPECT_EQ(std::filesystem::file_size(entry), 0u) << "an entry already there is left alone";
}

}  // namespace
}  // namespace tovu::testing
