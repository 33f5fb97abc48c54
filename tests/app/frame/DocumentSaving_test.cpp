// Saving documents: the untitled page's proposal, failed writes leading to Save As, style sheets
// saved when their tab is left, and the save question.
#include <gtest/gtest.h>

#include <filesystem>

#include "WindowDocuments.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

using Saving = WindowDocuments;

// Takes one page through its first save, which needs the dialog, and a second one, which does not.
// The tab reads "Страница1.html", and the dialog is offered "Страница1".
TEST_F(Saving, UntitledPageProposesItsTabNameWithoutTheDefaultExtension) {
    Type("<p>");
    dialogs.saveAnswers = {dir / "mypage"};
    h().SaveBtnClick();
    // A fatal check, because the next line indexes the first run and must not be reached with an
    // empty list.
    ASSERT_EQ(dialogs.saveRuns.size(), 1u);
    const TztFileDialog& d = dialogs.saveRuns[0];
    EXPECT_EQ(d.FileName, "Страница1");
    EXPECT_EQ(d.Title, "Сохранение веб-страницы");
    EXPECT_EQ(d.DefaultExt, "html");
    // The options are compared as a whole, so an extra flag fails here as well as a missing one.
    EXPECT_EQ(d.Options, ofEnableSizing);
    // A name typed without an extension gets ".html".
    EXPECT_EQ(ReadBytes(dir / "mypage.html"), "<p>\r\n");
    // The name with its added extension has to reach the controller, the tab, the record, the
    // history and the caption alike; a later save relies on it to find the file.
    EXPECT_EQ(fm.FileName(), dir / "mypage.html");
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"mypage.html"});
    EXPECT_EQ(fm.Record(0).Path, dir / "mypage.html");
    EXPECT_FALSE(fm.Modified());
    EXPECT_EQ(modifiedMark, "");
    EXPECT_EQ(history, std::vector<std::string>{dir / "mypage.html"});
    EXPECT_EQ(caption, "Web-страница: " + (dir / "mypage.html"));
    // The window heard the file written and its folder, for the preprocessor and the dialogs.
    EXPECT_EQ(written, std::vector<std::string>{dir / "mypage.html"});
    EXPECT_EQ(folders, std::vector<std::string>{dir.Path()});

    // Saved again: no dialog, the same file.
    Type("x");
    h().SaveBtnClick();
    EXPECT_EQ(dialogs.saveRuns.size(), 1u);
    EXPECT_EQ(ReadBytes(dir / "mypage.html"), "<p>x\r\n");
    // One notice from each save, so a save to a known path reports the written file too.
    EXPECT_EQ(written.size(), 2u);
}

TEST_F(Saving, CancelledDialogLeavesThePageUntitledAndAsksAgainNextTime) {
    Type("x");
    // An empty optional stands for a cancelled dialog. Answers are queued before the click, since
    // the dialog runs inside it.
    dialogs.saveAnswers = {std::nullopt};
    h().SaveBtnClick();
    EXPECT_TRUE(fm.FileName().empty());
    EXPECT_TRUE(fm.Modified());
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"Страница1.html"});
    dialogs.saveAnswers = {dir / "p.htm"};
    h().SaveBtnClick();
    // Runs add up over the test: the cancelled dialog and this one. The typed ".htm" counts as an
    // extension, so no ".html" is added to it.
    EXPECT_EQ(dialogs.saveRuns.size(), 2u);
    EXPECT_EQ(fm.FileName(), dir / "p.htm");
    EXPECT_EQ(ReadBytes(dir / "p.htm"), "x\r\n");
}

