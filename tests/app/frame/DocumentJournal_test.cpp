// A document's journal: from its first edit it gives back the document's text, byte for byte,
// whatever the edits; it records the file it was made on; it goes when the document is clean
// again or closed as the user chose, and stays when the window goes without closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "WindowDocuments.h"
#include "StateFolderEnv.h"
#include "ztDocumentJournal.h"
#include "ztFileFormat.h"
#include "ztJournalFormat.h"
#include "ztJournalReplay.h"
#include "ztLeftJournals.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

class DocumentJournal : public WindowDocuments {
protected:
    DocumentJournal() {
        journals = std::make_unique<TztDocumentJournals>(state.Path(), h());
        h().SetJournals(journals.get());
        journals->Watch(editor.Document());
    }
    ~DocumentJournal() override {
        if (documents) h().SetJournals(nullptr);
        journals.reset();
    }

    [[nodiscard]] std::string JournalPath() { return journals->JournalOf(editor.Document()); }
    [[nodiscard]] TJournalContents Written() {
        journals->Flush();
        return ReadJournal(ReadBytes(JournalPath()));
    }
    // The text the journal on disk gives back now.
    [[nodiscard]] std::string Replayed() {
        const TJournalContents c = Written();
        EXPECT_TRUE(c.Base) << "no base";
        EXPECT_FALSE(c.LostEnd);
        const TReplayed r = ReplayJournal(c.Base.value_or(""), c.Edits);
        EXPECT_EQ(r.Applied, c.Edits.size());
        return r.Text;
    }
    [[nodiscard]] std::size_t Journals() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(state.Path()), fs::directory_iterator()));
    }

    TTestStateFolder state;
    std::unique_ptr<TztDocumentJournals> journals;
};

TEST_F(DocumentJournal, RandomEditsOfAFileAreGivenBackByteForByte) {
    std::string page;
    for (int i = 0; i < 40; ++i) page += "<p>line " + std::to_string(i) + "</p>\n";
    ASSERT_TRUE(OpenNew("page.html", page));
    EXPECT_EQ(JournalPath(), "") << "no journal before the first edit";
    std::mt19937 random(27);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int step = 0; step < 400; ++step) {
        const int lines = editor.Lines().Count();
        switch (pick(10)) {
            case 0: editor.InsertChar("ab<>\xe0 "[pick(6)]); break;
            case 1: editor.ExecuteKey(TCtrlChar::Enter); break;
            case 2: editor.ExecuteKey(TCtrlChar::Backspace); break;
            case 3: editor.ExecuteKey(TKey::Delete, TShiftState::None); break;
            case 4: editor.InsertText("one\r\ntwo\r\n\r\nthree"); break;
            case 5: editor.Undo(); break;
            case 6: editor.Redo(); break;
            case 7: Place(pick(30), pick(lines)); break;
            case 8:
                Place(pick(20), pick(lines));
                editor.SetCaretLine(std::min(lines - 1, editor.CaretLine() + pick(4)));
                editor.SetCaretCol(pick(20));
                editor.ExtendSelection();
                editor.DeleteSelection(true);
                break;
            case 9: editor.InsertSnippet("<b>\r\x07</b>"); break;
        }
        if (step % 20 == 19) ASSERT_EQ(Replayed(), Text()) << "step " << step;
    }
    EXPECT_EQ(Replayed(), Text());
}

// The text an undo put back, as the document's journal is handed it, and as the change gives it
// joined into one string.
class LastUndo final : public TztLineWatcher {
public:
    explicit LastUndo(TztTextDocument& document) : document_(document) { document_.AddWatcher(*this); }
    ~LastUndo() { document_.RemoveWatcher(*this); }
    LastUndo(const LastUndo&) = delete;
    LastUndo& operator=(const LastUndo&) = delete;

    void TextChanged(const TTextChange& change) override {
        std::string inserted = change.InsertedText();
        if (change.Kind != TChangeKind::Undo || inserted.size() < Inserted.size()) return;
        Handed = JournalTextOf(change);
        Inserted = std::move(inserted);
    }
    // The next undo's largest change is the one to keep (the caret rules' changes come with it).
    void Forget() {
        Handed = {};
        Inserted.clear();
    }

    TJournalText Handed;
    std::string Inserted;

private:
    TztTextDocument& document_;
};

