// Files a learner really has, in the running window: a name that is not UTF-8, a binary file, a
// UTF-16 file (whole or cut short), Save As onto a file another tab holds.
#include "DocumentsFixture.h"

#include "Utf16.h"
#include "ztDocumentMessages.h"

#include <QTabBar>

#include <filesystem>

namespace tovu::testing {
namespace {

using zt::TMsgAnswer;
using Kind = test::TDialogScript::TKind;

// "Привет.html" in Windows-1251, as an archive unpacked from Windows names it.
const std::string kCp1251Name = "\xCF\xF0\xE8\xE2\xE5\xF2.html";

TEST_F(DocumentsTest, AFileNameThatIsNotUtf8OpensFromTheCommandLineAndIsSavedBackUnderIt) {
    const std::string path = WriteFile(kCp1251Name, "<p>old</p>\r\n");
    Start({kCp1251Name});
    ASSERT_EQ(FileMan().FileName(), path);
    EXPECT_EQ(EditorText(), "<p>old</p>\r\n");

    Type(QStringLiteral("new"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(path), "new<p>old</p>\r\n");
    EXPECT_FALSE(FileMan().Modified());
    EXPECT_EQ(Script.Shown().size(), 0u);
    // No second file beside it under a decoded name.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(WorkingDir)) ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(DocumentsTest, ABinaryFileWarnsIsMarkedAndCtrlSAsksForAName) {
    std::string bytes = "GIF89a";
    bytes += '\0';
    bytes += std::string(2993, '\x7F');
    const std::string path = WriteFile("logo.gif", bytes);
    Script.Warning();
    Start({path});
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Message, zt::BinaryFileWarning(path));
    EXPECT_EQ(FindPart<QTabBar>(Form(), "Tabs")->tabToolTip(0).toStdString(), zt::BinaryTabHint());

    Type(QStringLiteral("x"));
    Script.Save(std::nullopt);
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Script.Shown().size(), 2u);
    EXPECT_EQ(Script.Shown()[1].Kind, Kind::Save);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_TRUE(FileMan().Modified());

    Script.Save(PathOf("logo.txt"));
    Press(Qt::Key_F2);
    EXPECT_EQ(ReadFile(PathOf("logo.txt")), "xGIF89a\r\n");
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(FindPart<QTabBar>(Form(), "Tabs")->tabToolTip(0), QString());
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"logo.txt"});
}

TEST_F(DocumentsTest, AUtf16FileIsShownLikeAnyPageAndSavedBackInUtf16) {
    // "<p>Мир</p>" as Windows Notepad saves "Unicode": with no line break at the end, and with CR
    // LF; and the same in the other byte order.
    const std::string page = std::string("\xFF\xFE<\0p\0>\0\x1C\x04\x38\x04\x40\x04<\0/\0p\0>\0", 22);
    const auto bigEndian = [](std::string bytes) {
        for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) std::swap(bytes[k], bytes[k + 1]);
        return bytes;
    };
    for (const std::string& file :
         {page, page + std::string("\r\0\n\0", 4), bigEndian(page), bigEndian(page + std::string("\r\0\n\0", 4))}) {
        const bool little = file[0] == '\xFF';
        SCOPED_TRACE(std::to_string(file.size()) + (little ? " little-endian" : " big-endian"));
        const std::string path = WriteFile("notepad.html", file);
        Start({path});
        // Held as a Unicode document: UTF-8 in the editor.
        EXPECT_EQ(EditorText(), "<p>Мир</p>\r\n");
        EXPECT_EQ(Form().windowTitle().toStdString(), "Web-страница: " + path + " (UTF-16)");
        // Saved without an edit: the same bytes.
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ReadFile(path), file);

        Type(QStringLiteral("я"));
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(
            ReadFile(path),
            file.substr(0, 2) + (little ? std::string("\x4F\x04", 2) : std::string("\x04\x4F", 2)) + file.substr(2));
        EXPECT_TRUE(Script.Shown().empty());
    }
}

TEST_F(DocumentsTest, AUtf16FileWithWhatMakesNoCharacterWarnsAndKeepsAllItsText) {
    // A surrogate without its pair, and a last byte of no whole unit (a file cut short).
    const std::string text = "\xFF\xFE" + utf8::WideToUtf16(u"<p>Мир \xD83D!</p>\r\n", utf8::Utf16Order::LittleEndian);
    const std::string path = WriteFile("cut.html", text + "<");
    Script.Warning();
    Start({path});
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Message, zt::NotCharactersWarning(path, 2));
    EXPECT_EQ(EditorText(), "<p>Мир \uFFFD!</p>\r\n\uFFFD\r\n");
    // Nothing else is lost: an edit is saved in UTF-16 with the rest as it was, U+FFFD in the
    // places that made no character.
    Type(QStringLiteral("я"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(path),
              "\xFF\xFE" + utf8::WideToUtf16(u"я<p>Мир \uFFFD!</p>\r\n\uFFFD", utf8::Utf16Order::LittleEndian));
    EXPECT_EQ(Script.Shown().size(), 1u);
}

TEST_F(DocumentsTest, SaveAsOntoAFileAnotherTabHoldsAsksAndLeavesOneTabOnIt) {
    const std::string a = WriteFile("a.html", "a\r\n");
    const std::string b = WriteFile("b.html", "b\r\n");
    Start({a});
    Script.Open(b);
    Press(Qt::Key_O, Qt::ControlModifier);
    Type(QStringLiteral("new "));
    Script.Save(a).Confirmation(TMsgAnswer::Yes);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Script.Shown().back().Message, zt::OpenInAnotherTabQuestion(a));
    EXPECT_EQ(ReadFile(a), "new b\r\n");
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"a.html"});
    EXPECT_EQ(FindPart<QTabBar>(Form(), "Tabs")->currentIndex(), 0);
    EXPECT_EQ(EditorText(), "new b\r\n");
    EXPECT_EQ(Form().windowTitle().toStdString(), "Web-страница: " + a);
}

}  // namespace
}  // namespace tovu::testing