TEST_F(Saving, ReadOnlyFileIsReportedAndLeadsToSaveAs) {
    ASSERT_TRUE(OpenNew("ro.html", "old\r\n"));
    // Without write permission the save fails while the file stays readable for the comparisons
    // below. The bits do not bind a privileged user, so the test needs an ordinary account.
    fs::permissions(dir / "ro.html", fs::perms::owner_read | fs::perms::group_read);
    Type(" new");
    dialogs.saveAnswers = {std::nullopt};
    h().SaveBtnClick();
    ASSERT_EQ(dialogs.saveRuns.size(), 1u);
    // The offer is the file's own name less the default extension.
    EXPECT_EQ(dialogs.saveRuns[0].FileName, dir / "ro");
    EXPECT_EQ(boxes.errors,
              std::vector<std::string>{"Не удалось записать файл '" + (dir / "ro.html") + "': нет прав на запись."});
    // A failed write followed by a cancelled dialog changes nothing: the text still counts as
    // modified, and the document keeps its name.
    EXPECT_TRUE(fm.Modified());
    EXPECT_EQ(fm.FileName(), dir / "ro.html");
    EXPECT_EQ(ReadBytes(dir / "ro.html"), "old\r\n");

    // The same button goes through the failure again, and this time the dialog gives another path.
    // The document moves to the copy, and only then is it unmodified.
    dialogs.saveAnswers = {dir / "copy.html"};
    h().SaveBtnClick();
    EXPECT_EQ(ReadBytes(dir / "copy.html"), "old new\r\n");
    EXPECT_EQ(ReadBytes(dir / "ro.html"), "old\r\n");
    EXPECT_EQ(fm.FileName(), dir / "copy.html");
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"copy.html"});
    EXPECT_FALSE(fm.Modified());
}

TEST_F(Saving, SaveAsKeepsTheEncodingAndLineBreaks) {
    // Two-byte UTF-8 sequences and bare LF ends, without a byte order mark. Recoding the text,
    // adding a mark or writing CRLF would each alter the bytes compared after Save As.
    const std::string utf8Lf = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\nline\n";
    ASSERT_TRUE(OpenNew("u.html", utf8Lf));
    ASSERT_TRUE(h().IsUtf8());
    h().UpdateCaption();
    EXPECT_EQ(caption, "Web-страница: " + (dir / "u.html") + " (UTF-8)");
    dialogs.saveAnswers = {dir / "v.html"};
    h().SaveAsBtnClick();
    EXPECT_EQ(ReadBytes(dir / "v.html"), utf8Lf);
    EXPECT_EQ(dialogs.saveRuns[0].FilterIndex, 1);
}

TEST_F(Saving, Utf16IsKeptWithItsByteOrderThroughTabsAndSaveAs) {
    // The length is given because the text holds zero bytes; without it the string would end at
    // the first one, after the two bytes of the mark. Mark, three characters, CR and LF make 6
    // units, 12 bytes.
    const std::string big = std::string("\xFE\xFF\0<\0p\0>\0\r\0\n", 12);
    ASSERT_TRUE(OpenNew("be.html", big));
    h().UpdateCaption();
    EXPECT_EQ(caption, "Web-страница: " + (dir / "be.html") + " (UTF-16)");
    h().NewBtnClick();
    // Going to another tab and back shows that the encoding belongs to the document. The caption
    // is also refreshed by the switch itself, with no call to UpdateCaption.
    tabs.SelectByUser(0);
    EXPECT_EQ(caption, "Web-страница: " + (dir / "be.html") + " (UTF-16)");
    Type("x");
    dialogs.saveAnswers = {dir / "copy.html"};
    h().SaveAsBtnClick();
    // The typed x is written high byte first, as 00 78, so 12 bytes become 14 and the mark stays
    // in front.
    EXPECT_EQ(ReadBytes(dir / "copy.html"), std::string("\xFE\xFF\0<\0p\0>\0x\0\r\0\n", 14));
    EXPECT_EQ(ReadBytes(dir / "be.html"), big);
}