TEST_F(DocumentJournal, LinesPutBackAreHandedOverWhereTheyLieAndGivenBackByteForByte) {
    const std::pair<std::string, std::string> breaks[] = {{"crlf", "\r\n"}, {"lf", "\n"}, {"cr", "\r"}};
    for (const auto& [name, lineBreak] : breaks) {
        SCOPED_TRACE(name);
        std::string page;
        for (int i = 0; i < 300; ++i)
            page += (i % 7 == 3 ? std::string() : "<p>" + std::to_string(i) + "</p>") + lineBreak;
        ASSERT_TRUE(OpenNew(name + ".html", page));
        LastUndo last(editor.Document());
        // Whole lines, and from within a line to within another.
        const TTextRange ranges[] = {{{0, 10}, {0, 250}}, {{3, 10}, {2, 250}}, {{5, 0}, {0, 299}}};
        for (const TTextRange& range : ranges) {
            Place(range.Start.Col, range.Start.Line);
            editor.SetCaretLine(range.End.Line);
            editor.SetCaretCol(range.End.Col);
            editor.ExtendSelection();
            editor.DeleteSelection(true);
            last.Forget();
            editor.Undo();
            EXPECT_EQ(last.Handed.Bytes(), last.Inserted);
            // The lines are slices of the file's text, which lie there one after another.
            EXPECT_EQ(last.Handed.Blocks(), 1u);
            EXPECT_LE(last.Handed.Pieces(), 3u) << "a piece of the block, the lines around it copied";
            EXPECT_EQ(Replayed(), Text());
            editor.Redo();
            EXPECT_EQ(Replayed(), Text());
            editor.Undo();
        }
        // Handed over, and every line of the file's text gone from the document and its history
        // before the journal's thread wrote it: the journal holds what it was handed.
        const auto selectAll = [&] {
            Place(0, 0);
            editor.SetCaretLine(editor.Lines().Count() - 1);
            editor.SetCaretCol(static_cast<int>(editor.Lines().Length(editor.Lines().Count() - 1)));
            editor.ExtendSelection();
        };
        selectAll();
        editor.DeleteSelection(true);
        last.Forget();
        editor.Undo();
        const TJournalText handed = std::move(last.Handed);
        const std::string inserted = last.Inserted;
        selectAll();
        editor.InsertText("fresh");
        editor.ClearUndo();
        EXPECT_EQ(handed.Bytes(), inserted);
        const TJournalContents written = Written();
        EXPECT_TRUE(std::any_of(written.Edits.begin(), written.Edits.end(),
                                [&](const TJournalEdit& e) { return e.Text == inserted; }));
        EXPECT_EQ(Replayed(), Text());
    }
}

TEST_F(DocumentJournal, AChangeOfTheEncodingIsRecordedWithItsUndoAndRedo) {
    ASSERT_TRUE(OpenNew("page.html", "<p>\xEE\xE4\xE8\xED</p>\n"));
    editor.ConvertText("<meta charset=\"utf-8\">\r\n<p>один</p>", true, {0, 1});
    TJournalContents c = Written();
    TFileFormat format;
    bool utf8 = true;
    ASSERT_TRUE(c.Document && UnpackFileFormat(c.Document->Format, format, utf8));
    EXPECT_FALSE(utf8) << "the file's encoding when the journal began";
    EXPECT_EQ(c.Utf8, true);
    EXPECT_EQ(Replayed(), "<meta charset=\"utf-8\">\r\n<p>один</p>\r\n");
    editor.Undo();
    EXPECT_EQ(Written().Utf8, false);
    EXPECT_EQ(Replayed(), "<p>\xEE\xE4\xE8\xED</p>\r\n");
    editor.Redo();
    EXPECT_EQ(Written().Utf8, true);
    EXPECT_EQ(Replayed(), Text());

    // Saved in UTF-8, edited, and the edit and the conversion undone: the journal began in UTF-8.
    h().SaveBtnClick();
    Type("x");
    c = Written();
    ASSERT_TRUE(c.Document && UnpackFileFormat(c.Document->Format, format, utf8));
    EXPECT_TRUE(utf8);
    EXPECT_EQ(c.Utf8, std::nullopt);
    editor.Undo();
    editor.Undo();
    ASSERT_FALSE(editor.Document().IsUtf8);
    EXPECT_EQ(Written().Utf8, false);
    EXPECT_EQ(Replayed(), "<p>\xEE\xE4\xE8\xED</p>\r\n");
}

