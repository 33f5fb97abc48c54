// Document tabs: new pages and their names, opening (also a file already open), closing.
#include <gtest/gtest.h>

#include <filesystem>

#include "FrameText.h"
#include "WindowDocuments.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

using Tabs = WindowDocuments;

TEST_F(Tabs, NewOnTheUntouchedPageReplacesIt) {
    ASSERT_EQ(tabs.captions, std::vector<std::string>{"Страница1.html"});
    h().NewBtnClick();
    // One tab and one record: the old page was replaced. Had a page been added, it would be
    // "Страница2.html".
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"Страница1.html"});
    EXPECT_EQ(fm.RecordCount(), 1);
    EXPECT_EQ(Current(), 0);

    // A changed page stays, and the next number is taken.
    Type("x");
    ASSERT_TRUE(fm.Modified());
    h().NewBtnClick();
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"Страница1.html", "Страница2.html"}));
    EXPECT_EQ(Current(), 1);
    EXPECT_FALSE(fm.Modified());
    EXPECT_EQ(Text(), "\r\n");
}

TEST(UntitledName, SmallestFreeNumberPerExtension) {
    MemoryTabStrip strip;
    // Numbers 1 and 3 are taken, the latter despite its different letter case, so ".html" gets 2.
    // The sheet has no number and another extension, and blocks nothing.
    strip.captions = {"Страница1.html", "страница3.HTML", "notes.css"};
    EXPECT_EQ(TDocumentController::UntitledName(&strip, ".html"), "Страница2.html");
    EXPECT_EQ(TDocumentController::UntitledName(&strip, ".htt"), "Страница1.htt");
    // Closes the gap in capitals. With 1, 2 and 3 taken the next free number is 4.
    strip.captions.push_back("СТРАНИЦА2.html");
    EXPECT_EQ(TDocumentController::UntitledName(&strip, ".html"), "Страница4.html");
    // Without a strip no name is taken, so the count starts at 1.
    EXPECT_EQ(TDocumentController::UntitledName(nullptr, ".css"), "Страница1.css");
}

TEST_F(Tabs, TemplatePageBesideAPage) {
    Type("x");
    h().NewHTTMIClick();
    // Both are number 1, since the search looks only at names with the same extension.
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"Страница1.html", "Страница1.htt"}));
}

TEST_F(Tabs, OpenedFileReplacesTheUntouchedPage) {
    ASSERT_TRUE(OpenNew("a.html", "<p>a</p>\r\n"));
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"a.html"});
    EXPECT_EQ(fm.FileName(), dir / "a.html");
    EXPECT_EQ(fm.Record(0).Path, dir / "a.html");
    EXPECT_EQ(Text(), "<p>a</p>\r\n");
    EXPECT_FALSE(fm.Modified());
    // Loading is no step of its own in the undo history; otherwise Undo would bring back the blank
    // page under the file's name.
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(history, std::vector<std::string>{dir / "a.html"});
    EXPECT_EQ(fm.InitialDir, dir.Path());
    EXPECT_EQ(folders, std::vector<std::string>{dir.Path()});
    EXPECT_EQ(h().PageFileName(), dir / "a.html");
    EXPECT_GT(caretShown, 0) << "the status line shows the caret in the new document";
    // Opening reports the folder and adds to the history, but it is not a write and must not be
    // announced as one.
    EXPECT_TRUE(written.empty());
}

TEST_F(Tabs, OpenedFileJoinsAChangedPage) {
    Type("draft");
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"Страница1.html", "a.html"}));
    EXPECT_EQ(Current(), 1);
    // The draft was never saved, so its text and its modified state must have been kept while the
    // other tab was current.
    tabs.SelectByUser(0);
    EXPECT_EQ(Text(), "draft\r\n");
    EXPECT_TRUE(fm.Modified());
}

TEST_F(Tabs, FileOpenUnderAnotherSpellingGoesToItsTab) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    ASSERT_TRUE(OpenNew("b.html", "b\r\n"));
    Type("edit of b");
    // The folder has to exist for "sub/../a.html" to lead anywhere on disk.
    fs::create_directory(dir / "sub");
    fs::create_symlink(dir / "a.html", dir / "link.html");

    for (const std::string& spelling :
         {dir.Path() + "/./a.html", dir.Path() + "/sub/../a.html", dir / "link.html", dir / "a.html"}) {
        SCOPED_TRACE(spelling);
        // Each round starts from b.html, so ending on tab 0 proves that the call switched tabs.
        tabs.SelectByUser(1);
        // False although the tab was found: no document was loaded. The document also keeps the
        // path it was first opened under, whatever the spelling.
        EXPECT_FALSE(fm.OpenFile(spelling));
        EXPECT_EQ(tabs.captions, (std::vector<std::string>{"a.html", "b.html"}));
        EXPECT_EQ(Current(), 0);
        EXPECT_EQ(Text(), "a\r\n");
        EXPECT_EQ(fm.FileName(), dir / "a.html");
    }
    // The tab that was current kept its edits.
    tabs.SelectByUser(1);
    EXPECT_EQ(Text(), "bedit of b\r\n");
    EXPECT_TRUE(fm.Modified());
    // Another file that differs only in letter case is another document.
    EXPECT_TRUE(OpenNew("A.html", "capital\r\n"));
    // Needs a file system that tells "a.html" from "A.html". The changed b.html stays beside them,
    // which makes three.
    EXPECT_EQ(tabs.Count(), 3);
}