TEST_F(Saving, StyleSheetIsSavedWhenItsTabIsLeft) {
    ASSERT_TRUE(OpenNew("style.css", "p{}\r\n"));
    Type(" b{}");
    // Opening a new page leaves the sheet's tab, and that alone writes it. The sheet has a path,
    // so no dialog is needed.
    h().NewBtnClick();
    EXPECT_EQ(ReadBytes(dir / "style.css"), "p{} b{}\r\n");
    EXPECT_TRUE(dialogs.saveRuns.empty());
    // Modified() speaks for the current document, so the sheet has to be current again before it
    // is asked.
    tabs.SelectByUser(0);
    EXPECT_FALSE(fm.Modified());

    // An untitled style sheet asks for its name when left.
    h().NewPage(TNewPageKind::Css);
    EXPECT_EQ(tabs.Caption(Current()), "Страница1.css");
    Type("a{}");
    dialogs.saveAnswers = {dir / "new.css"};
    // The dialog runs in the middle of the switch. The chosen name must go to the tab being left,
    // the third, and the switch must still end on tab 0.
    tabs.SelectByUser(0);
    ASSERT_EQ(dialogs.saveRuns.size(), 1u);
    EXPECT_EQ(dialogs.saveRuns[0].Title, "Сохранение стилевого файла");
    // The proposal keeps ".css", unlike an untitled page's, which loses ".html".
    EXPECT_EQ(dialogs.saveRuns[0].FileName, "Страница1.css");
    EXPECT_EQ(ReadBytes(dir / "new.css"), "a{}\r\n");
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"style.css", "Страница1.html", "new.css"}));
    EXPECT_EQ(Current(), 0);
}

TEST_F(Saving, ANameChosenWithoutExtensionKeepsTheDocumentsOwn) {
    // Whichever way the dialog comes (Save, the preview's save, the question before closing),
    // a style sheet or a template named without an extension stays one.
    const struct {
        TNewPageKind kind;
        const char* ext;
        const char* via;
    } cases[] = {
        {TNewPageKind::Css, "css", "save"},      {TNewPageKind::Css, "css", "question"},
        {TNewPageKind::Htt, "htt", "preview"},   {TNewPageKind::Htt, "htt", "question"},
        {TNewPageKind::Html, "html", "preview"},
    };
    // Numbers the names so that each case writes a file of its own, and one left by an earlier
    // case cannot satisfy a later check.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ext) + " by " + c.via);
        h().NewPage(c.kind);
        Type("x");
        const std::string name = "named" + std::to_string(++n);
        dialogs.saveAnswers = {dir / name};
        // Copied to a string so that the comparisons below look at the text and not at pointers.
        const std::string via = c.via;
        if (via == "save") {
            h().SaveBtnClick();
        } else if (via == "preview") {
            EXPECT_TRUE(fm.SaveFile());
        } else {
            // The page is changed and untitled, so closing asks first, and Yes then leads to the
            // save dialog. True means the save went through and the document was closed.
            boxes.answers = {TMsgAnswer::Yes};
            EXPECT_TRUE(fm.CloseFile());
        }
        ASSERT_FALSE(dialogs.saveRuns.empty());
        // Runs pile up over the cases, so the last one belongs to this case.
        EXPECT_EQ(dialogs.saveRuns.back().DefaultExt, c.ext);
        const fs::path saved = dir / (name + "." + c.ext);
        EXPECT_EQ(ReadBytes(saved), "x\r\n");
        // For the html case that file is the expected result, so its absence is checked only for
        // the other kinds.
        if (std::string(c.ext) != "html") EXPECT_FALSE(fs::exists(dir / (name + ".html")));
    }

    // Save As of a titled sheet too; a file without an extension still gets the default one.
    ASSERT_TRUE(OpenNew("site.css", "p{}\r\n"));
    dialogs.saveAnswers = {dir / "copy"};
    h().SaveAsBtnClick();
    EXPECT_EQ(dialogs.saveRuns.back().FileName, dir / "site.css");
    EXPECT_EQ(ReadBytes(dir / "copy.css"), "p{}\r\n");
    ASSERT_TRUE(OpenNew("README", "r\r\n"));
    dialogs.saveAnswers = {dir / "readme-copy"};
    h().SaveAsBtnClick();
    EXPECT_EQ(dialogs.saveRuns.back().DefaultExt, "html");
    EXPECT_EQ(ReadBytes(dir / "readme-copy.html"), "r\r\n");
}

