// What a start offers back of the journals a crash left: each document's text as far as its
// journal goes, a file changed on disk since told, and the one question about all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "JournalRecovery.h"
#include "StateFolderEnv.h"
#include "TempFolder.h"
#include "ztFileStamp.h"

namespace tovu {
namespace {

namespace fs = std::filesystem;
using zt::test::ReadBytes;
using zt::test::WriteBytes;

zt::TJournalEdit Typed(std::uint32_t line, std::uint64_t byte, std::string text) {
    return {zt::TJournalRecordKind::ReplaceRange, line, byte, 0, 0, std::move(text)};
}

// The last digit picks the word, except that 11, 12 and 14 take the form of 5, also after a
// hundred: 21 goes with 1, but 111 and 112 go with 0.
TEST(JournalRecovery, DocumentsAreCountedAsRussianCountsThem) {
    const struct {
        std::size_t n;
        const char* word;
    } cases[] = {{0, "документов"},  {1, "документ"},    {2, "документа"},    {4, "документа"},   {5, "документов"},
                 {11, "документов"}, {12, "документов"}, {14, "документов"},  {21, "документ"},   {22, "документа"},
                 {25, "документов"}, {101, "документ"},  {111, "документов"}, {112, "документов"}};
    for (const auto& c : cases) EXPECT_EQ(DocumentsWord(c.n), c.word) << c.n;
}

// Each test leaves journals in a state folder of its own with Leave, changes the documents' files
// if it needs to, and then looks with Find.
class JournalRecoveryTest : public ::testing::Test {
protected:
    // A journal left in the state folder: its document, its base when given, its edits; cut in
    // its last record when cutLast.
    void Leave(const zt::TJournalDocument& document, const std::optional<std::string>& base,
               const std::vector<zt::TJournalEdit>& edits, bool cutLast = false) {
        // A journal is its mark, then the document's record, then the base if there is one, then
        // the edits in the order they were made. Each record is framed by itself, so damage at the
        // end leaves the earlier ones readable.
        std::string bytes(zt::kJournalMark);
        bytes += zt::FrameRecord(zt::DocumentRecord(document));
        if (base) bytes += zt::FrameRecord(zt::BaseRecord(*base));
        for (const zt::TJournalEdit& e : edits) bytes += zt::FrameRecord(zt::EditRecord(e));
        // One byte less is enough to make the last record incomplete. With a single edit in the
        // journal, that edit is lost and the base remains.
        if (cutLast) bytes.resize(bytes.size() - 1);
        // The count gives every journal a file name of its own, so that a second one does not
        // overwrite the first.
        WriteBytes(state.Path() + "/journal-" + std::to_string(++count), bytes);
    }
    zt::TJournalDocument Titled(const std::string& name) {
        zt::TJournalDocument d;
        d.Path = dir / name;
        d.Caption = name;
        // The stamp is taken at this moment, so a test must write the file before it calls Titled,
        // and a change made after that is what counts as a changed file.
        d.Stamp = zt::StampOf(d.Path);
        return d;
    }
    std::vector<TRecoverable> Find() {
        // The reader notes each path it is asked for, so a test can check which files were read
        // and not just what came back.
        return RecoverableDocuments(zt::FindLeftJournals(state.Path()), [this](const std::string& path) {
            asked.push_back(path);
            return std::optional<std::string>(ReadBytes(path));
        });
    }

