// A save whose every step fails in turn, as on a full disk: the file stays as it was, the
// document stays modified, and the user is told why.
#include <gtest/gtest.h>

#include <filesystem>

#include "WindowDocuments.h"
#include "FaultyWriter.h"
#include "ztFileErrors.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

using SaveFaults = WindowDocuments;

TEST_F(SaveFaults, EveryFailedStepKeepsTheFileAndTheChangesAndSaysWhy) {
    // A page in the code page, and one in UTF-16 as Windows Notepad writes it.
    const std::string pages[] = {"<p>old</p>\r\n", std::string("\xFF\xFE<\0p\0>\0\r\0\n\0", 12)};
    for (const std::string& old : pages) {
        for (const bool hardLinked : {false, true}) {
            for (const TFileStep step : AllFileSteps()) {
                SCOPED_TRACE(std::string(old[0] == '<' ? "code page, " : "UTF-16, ") +
                             (hardLinked ? "in place, " : "by rename, ") + StepName(step));
                const std::string file = dir / "page.html";
                fs::remove(dir / "link.html");
                ASSERT_TRUE(OpenNew("page.html", old));
                if (hardLinked) fs::create_hard_link(file, dir / "link.html");
                Type("new text that is longer than the old");
                const std::string edited = Text();
                TFaultyWriter writer(step);
                h().Document().Writer = &writer;
                boxes.errors.clear();
                dialogs.saveRuns.clear();
                // The save dialog that follows a failed write is cancelled.
                dialogs.saveAnswers = {std::nullopt};
                h().SaveBtnClick();
                h().Document().Writer = nullptr;
                // Steps a way never takes, and the old text that cannot be read back, still save.
                const bool mustFail = writer.Failed() && step != TFileStep::ReadAll && step != TFileStep::SetOwner;
                if (!mustFail) {
                    EXPECT_FALSE(fm.Modified());
                    EXPECT_EQ(ReadBytes(file), DocumentBytes(edited, h().Format()));
                    dialogs.saveAnswers.clear();
                } else {
                    EXPECT_EQ(boxes.errors, std::vector<std::string>{WriteFailureMessage(file, ENOSPC)});
                    EXPECT_EQ(boxes.errors.front(), "Не удалось записать файл '" + file + "': на диске нет места.");
                    EXPECT_EQ(dialogs.saveRuns.size(), 1u);
                    EXPECT_TRUE(fm.Modified());
                    EXPECT_EQ(modifiedMark, "*");
                    EXPECT_EQ(Text(), edited);
                    // A close that fails after the text reached the disk cannot take it back.
                    if (!(hardLinked && step == TFileStep::Close)) {
                        EXPECT_EQ(ReadBytes(file), old);
                    }
                }
                std::size_t entries = 0;
                for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path())) ++entries;
                EXPECT_EQ(entries, hardLinked ? 2u : 1u) << "no temporary file is left";
                // The next tab is a fresh start.
                boxes.answers = {TMsgAnswer::No};
                h().CloseBtnClick();
                if (!mustFail) boxes.answers.clear();
            }
        }
    }
}

}  // namespace
}  // namespace zt::test
