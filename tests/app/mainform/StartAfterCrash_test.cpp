// The window's start after a crash: a save in place that was killed in the middle of its write is
// asked about before any file is opened, so the page opens as the text the answer chose; the
// documents' journals are offered back in one question, and each answer does what it says.
#include "DocumentsFixture.h"

#include "ChildProcess.h"
#include "FormCompanions.h"
#include "JournalRecovery.h"
#include "QtSettingsRegistry.h"
#include "QtWait.h"
#include "StoppingWriter.h"
#include "utf8.h"
#include "ztAtomicFile.h"
#include "ztJournalReplay.h"
#include "ztLeftJournals.h"
#include "ztPaths.h"
#include "ztStateFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <filesystem>
#include <thread>

namespace tovu::testing {
namespace {

namespace fs = std::filesystem;
using Kind = test::TDialogScript::TKind;

class CrashRecoveryTest : public DocumentsTest {
protected:
    // The program with a script typed into it, built beside the tests.
    [[nodiscard]] static QString Typist() {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/tovu_typist");
    }
    // Each tab's caption, text and modified mark, sorted: the journals come back in the order
    // they were last written, which a crash leaves as it may.
    std::vector<std::string> Tabs() {
        std::vector<std::string> tabs;
        const int current = FindPart<QTabBar>(Form(), "Tabs")->currentIndex();
        const std::vector<std::string> captions = TabTexts();
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            ClickTab(i);
            tabs.push_back(captions[static_cast<std::size_t>(i)] + ": " + EditorText());
        }
        ClickTab(current);
        std::sort(tabs.begin(), tabs.end());
        return tabs;
    }
    [[nodiscard]] int TabOf(const std::string& caption) const {
        const std::vector<std::string> captions = TabCaptions();
        return static_cast<int>(std::find(captions.begin(), captions.end(), caption) - captions.begin());
    }
    // The journals on disk, once the window's journals have written what they were handed.
    [[nodiscard]] std::size_t JournalsOnDisk(bool windowUp = true) {
        if (windowUp) Documents().Journals()->Flush();
        return zt::FolderEntries(zt::StateFolderPath(), "journal-").size();
    }
    // The program in a process of its own (QProcess, offscreen) with arguments, the script typed
    // into it (see TypistMain.cpp); once its journals give back the text it shows, it is killed
    // with SIGKILL. The text it showed, its lines each followed by CR LF.
    std::string TypeAndKill(const std::vector<std::string>& arguments, const std::string& script) {
        const std::string scriptFile = WriteFile("typist-script.txt", script);
        const std::string shown = PathOf("typist-text.txt");
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TOVU_TYPIST_SCRIPT"), QString::fromStdString(scriptFile));
        env.insert(QStringLiteral("TOVU_TYPIST_TEXT"), QString::fromStdString(shown));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(QString::fromStdString(WorkingDir));
        QStringList args;
        for (const std::string& a : arguments) args << QString::fromStdString(a);
        program.start(Typist(), args);
        EXPECT_TRUE(program.waitForStarted(test::kWindowWaitMs));
        QByteArray out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!out.contains("typed\n") && program.state() == QProcess::Running &&
               std::chrono::steady_clock::now() < deadline) {
            program.waitForReadyRead(1000);
            out += program.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("typed\n")) << program.readAllStandardError().toStdString();
        const std::string text = ReadFile(shown);
        // Within a few seconds of the last key the journal holds it all.
        bool journaled = false;
        while (!journaled && std::chrono::steady_clock::now() < deadline) {
            for (const std::string& name : zt::FolderEntries(zt::StateFolderPath(), "journal-")) {
                const zt::TJournalContents c = zt::ReadJournal(ReadFile(zt::StateFolderPath() + "/" + name));
                if (c.Base && zt::ReplayJournal(*c.Base, c.Edits).Text == text) journaled = true;
            }
            if (!journaled) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(journaled) << "the journal never held the text shown";
        program.kill();
        EXPECT_TRUE(program.waitForFinished(test::kWindowWaitMs));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
        return text;
    }

