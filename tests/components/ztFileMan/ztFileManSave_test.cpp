// The document manager alone: without tabs New and Open ask first; the save question names the
// document wherever its message says.
#include <gtest/gtest.h>

#include "FileManFakes.h"
#include "ztFileMan.h"

namespace zt::test {
namespace {

TEST(SingleFileMode, NewAndOpenAskFirst) {
    TempFolder dir;
    ScriptedDialogs dialogs;
    ScriptedBoxes boxes;
    TztFileMan fm(dialogs, boxes);
    RecordingDocuments documents;
    fm.SetDocuments(&documents);
    fm.NewFile();
    EXPECT_EQ(documents.created, 1);
    EXPECT_EQ(fm.FileName(), "");
    fm.SetModified();
    boxes.answers = {TMsgAnswer::Cancel};
    fm.NewFile();
    EXPECT_EQ(documents.created, 1);
    EXPECT_TRUE(fm.Modified());
    boxes.answers = {TMsgAnswer::Cancel};
    EXPECT_FALSE(fm.OpenFile(dir / "a.html"));
    // The component's own question has no name to put in.
    EXPECT_EQ(boxes.questions.back(), TztFileMan::DefaultCheckMsg);
    boxes.answers = {TMsgAnswer::No};
    EXPECT_TRUE(fm.OpenFile(dir / "a.html"));
    EXPECT_EQ(fm.FileName(), dir / "a.html");
    EXPECT_FALSE(fm.Modified());
    EXPECT_EQ(fm.RecordCount(), 0);
    EXPECT_EQ(documents.asked, (std::vector<std::string>{"new", "read " + (dir / "a.html")}));
}

TEST(CheckMessage, TheNameReplacesEveryPlaceholder) {
    ScriptedDialogs dialogs;
    ScriptedBoxes boxes;
    TztFileMan fm(dialogs, boxes);
    fm.CheckMsg = "%s: записать %s?";
    fm.SetFileName("/site/a.html");
    fm.SetModified();
    boxes.answers = {TMsgAnswer::No};
    EXPECT_EQ(fm.QuerySave(), TQueryAnswer::No);
    EXPECT_EQ(boxes.questions.back(), "a.html: записать a.html?");
    fm.CheckMsg = "100% записать?";
    boxes.answers = {TMsgAnswer::Cancel};
    EXPECT_EQ(fm.QuerySave(), TQueryAnswer::Cancel);
    EXPECT_EQ(boxes.questions.back(), "100% записать?");
}

}  // namespace
}  // namespace zt::test