TEST_F(Saving, UnchangedStyleSheetIsNotWrittenWhenItsTabIsLeft) {
    // A read-only sheet without changes: no dialog and no write on any switch.
    ASSERT_TRUE(OpenNew("ro.css", "p{}\r\n"));
    // Any attempt to write would now fail and show up as an error box or a dialog; the time stamp
    // compared below is a second witness.
    fs::permissions(dir / "ro.css", fs::perms::owner_read);
    const auto stamp = fs::last_write_time(dir / "ro.css");
    h().NewBtnClick();
    tabs.SelectByUser(0);
    h().NewBtnClick();
    EXPECT_TRUE(dialogs.saveRuns.empty());
    EXPECT_TRUE(boxes.errors.empty());
    EXPECT_EQ(fs::last_write_time(dir / "ro.css"), stamp);

    // An untitled sheet left empty asks for no name either.
    h().NewPage(TNewPageKind::Css);
    tabs.SelectByUser(0);
    EXPECT_TRUE(dialogs.saveRuns.empty());
    // The new sheet joined the untouched "Страница2.html" instead of replacing it, and its number
    // starts at 1 because each extension is counted apart.
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"ro.css", "Страница1.html", "Страница2.html", "Страница1.css"}));
}

// The default extension is added to names chosen in the dialog, not to the path of an opened file.
// ".htaccess" is among the names because its only dot comes first and starts no extension.
TEST_F(Saving, FileWithoutExtensionIsSavedUnderItsOwnName) {
    for (const char* name : {"README", "Makefile", ".htaccess"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(OpenNew(name, "old\r\n"));
        Type(" new");
        h().SaveBtnClick();
        EXPECT_TRUE(dialogs.saveRuns.empty());
        EXPECT_EQ(ReadBytes(dir / name), "old new\r\n");
        EXPECT_FALSE(fs::exists(dir / (std::string(name) + ".html")));
        EXPECT_EQ(fm.FileName(), dir / name);
        EXPECT_FALSE(fm.Modified());
    }
}

// Letter case does not matter, ".htm" counts as a web page, and any extension outside the three
// known kinds gets the general title, as does a name with none.
TEST(SaveTitles, ChosenByTheCaptionsExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.html", "Сохранение веб-страницы"},
        {"A.HTM", "Сохранение веб-страницы"},
        {"t.htt", "Сохранение шаблона веб-страницы"},
        {"s.CSS", "Сохранение стилевого файла"},
        {"readme", "Сохранение файла"},
        {"x.txt", "Сохранение файла"},
    };
    for (const auto& [caption, title] : cases) EXPECT_EQ(TDocumentController::SaveTitleFor(caption), title) << caption;
}

TEST_F(Saving, QuestionNamesTheUntitledPageByItsTab) {
    Type("x");
    boxes.answers = {TMsgAnswer::No};
    h().CloseBtnClick();
    EXPECT_EQ(boxes.questions,
              std::vector<std::string>{"Текст Web-страницы ''Страница1.html'' не был записан на диск. Записать?"});
    // The closed page gave its number back, so the new page has the same caption; the empty text
    // below shows that it is another document.
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"Страница1.html"});
    EXPECT_EQ(Text(), "\r\n");
}

TEST_F(Saving, QuestionAnsweredYesSavesBeforeClosing) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    Type("b");
    boxes.answers = {TMsgAnswer::Yes};
    h().CloseBtnClick();
    // The file holds the typed text although its tab is gone, so the save came before the document
    // was dropped.
    EXPECT_EQ(ReadBytes(dir / "a.html"), "ab\r\n");
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"Страница1.html"});
}

TEST_F(Saving, YesWhoseSaveDoesNotHappenKeepsTheDocument) {
    ASSERT_TRUE(OpenNew("ro.html", "a\r\n"));
    fs::permissions(dir / "ro.html", fs::perms::owner_read);
    Type("b");
    // The write fails, the save dialog is cancelled: the changes must not be dropped.
    boxes.answers = {TMsgAnswer::Yes};
    dialogs.saveAnswers = {std::nullopt};
    // False tells the caller that the document is still open. CloseAll below has to stop for the
    // same reason.
    EXPECT_FALSE(fm.CloseFile());
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"ro.html"});
    EXPECT_EQ(Text(), "ab\r\n");
    EXPECT_TRUE(fm.Modified());

    // Both answers were used up by the first attempt, so they are queued again for CloseAll.
    boxes.answers = {TMsgAnswer::Yes};
    dialogs.saveAnswers = {std::nullopt};
    EXPECT_FALSE(fm.CloseAll());
    EXPECT_EQ(tabs.Count(), 1);
}

}  // namespace
}  // namespace zt::test
