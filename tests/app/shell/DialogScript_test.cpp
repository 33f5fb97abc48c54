// The scripted dialogs and boxes: answers in the order scripted, and every surprise reported.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "DialogScript.h"
#include "ztFileMan.h"

namespace tovu::test {
namespace {

using Kind = TDialogScript::TKind;

// Documents whose every write fails.
class TUnwritable final : public zt::TztDocumentFiles {
public:
    // A fixed name is enough here, since the test sets the file name itself.
    std::string NewDocumentName() override { return "Страница1.html"; }
    std::optional<zt::DocumentState> ReadDocument(const std::string&) override { return std::nullopt; }
    // This refusal is what makes the manager go on from the answer Yes to the save dialog.
    bool WriteDocument(const std::string&) override { return false; }
    void DocumentClosing() override {}
};

// The close question answered Yes, the write failing, the save dialog that follows cancelled:
// the document is kept.
TEST(DialogScript, AnswersAManagersQuestionThenItsDialog) {
    TDialogScript script;
    // The order of the chain is the order expected: the question first, then a save dialog that is
    // cancelled.
    script.Question(zt::TMsgAnswer::Yes).Save(std::nullopt);
    // Passed twice because one object serves as both the dialogs and the boxes, which puts them in
    // a single sequence.
    zt::TztFileMan fileMan(script, script);
    fileMan.CheckMsg = "Текст Web-страницы ''%s'' не был записан на диск. Записать?";
    fileMan.SaveTitle = "Сохранение Web-страницы";
    TUnwritable documents;
    fileMan.SetDocuments(&documents);
    fileMan.SetFileName("/site/a.html");
    fileMan.SetModified();
    EXPECT_EQ(fileMan.QuerySave(), zt::TQueryAnswer::Cancel);

    // Asserted, since the entries are indexed below.
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[0].Kind, Kind::Question);
    // The message carries the name without its folder, and the doubled quotes stay as they are.
    EXPECT_EQ(script.Shown()[0].Message, "Текст Web-страницы ''a.html'' не был записан на диск. Записать?");
    EXPECT_EQ(script.Shown()[1].Kind, Kind::Save);
    EXPECT_EQ(script.Shown()[1].Dialog.Title, "Сохранение Web-страницы");
    EXPECT_EQ(script.Pending(), 0u);
}

TEST(DialogScript, AChosenFileIsHandedBack) {
    TDialogScript script;
    script.Open("/site/b.html").Open(std::nullopt);
    zt::TztFileDialog d;
    // A value set beforehand shows that choosing a file changes the name alone.
    d.FilterIndex = 3;
    EXPECT_TRUE(script.ExecuteOpen(d));
    EXPECT_EQ(d.FileName, "/site/b.html");
    EXPECT_EQ(d.FilterIndex, 3);
    // A fresh dialog, because d already holds the name chosen above.
    zt::TztFileDialog cancelled;
    EXPECT_FALSE(script.ExecuteOpen(cancelled));
    EXPECT_EQ(cancelled.FileName, "");
}

TEST(DialogScript, ABoxOrDialogNotScriptedFails) {
    const struct {
        const char* what;
        std::function<void(TDialogScript&)> run;
        const char* message;
    } cases[] = {
        {"nothing scripted", [](TDialogScript& s) { s.ShowError("Не удалось открыть файл"); }, "unexpected error box"},
        {"another kind", [](TDialogScript& s) { s.Error().ShowWarning("?"); }, "expected error box, got warning box"},
        {"a dialog for a question",
         [](TDialogScript& s) {
             zt::TztFileDialog d;
             // The scripted No is never given: the kinds differ, so the save dialog is cancelled
             // instead.
             s.Question(zt::TMsgAnswer::No).ExecuteSave(d);
         },
         "expected question, got save dialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Passes only if exactly one failure with this text is reported. The script lives inside
        // the block, so a second failure from its destructor would count as well.
        EXPECT_NONFATAL_FAILURE(
            {
                TDialogScript script;
                c.run(script);
            },
            c.message);
    }
}

TEST(DialogScript, AStepNeverReachedFails) {
    // The temporary is destroyed at the end of the statement, so its report falls inside the
    // macro.
    EXPECT_NONFATAL_FAILURE({ TDialogScript().Warning(); }, "expected warning box never came");
}

}  // namespace
}  // namespace tovu::test