    // The recovery question the last start asked, its box of choices.
    [[nodiscard]] std::string Question() const {
        for (auto box = Dialogs.Boxes.rbegin(); box != Dialogs.Boxes.rend(); ++box)
            if (!box->Captions.isEmpty()) return box->Text.toStdString();
        return {};
    }
};

TEST_F(CrashRecoveryTest, YesGivesEveryDocumentBackUnderItsOwnNameMarkedModified) {
    const std::string page = WriteFile("page.html", "<p>old</p>\r\n");
    Start({"page.html"});
    FocusEditor();
    Type(QStringLiteral("Мир "));
    Press(Qt::Key_N, Qt::ControlModifier);
    FocusEditor();
    Type(QStringLiteral("<p>новая</p>"));
    const std::vector<std::string> before = Tabs();
    // The program ends without closing, as when it is killed.
    Stop();
    EXPECT_EQ(JournalsOnDisk(false), 2u);

    Dialogs.Choose(0);
    Start();
    EXPECT_NE(Question().find("После сбоя остались несохранённые изменения: 2 документа. Восстановить?"),
              std::string::npos);
    EXPECT_NE(Question().find(page), std::string::npos);
    EXPECT_NE(Question().find("Страница1.html (новая страница)"), std::string::npos);
    EXPECT_EQ(Tabs(), before);
    // In the code page the documents hold.
    EXPECT_EQ(before, (std::vector<std::string>{"page.html*: \xCC\xE8\xF0 <p>old</p>\r\n",
                                                "Страница1.html*: <p>\xED\xEE\xE2\xE0\xFF</p>\r\n"}));
    EXPECT_TRUE(FileMan().Modified());
    EXPECT_EQ(ReadFile(page), "<p>old</p>\r\n") << "the file itself is not written";

    // They go on in the same journals: a second crash gives the newer text back.
    ClickTab(TabOf("page.html"));
    FocusEditor();
    Press(Qt::Key_End, Qt::ControlModifier);
    Type(QStringLiteral("ещё"));
    const std::string edited = EditorText();
    const std::vector<std::string> later = Tabs();
    Stop();
    EXPECT_EQ(JournalsOnDisk(false), 2u);
    Dialogs.Choose(0);
    Start();
    EXPECT_EQ(Tabs(), later);

    // Saved, or closed without saving after the question: the journals go.
    ClickTab(TabOf("page.html"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(JournalsOnDisk(), 1u);
    Script.Question(zt::TMsgAnswer::No);
    ASSERT_TRUE(Close());
    EXPECT_EQ(JournalsOnDisk(), 0u);
    EXPECT_EQ(ReadFile(page), edited);
}

TEST_F(CrashRecoveryTest, AFileChangedOnDiskSinceOpensAsItIsWithTheRecoveredTextAsAnUntitledCopyBesideIt) {
    const std::string page = WriteFile("style.css", "p { color: red }\r\n");
    Start({"style.css"});
    FocusEditor();
    Type(QStringLiteral("/* mine */ "));
    const std::string mine = EditorText();
    Stop();
    WriteFile("style.css", "p { color: blue }\r\n");

    Dialogs.Choose(0);
    Start();
    EXPECT_NE(Question().find(page + " — файл на диске изменён после начала правки, текст откроется как копия"),
              std::string::npos);
    // Leaving the copy's tab offers to save it, as for any style sheet; not now.
    Script.Save(std::nullopt);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"style.css: p { color: blue }\r\n", "Страница1.css*: " + mine}));
    EXPECT_EQ(ReadFile(page), "p { color: blue }\r\n");
    // The copy is untitled from now on, in its journal too.
    Stop();
    Dialogs.Choose(2);
    Start();
    EXPECT_NE(Question().find("Страница1.css (новая страница)"), std::string::npos);
    EXPECT_EQ(JournalsOnDisk(), 0u);
}

TEST_F(CrashRecoveryTest, NoKeepsTheJournalsUntilTheCleanEndAndSaysWhereDeleteRemovesThem) {
    Start();
    FocusEditor();
    Type(QStringLiteral("<p>текст</p>"));
    Stop();

    Dialogs.Choose(1);
    Start();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Страница1.html"});
    ASSERT_EQ(Dialogs.Boxes.size(), 2u);
    EXPECT_EQ(Dialogs.Boxes[1].Text.toStdString(), KeptJournalsNote(zt::StateFolderPath()));
    EXPECT_EQ(JournalsOnDisk(), 1u);
    // Not a clean end: they are offered again, and Delete takes them away.
    Stop();
    Dialogs.Choose(2);
    Start();
    EXPECT_EQ(JournalsOnDisk(), 0u);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Страница1.html"});

    // The clean end removes those kept by No.
    Type(QStringLiteral("x"));
    Stop();
    Dialogs.Choose(1);
    Start();
    EXPECT_EQ(JournalsOnDisk(), 1u);
    ASSERT_TRUE(Close());
    EXPECT_EQ(JournalsOnDisk(), 0u);
}