TEST_F(DocumentJournal, AFileBackedJournalRecordsTheFileAndStartsFromItsText) {
    ASSERT_TRUE(OpenNew("page.html", "<p>one</p>\n<p>two</p>"));
    const TFileStamp stamp = StampOf(dir / "page.html");
    Place(3, 0);
    editor.InsertText("first ");
    const TJournalContents c = Written();
    ASSERT_TRUE(c.Document);
    EXPECT_EQ(c.Document->Path, dir / "page.html");
    EXPECT_EQ(c.Document->Caption, "page.html");
    EXPECT_EQ(c.Document->Stamp, stamp);
    TFileFormat format;
    bool utf8 = true;
    ASSERT_TRUE(UnpackFileFormat(c.Document->Format, format, utf8));
    EXPECT_FALSE(utf8);
    EXPECT_EQ(format.LineBreak, TLineBreak::Lf);
    EXPECT_FALSE(format.FinalBreak);
    // The text before the edit, read from the file on the journal's thread.
    EXPECT_EQ(c.Base, "<p>one</p>\r\n<p>two</p>\r\n");
    EXPECT_EQ(c.Edits.size(), 1u);
    EXPECT_EQ(Replayed(), "<p>first one</p>\r\n<p>two</p>\r\n");
}

TEST_F(DocumentJournal, AnUntitledPageStartsFromItsOwnText) {
    h().NewBtnClick();
    Type("<p>новая</p>");
    const TJournalContents c = Written();
    ASSERT_TRUE(c.Document);
    EXPECT_EQ(c.Document->Path, "");
    EXPECT_EQ(c.Document->Caption, "Страница1.html");
    EXPECT_EQ(Replayed(), Text());
}

TEST_F(DocumentJournal, TheCaretRulesAloneStartNoJournal) {
    ASSERT_TRUE(OpenNew("page.html", "a\r\n\r\nb\r\n"));
    // The caret beyond a line's end pads it with blanks; nothing the file would hold changed.
    Place(6, 1);
    Place(0, 2);
    journals->Flush();
    EXPECT_EQ(JournalPath(), "");
    EXPECT_EQ(Journals(), 0u);
    Place(4, 1);
    editor.InsertChar('x');
    EXPECT_EQ(Replayed(), Text());
}

TEST_F(DocumentJournal, ACleanDocumentHasNoJournal) {
    ASSERT_TRUE(OpenNew("page.html", "<p>old</p>\r\n"));
    Type("1");
    ASSERT_NE(JournalPath(), "");
    const std::string first = JournalPath();
    // Saved: the file holds the text now.
    h().SaveBtnClick();
    journals->Flush();
    EXPECT_FALSE(fs::exists(first));
    EXPECT_EQ(Journals(), 0u);
    // The next edit starts from the file just written.
    Type("2");
    EXPECT_EQ(Written().Document->Stamp, StampOf(dir / "page.html"));
    EXPECT_EQ(Replayed(), Text());
    // Closed without saving, after the question.
    boxes.answers = {TMsgAnswer::No};
    h().CloseBtnClick();
    journals->Flush();
    EXPECT_EQ(Journals(), 0u);
}

TEST_F(DocumentJournal, AFileReadAgainAfterAnotherProgramChangedItTakesTheJournalAway) {
    ASSERT_TRUE(OpenNew("page.html", "<p>old</p>\r\n"));
    Type("mine");
    ASSERT_NE(JournalPath(), "");
    WriteBytes(dir / "page.html", "<p>another program's</p>\r\n");
    boxes.answers = {TMsgAnswer::Yes};
    h().CheckFileOnDisk();
    journals->Flush();
    EXPECT_EQ(Text(), "<p>another program's</p>\r\n");
    EXPECT_EQ(Journals(), 0u);
}

TEST_F(DocumentJournal, AFileDeletedUnderTheDocumentKeepsItsTextInAJournal) {
    ASSERT_TRUE(OpenNew("page.html", "<p>only here now</p>\r\n"));
    fs::remove(dir / "page.html");
    h().CheckFileOnDisk();
    ASSERT_TRUE(fm.Modified());
    EXPECT_EQ(Replayed(), "<p>only here now</p>\r\n");
}

TEST_F(DocumentJournal, AWindowGoneWithoutClosingLeavesItsJournals) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    Type("1");
    h().NewBtnClick();
    Type("2");
    h().SetJournals(nullptr);
    journals.reset();
    documents.reset();
    std::vector<TLeftJournal> left = FindLeftJournals(state.Path());
    ASSERT_EQ(left.size(), 2u);
    std::vector<std::string> texts;
    for (const TLeftJournal& j : left) texts.push_back(ReplayJournal(*j.Contents.Base, j.Contents.Edits).Text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"2\r\n", "a1\r\n"}));
}

}  // namespace
}  // namespace zt::test
