// The start after a crash in the middle of a save in place asks whether to finish it or to put the
// old text back, and does as answered; the temporary files killed saves left go without a word.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "FileManFakes.h"
#include "StateFolderEnv.h"
#include "StoppingWriter.h"
#include "UnfinishedSaves.h"
#include "ztAtomicFile.h"
#include "ztFileErrors.h"

namespace tovu {
namespace {

namespace fs = std::filesystem;
using zt::TMsgAnswer;
using zt::test::ReadBytes;
using zt::test::WriteBytes;

class UnfinishedSavesTest : public ::testing::Test {
protected:
    // A save in place of page (old → fresh) killed in the middle of its write over the file.
    void KillInTheMiddle() {
        fs::remove(page);
        fs::remove(link);
        WriteBytes(page, old);
        fs::create_hard_link(page, link);
        zt::test::TStoppingWriter counter;
        ASSERT_TRUE(zt::ReplaceFileContents(page, fresh, nullptr, counter));
        WriteBytes(page, old);
        std::size_t record = 0;
        for (std::size_t i = 0; i + 1 < counter.WriteSizes().size(); ++i) record += counter.WriteSizes()[i];
        ASSERT_EQ(zt::test::RunChild([&] {
                      zt::test::TStoppingWriter writer(record + fresh.size() / 2);
                      return zt::ReplaceFileContents(page, fresh, nullptr, writer) ? 0 : 1;
                  }),
                  zt::test::kStoppedExit);
        ASSERT_NE(ReadBytes(page), old);
        ASSERT_NE(ReadBytes(page), fresh);
    }

    zt::test::TempFolder dir;
    zt::test::TTestStateFolder state;
    zt::test::ScriptedBoxes boxes;
    const std::string page = dir / "page.html";
    const std::string link = dir / "link.html";
    const std::string old = "<p>the old text of the page, longer than the new one</p>\n";
    const std::string fresh = "<p>the new text</p>\n";
};

TEST_F(UnfinishedSavesTest, EachAnswerEndsWithTheTextItNames) {
    const struct {
        TMsgAnswer answer;
        const std::string* text;  // none: the file stays as the crash left it
    } cases[] = {{TMsgAnswer::Yes, &fresh}, {TMsgAnswer::No, &old}, {TMsgAnswer::Cancel, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        KillInTheMiddle();
        const std::string mixed = ReadBytes(page);
        boxes.questions.clear();
        boxes.answers = {c.answer};
        ResolveUnfinishedSaves(state.Path(), boxes);
        ASSERT_EQ(boxes.questions.size(), 1u);
        EXPECT_EQ(boxes.questions[0],
                  "Запись файла '" + page +
                      "' была прервана сбоем: в файле сейчас часть нового текста и часть старого.\n\nДописать новый "
                      "текст? «Да» — записать новый текст, «Нет» — вернуть старый, «Отмена» — спросить при "
                      "следующем запуске.");
        EXPECT_EQ(ReadBytes(page), c.text ? *c.text : mixed);
        EXPECT_EQ(ReadBytes(link), ReadBytes(page));
        EXPECT_TRUE(boxes.errors.empty());
        // Cancel asks again at the next start; an answer does not.
        boxes.questions.clear();
        boxes.answers = {TMsgAnswer::Yes};
        ResolveUnfinishedSaves(state.Path(), boxes);
        EXPECT_EQ(boxes.questions.size(), c.text ? 0u : 1u);
        EXPECT_EQ(ReadBytes(page), c.text ? *c.text : fresh);
        boxes.answers.clear();
    }
}

TEST_F(UnfinishedSavesTest, AFileThatCannotBeWrittenIsToldAndAskedAboutAgain) {
    KillInTheMiddle();
    ASSERT_EQ(::chmod(page.c_str(), 0444), 0);
    boxes.answers = {TMsgAnswer::Yes};
    ResolveUnfinishedSaves(state.Path(), boxes);
    EXPECT_EQ(boxes.errors, std::vector<std::string>{zt::WriteFailureMessage(page, EACCES) +
                                                     " Вопрос о нём будет задан снова при следующем запуске."});
    ASSERT_EQ(::chmod(page.c_str(), 0644), 0);
    boxes.answers = {TMsgAnswer::No};
    ResolveUnfinishedSaves(state.Path(), boxes);
    EXPECT_EQ(boxes.questions.size(), 2u);
    EXPECT_EQ(ReadBytes(page), old);
}

TEST_F(UnfinishedSavesTest, WhatIsNotUnfinishedAsksNothing) {
    // A save killed before it wrote the file, one killed after, a temporary file beside a page.
    WriteBytes(page, old);
    fs::create_hard_link(page, link);
    for (const std::size_t stop : {std::size_t{10}, std::size_t{1} << 20}) {
        zt::test::RunChild([&] {
            zt::test::TStoppingWriter writer(stop);
            return zt::ReplaceFileContents(page, stop > 100 ? fresh : old, nullptr, writer) ? 0 : 1;
        });
    }
    fs::remove(link);
    zt::test::RunChild([&] {
        zt::test::TStoppingWriter writer(5);
        return zt::ReplaceFileContents(page, fresh, nullptr, writer) ? 0 : 1;
    });
    ResolveUnfinishedSaves(state.Path(), boxes);
    EXPECT_TRUE(boxes.questions.empty());
    EXPECT_TRUE(fs::is_empty(state.Path()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadBytes(page), fresh);
}

}  // namespace
}  // namespace tovu