TEST_F(Tabs, UnreadableFileLeavesTheCurrentDocumentAsItWas) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    Type("typed");
    Place(3, 0);
    EXPECT_FALSE(fm.OpenFile(dir / "missing.html"));
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"Не удалось открыть файл '" + (dir / "missing.html") + "'"});
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"a.html"});
    EXPECT_EQ(Text(), "atyped\r\n");
    EXPECT_EQ(editor.Caret(), (TCaretPos{3, 0}));
    EXPECT_TRUE(fm.Modified());
    EXPECT_EQ(fm.FileName(), dir / "a.html");
    // The history came back with the document.
    ASSERT_TRUE(editor.CanUndo());
    // One step takes back all of "typed", so the undo history is the one from before the failed
    // open and not an empty or a fresh one.
    editor.Undo();
    EXPECT_EQ(VisibleText(), "a\r\n");
}

TEST_F(Tabs, UnreadableFileKeepsTheUntouchedPageAndSilentOpenShowsNoBox) {
    h().SilentOpen = true;
    // A folder exists as a path but cannot be read as a file, so this open fails otherwise than
    // with a missing name.
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(fm.OpenFile(dir / "folder"));
    EXPECT_TRUE(boxes.errors.empty());
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"Страница1.html"});
    EXPECT_TRUE(fm.FileName().empty());
}

TEST_F(Tabs, OpenDialogIsLoadedAndCancelChangesNothing) {
    WriteBytes(dir / "a.css", "p{}\r\n");
    ASSERT_TRUE(fm.OpenFile(dir / "a.css"));
    h().UpdateCaption();
    dialogs.openAnswers = {std::nullopt};
    h().OpenBtnClick();
    ASSERT_EQ(dialogs.openRuns.size(), 1u);
    const TztFileDialog& d = dialogs.openRuns[0];
    EXPECT_EQ(d.Title, "Загрузка Web-страницы");
    EXPECT_EQ(d.Filter, kWindowFilter);
    // The filter follows the current document: 3 for a sheet here, while Save As of an ".html"
    // page starts at 1.
    EXPECT_EQ(d.FilterIndex, 3);
    EXPECT_EQ(d.InitialDir, dir.Path());
    EXPECT_EQ(d.DefaultExt, "html");
    EXPECT_EQ(d.Options, ofPathMustExist | ofFileMustExist | ofEnableSizing);
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"a.css"});

    WriteBytes(dir / "b.html", "b\r\n");
    dialogs.openAnswers = {dir / "b.html"};
    h().OpenBtnClick();
    // The sheet has a path, so the opened page is added beside it and does not take its place.
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"a.css", "b.html"}));
    EXPECT_EQ(caption, "Web-страница: " + (dir / "b.html"));
}

TEST_F(Tabs, AUtf16FileKeepsEveryCharacterAndWarnsOfNothing) {
    // The two characters lie outside the basic plane and take a surrogate pair each. With "a", CR
    // and LF that is 7 units, 14 bytes; the mark FF FE is put in front when the file is written.
    const std::string grin = utf8::WideToUtf16(u"a\U0001F600\U0001F600\r\n", utf8::Utf16Order::LittleEndian);
    for (const char* name : {"notes.txt", "p.html"}) {
        ASSERT_TRUE(OpenNew(name, "\xFF\xFE" + grin));
        EXPECT_EQ(Text(), "a\U0001F600\U0001F600\r\n") << name;
    }
    EXPECT_TRUE(warnings.empty());
}

// Each document's text is its own name, so Text() tells which document the editor really holds,
// apart from what the captions say.
class Closing : public WindowDocuments {
protected:
    // Tabs A, B, C, D holding their own names.
    void OpenFour() {
        // The first file replaces the untouched page or fills an empty strip, so the tabs come to
        // exactly four. A failed ASSERT leaves only this function, not the test that called it.
        for (const char* n : {"A.html", "B.html", "C.html", "D.html"}) ASSERT_TRUE(OpenNew(n, std::string(n) + "\r\n"));
    }
};