TEST_F(CrashRecoveryTest, AKilledProgramsFileBackedPageComesBackByteForByte) {
    const std::string page = WriteFile("page.html", "<html>\r\n<p>\xEE\xE4\xE8\xED</p>\r\n</html>\r\n");
    const std::string shown = TypeAndKill({page}, "ctrl+end\ntext <p>Добавлено</p>\nenter\ntext конец\n");
    ASSERT_NE(shown, ReadFile(page));
    Dialogs.Choose(0);
    Start();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"page.html*"});
    EXPECT_EQ(EditorText(), shown);
    EXPECT_EQ(ReadFile(page), "<html>\r\n<p>\xEE\xE4\xE8\xED</p>\r\n</html>\r\n");
}

TEST_F(CrashRecoveryTest, AKilledProgramsUntitledPageComesBackUntitled) {
    const std::string shown = TypeAndKill({}, "text <h1>Мой первый сайт</h1>\nenter\ntext <p>текст</p>\n");
    Dialogs.Choose(0);
    Start();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Страница1.html*"});
    EXPECT_TRUE(FileMan().FileName().empty());
    EXPECT_EQ(EditorText(), shown);
}

TEST_F(CrashRecoveryTest, AKilledProgramsUtf8PageWithEmojiComesBackByteForByte) {
    const std::string page = WriteFile("utf8.html", "<meta charset=\"utf-8\">\n<p>Привет, \xF0\x9F\x8C\x8D</p>\n");
    const std::string shown = TypeAndKill({page}, "ctrl+end\ntext <p>Смайлик 😀 и 👍🏽</p>\n");
    Dialogs.Choose(0);
    Start();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"utf8.html*"});
    EXPECT_TRUE(Form().IsUtf8());
    EXPECT_EQ(EditorText(), shown);
}

TEST_F(CrashRecoveryTest, AKilledProgramsConvertedPageComesBackInTheEncodingItHadLast) {
    const std::string old =
        utf8::Utf8ToCodePage("<html>\n<head>\n<title>Сайт</title>\n</head>\n<p>Привет</p>\n</html>\n");
    // Converted to UTF-8, then typed into: the text comes back in UTF-8.
    const std::string converted = WriteFile("converted.html", old);
    std::string shown = TypeAndKill({converted}, "menu ToUtf8MI\nctrl+end\nenter\ntext <p>Ещё 😀</p>\n");
    EXPECT_NE(shown.find("<meta charset=\"utf-8\">\r\n<title>Сайт</title>"), std::string::npos);
    EXPECT_NE(shown.find("<p>Ещё 😀</p>"), std::string::npos);
    Dialogs.Choose(0);
    Start();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"converted.html*"});
    EXPECT_TRUE(Form().IsUtf8());
    EXPECT_TRUE(Form().windowTitle().endsWith(QStringLiteral(" (UTF-8)"))) << Form().windowTitle().toStdString();
    EXPECT_EQ(EditorText(), shown);
    EXPECT_EQ(ReadFile(converted), old);
    // Saved, the file is the UTF-8 page with its own line breaks.
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(converted),
              "<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Сайт</title>\n</head>\n<p>Привет</p>\n</html>\n"
              "<p>Ещё 😀</p>\n");
    Stop();

    // Converted and saved, then edited, and the edit and the conversion undone: the journal began
    // in UTF-8 and the text comes back in the code page.
    const std::string undone = WriteFile("undone.html", old);
    shown = TypeAndKill(
        {undone}, "menu ToUtf8MI\nmenu SaveMI\ntext a\nmenu UndoMI\nmenu UndoMI\nctrl+end\nenter\ntext <p>Снова</p>\n");
    EXPECT_EQ(shown, utf8::Utf8ToCodePage("<html>\r\n<head>\r\n<title>Сайт</title>\r\n</head>\r\n<p>Привет</p>\r\n"
                                          "</html>\r\n<p>Снова</p>\r\n"));
    Dialogs.Choose(0);
    Start();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"undone.html*"});
    EXPECT_FALSE(Form().IsUtf8());
    EXPECT_EQ(EditorText(), shown);
}

