// The window's start after a crash: a save in place that was killed in the middle of its write is
// asked about before any file is opened, so the page opens as the text the answer chose.
#include "DocumentsFixture.h"

#include "ChildProcess.h"
#include "StoppingWriter.h"
#include "ztAtomicFile.h"

#include <filesystem>

namespace tovu::testing {
namespace {

namespace fs = std::filesystem;
using Kind = test::TDialogScript::TKind;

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