TEST_F(Closing, TheFollowingTabBecomesCurrentOrTheNewLastOne) {
    OpenFour();
    tabs.SelectByUser(1);
    h().CloseBtnClick();
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"A.html", "C.html", "D.html"}));
    // The index stays 1 while C.html moves into it from 2.
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Text(), "C.html\r\n");
    EXPECT_EQ(fm.FileName(), dir / "C.html");

    // D.html is the last tab now, with none after it, so the current index drops from 2 to 1.
    tabs.SelectByUser(2);
    h().CloseBtnClick();
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"A.html", "C.html"}));
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Text(), "C.html\r\n");
}

TEST_F(Closing, ClosingTheOnlyTabLeavesANewPage) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    h().CloseBtnClick();
    // Closing by the button never leaves the window without a page, unlike CloseAll, which ends
    // with no tabs at all.
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"Страница1.html"});
    EXPECT_TRUE(fm.FileName().empty());
    EXPECT_EQ(Text(), "\r\n");
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(Closing, CloseAllAsksFromTheCurrentOneAndStopsAtCancel) {
    OpenFour();
    // B.html stays unchanged, so it must never cause a question.
    for (int i : {0, 2, 3}) {
        tabs.SelectByUser(i);
        Type("changed");
    }
    tabs.SelectByUser(2);
    // C: No; D (now current): Cancel.
    boxes.answers = {TMsgAnswer::No, TMsgAnswer::Cancel};
    EXPECT_FALSE(fm.CloseAll());
    EXPECT_EQ(boxes.questions,
              (std::vector<std::string>{"Текст Web-страницы ''C.html'' не был записан на диск. Записать?",
                                        "Текст Web-страницы ''D.html'' не был записан на диск. Записать?"}));
    // Each question with other documents waiting offers the answers for all.
    EXPECT_EQ(boxes.forAll, (std::vector<bool>{true, true}));
    // Cancel stops the closing but does not undo it: C.html is already gone, and A.html was not
    // reached.
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"A.html", "B.html", "D.html"}));
    EXPECT_EQ(tabs.Caption(Current()), "D.html");
    EXPECT_EQ(Text(), "D.htmlchanged\r\n");

    // Every tab answered: nothing remains, and no document is left to ask about. The last one
    // changed is asked alone.
    boxes.answers = {TMsgAnswer::No, TMsgAnswer::No};
    EXPECT_TRUE(fm.CloseAll());
    // The first two entries come from the cancelled round. In this one D.html is asked while the
    // changed A.html waits, then A.html alone; the unchanged B.html does not count as waiting.
    EXPECT_EQ(boxes.forAll, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(tabs.Count(), 0);
    EXPECT_FALSE(fm.Modified());
    EXPECT_EQ(fm.QuerySave(), TQueryAnswer::Ok);
}

TEST_F(Closing, AnAnswerForAllAnswersTheQuestionsStillToCome) {
    for (const TMsgAnswer forAll : {TMsgAnswer::YesToAll, TMsgAnswer::NoToAll}) {
        SCOPED_TRACE(forAll == TMsgAnswer::YesToAll ? "Yes to all" : "No to all");
        // The boxes keep their questions from round to round, so the list is emptied for the count
        // of one below.
        boxes.questions.clear();
        OpenFour();
        for (int i : {0, 1, 3}) {
            tabs.SelectByUser(i);
            Type("changed");
        }
        tabs.SelectByUser(1);
        // A single answer is queued for three changed documents, so the other two must be settled
        // by it.
        boxes.answers = {forAll};
        EXPECT_TRUE(fm.CloseAll());
        EXPECT_EQ(boxes.questions.size(), 1u) << "B alone is asked";
        EXPECT_EQ(tabs.Count(), 0);
        const bool saved = forAll == TMsgAnswer::YesToAll;
        for (const char* n : {"A", "B", "D"})
            EXPECT_EQ(ReadBytes(dir / (std::string(n) + ".html")),
                      std::string(n) + (saved ? ".htmlchanged\r\n" : ".html\r\n"))
                << n;
        // Never changed, so C.html has the same bytes after either answer.
        EXPECT_EQ(ReadBytes(dir / "C.html"), "C.html\r\n");
    }
}

TEST_F(Closing, FilePathsListEveryTabWithGapsForUntitled) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    h().NewBtnClick();
    ASSERT_TRUE(OpenNew("c.html", "c\r\n"));
    // The list runs parallel to the tabs, with an empty string holding the untitled page's place.
    // That page stayed although untouched, as it was not the only tab.
    EXPECT_EQ(fm.FilePaths(), (std::vector<std::string>{dir / "a.html", "", dir / "c.html"}));
}

}  // namespace
}  // namespace zt::test