TEST_F(CrashRecoveryTest, AKilledProgramsTenMegabytePageComesBackWithTheEditsAtBothEnds) {
    std::string big;
    for (int i = 0; big.size() < 10'000'000; ++i) big += "<p>line " + std::to_string(i) + " of a long page</p>\r\n";
    const std::string page = WriteFile("big.html", big);
    const std::string shown =
        TypeAndKill({page}, "ctrl+home\ntext <!-- начало -->\nenter\nctrl+end\ntext <!-- конец -->\n");
    ASSERT_GT(shown.size(), 10'000'000u);
    Dialogs.Choose(0);
    Start();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"big.html*"});
    EXPECT_TRUE(EditorText() == shown) << "the recovered text differs";
}

TEST_F(CrashRecoveryTest, AKilledProgramsJournalIsNotTakenWhileItRunsAndIsOnceItIsKilled) {
    // The running program's journal, while another instance starts: no question.
    const std::string page = WriteFile("page.html", "<p>a</p>\r\n");
    const std::string scriptFile = WriteFile("typist-script.txt", "text b\n");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TOVU_TYPIST_SCRIPT"), QString::fromStdString(scriptFile));
    env.insert(QStringLiteral("TOVU_TYPIST_TEXT"), QString::fromStdString(PathOf("typist-text.txt")));
    program.setProcessEnvironment(env);
    program.start(Typist(), {QString::fromStdString(page)});
    ASSERT_TRUE(program.waitForStarted(test::kWindowWaitMs));
    QByteArray out;
    while (!out.contains("typed\n") && program.waitForReadyRead(test::kWindowWaitMs))
        out += program.readAllStandardOutput();
    while (JournalsOnDisk(false) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Start();
    EXPECT_EQ(Question(), "");
    Stop();
    program.kill();
    ASSERT_TRUE(program.waitForFinished(test::kWindowWaitMs));
    Dialogs.Choose(2);
    Start();
    EXPECT_NE(Question().find(page), std::string::npos);
    EXPECT_EQ(JournalsOnDisk(), 0u);
}

TEST_F(CrashRecoveryTest, AnEndOfTheSessionThatMayAskNothingLeavesTheTextForTheNextStart) {
    Start();
    FocusEditor();
    Type(QStringLiteral("<p>перед выходом из сеанса</p>"));
    const std::string typed = EditorText();
    EXPECT_TRUE(Documents().SessionEnd(false));
    Stop();
    Dialogs.Choose(0);
    Start();
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"Страница1.html*"});
    EXPECT_EQ(EditorText(), typed);
}

TEST_F(CrashRecoveryTest, TwoInstancesDoNotTakeEachOthersJournals) {
    Start();
    FocusEditor();
    Type(QStringLiteral("<p>the first window's</p>"));
    ASSERT_EQ(JournalsOnDisk(), 1u);
    // A second window starts while the first runs on: it asks nothing.
    test::TScriptedDialogHost dialogs;
    test::TDialogScript script;
    TMainForm second(dialogs);
    TFormCompanions companions(second.Parts(), script, script, [] { return std::make_unique<TQtSettingsRegistry>(); });
    companions.Documents.FormCreate({}, WorkingDir);
    EXPECT_TRUE(dialogs.Boxes.empty());
    EXPECT_EQ(JournalsOnDisk(), 1u);
}

TEST_F(DocumentsTest, AnInPlaceSaveKilledInItsWriteIsAskedAboutBeforeThePageOpens) {
    const std::string old = "<p>old text, longer than the new</p>\r\n";
    const std::string fresh = "<p>new text</p>\r\n";
    const std::string page = WriteFile("page.html", old);
    fs::create_hard_link(page, PathOf("link.html"));
    // The record in the state folder is written whole, then the file's own write stops halfway.
    zt::test::TStoppingWriter counter;
    ASSERT_TRUE(zt::ReplaceFileContents(page, fresh, nullptr, counter));
    WriteFile("page.html", old);
    std::size_t stop = fresh.size() / 2;
    for (std::size_t i = 0; i + 1 < counter.WriteSizes().size(); ++i) stop += counter.WriteSizes()[i];
    ASSERT_EQ(zt::test::RunChild([&] {
                  zt::test::TStoppingWriter writer(stop);
                  return zt::ReplaceFileContents(page, fresh, nullptr, writer) ? 0 : 1;
              }),
              zt::test::kStoppedExit);

    Script.Question(zt::TMsgAnswer::No);
    Start({"page.html"});
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Kind, Kind::Question);
    EXPECT_NE(Script.Shown()[0].Message.find("Запись файла '" + page + "' была прервана сбоем"), std::string::npos);
    EXPECT_EQ(ReadFile(page), old);
    EXPECT_EQ(EditorText(), old);
    EXPECT_FALSE(FileMan().Modified());
}

}  // namespace
}  // namespace tovu::testing