    zt::test::TempFolder dir;
    zt::test::TTestStateFolder state;
    std::vector<std::string> asked;
    int count = 0;
};

// Four journals with their bases: a file left alone, a file rewritten, a file deleted with the
// journal cut short, and a page that never had a file.
TEST_F(JournalRecoveryTest, EachDocumentComesBackAsFarAsItsJournalGoes) {
    WriteBytes(dir / "same.html", "<p>same</p>\r\n");
    WriteBytes(dir / "changed.html", "<p>before</p>\r\n");
    WriteBytes(dir / "gone.html", "<p>gone</p>\r\n");
    Leave(Titled("same.html"), "<p>same</p>\r\n", {Typed(0, 3, "still ")});
    Leave(Titled("changed.html"), "<p>before</p>\r\n", {Typed(0, 3, "mine ")});
    Leave(Titled("gone.html"), "<p>gone</p>\r\n", {Typed(0, 0, "x")}, true);
    zt::TJournalDocument untitled;
    untitled.Caption = "Страница1.html";
    Leave(untitled, "\r\n", {Typed(0, 0, "новая")});
    // The rewrite and the removal come after the journals are left, so the stamps in them no
    // longer fit the files.
    WriteBytes(dir / "changed.html", "<p>another program wrote this</p>\r\n");
    fs::remove(dir / "gone.html");

    const std::vector<TRecoverable> found = Find();
    ASSERT_EQ(found.size(), 4u);
    // The documents are looked up by caption, so the order in which the journals are found does
    // not matter. The map points into found, which must stay unchanged while the map is used.
    std::map<std::string, const TRecoverable*> byCaption;
    for (const TRecoverable& r : found) byCaption[r.Document.Caption] = &r;
    EXPECT_EQ(byCaption["same.html"]->Text, "<p>still same</p>\r\n");
    EXPECT_FALSE(byCaption["same.html"]->FileChanged);
    EXPECT_EQ(byCaption["changed.html"]->Text, "<p>mine before</p>\r\n");
    EXPECT_TRUE(byCaption["changed.html"]->FileChanged);
    // The only edit was in the record that was cut, so the text is the base without the x. The
    // document is offered all the same, with the loss marked.
    EXPECT_EQ(byCaption["gone.html"]->Text, "<p>gone</p>\r\n");
    EXPECT_TRUE(byCaption["gone.html"]->FileChanged);
    EXPECT_TRUE(byCaption["gone.html"]->LostEnd);
    EXPECT_EQ(byCaption["Страница1.html"]->Text, "новая\r\n");
    EXPECT_FALSE(byCaption["Страница1.html"]->FileChanged);
    // The files there, to tell whether they hold the text already.
    std::sort(asked.begin(), asked.end());
    // The deleted file and the page without a path are not asked for. The list is sorted first
    // because the order of reading is not part of the test.
    EXPECT_EQ(asked, (std::vector<std::string>{dir / "changed.html", dir / "same.html"}));
}

// The edit puts "saved" between the empty tags of the base, which gives exactly the bytes of the
// file. Nothing is left to recover, so the journal itself goes and the folder ends up empty.
TEST_F(JournalRecoveryTest, AJournalWhoseTextItsFileHoldsAlreadyIsRemoved) {
    WriteBytes(dir / "page.html", "<p>saved</p>\r\n");
    Leave(Titled("page.html"), "<p></p>\r\n", {Typed(0, 3, "saved")});
    EXPECT_TRUE(Find().empty());
    EXPECT_TRUE(fs::is_empty(state.Path()));
}

// Edits without a base need the very text they were made on. The stamp tells whether the file
// still has it: page.html does, while other.html was rewritten after its journal was left, so its
// edits have nothing to be applied to.
TEST_F(JournalRecoveryTest, WithoutItsBaseAJournalUsesItsFileWhileTheFileIsTheSame) {
    WriteBytes(dir / "page.html", "<p>page</p>\r\n");
    WriteBytes(dir / "other.html", "<p>other</p>\r\n");
    Leave(Titled("page.html"), std::nullopt, {Typed(0, 3, "my ")});
    Leave(Titled("other.html"), std::nullopt, {Typed(0, 3, "my ")});
    WriteBytes(dir / "other.html", "<p>changed</p>\r\n");
    const std::vector<TRecoverable> found = Find();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Text, "<p>my page</p>\r\n");
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{dir / "other.html", dir / "page.html"}));
    // The other one is kept for whoever looks into the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(state.Path()), fs::directory_iterator()), 2);
}

// A document with a path is named by the path, one without by its caption and the words for a new
// page. A changed file and a lost end each add their own note after a dash, and the count takes
// its word form from the number, here 3.
TEST_F(JournalRecoveryTest, TheQuestionNamesEveryDocumentAndWhatToKnowAboutIt) {
    std::vector<TRecoverable> documents(3);
    documents[0].Document.Path = "/home/u/site/index.html";
    documents[1].Document.Path = "/home/u/site/style.css";
    documents[1].FileChanged = true;
    documents[2].Document.Caption = "Страница1.html";
    documents[2].LostEnd = true;
    EXPECT_EQ(RecoveryQuestion(documents),
              "После сбоя остались несохранённые изменения: 3 документа. Восстановить?\n"
              "\n/home/u/site/index.html"
              "\n/home/u/site/style.css — файл на диске изменён после начала правки, текст откроется как копия"
              "\nСтраница1.html (новая страница) — последние изменения потеряны"
              "\n\n«Нет» — оставить до следующего нормального выхода из программы, «Удалить» — удалить изменения.");
    EXPECT_EQ(KeptJournalsNote("/home/u/.local/state/tovu"),
              "Несохранённые изменения не восстановлены. Они хранятся в папке '/home/u/.local/state/tovu' и будут "
              "удалены при следующем нормальном выходе из программы.");
}

}  // namespace
}  // namespace tovu
