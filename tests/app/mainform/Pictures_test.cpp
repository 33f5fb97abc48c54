// The colour, picture and link commands in the running window, their dialogs answered by the test.
#include "DocumentsFixture.h"

#include "utf8.h"
#include "ztSyntaxMemo.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>

namespace tovu::testing {
namespace {

using Kind = test::TDialogScript::TKind;

// Runs the picture, link and colour commands and checks the text they insert, the caret and what
// the dialogs were offered. A test writes its files, opens a page from one of them, prepares the
// line with SetText and Select, queues the dialog's answer and only then triggers the item, since
// the dialog opens during the click. Addresses are relative to the page's folder, so where the
// page and the target are written decides the expected text. File answers go through Script,
// colours through Dialogs.ColorAnswers.
class PicturesTest : public DocumentsTest {
protected:
    // A file of the test's folder, its folders made as needed.
    std::string Write(const std::string& name, const std::string& bytes = {}) {
        // Makes the missing folders of a nested name such as img/a.jpg; folders already there are
        // left as they are.
        QDir().mkpath(QFileInfo(QString::fromStdString(PathOf(name))).absolutePath());
        return WriteFile(name, bytes);
    }
    std::string WriteImage(const std::string& name, int width, int height, const char* format) {
        // Creates the folder and an empty file, which saving the image then overwrites.
        const std::string path = Write(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(QString::fromStdString(path), format)) << name;
        return path;
    }
    // Starts the window with the page opened from its file.
    void StartWithPage(const std::string& name) {
        Start({Write(name, "<p>Hello</p>\r\n")});
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_EQ(Form().PageFileName(), PathOf(name));
    }
    void SetText(const std::string& text) {
        Form().Editor().SetText(text);
        // Puts the caret at a known place, so an insertion does not depend on where the text
        // before left it.
        Form().Editor().MoveCaret(0, 0);
    }
    // Selects the first occurrence of word on the first line.
    void Select(const std::string& word) {
        const auto col = static_cast<int>(Form().Editor().Lines()[0].find(word));
        // A word that is not found gives npos, which becomes -1 as an int and is stopped here.
        ASSERT_GE(col, 0);
        Form().Editor().MoveCaret(col, 0);
        // Columns count bytes: Hello in "say Hello now" is found at 4 and selected from 4 to 9.
        Form().Editor().SetSelection({col, 0}, {col + static_cast<int>(word.size()), 0});
        ASSERT_EQ(Form().Editor().GetSelText(), word);
    }
    [[nodiscard]] std::string Line(int i) { return Form().Editor().Lines()[i]; }
    [[nodiscard]] int CaretCol() { return Form().Editor().CaretCol(); }
    [[nodiscard]] const zt::TztFileDialog& LastDialog() const { return Script.Shown().back().Dialog; }
    void Click(const char* name) { Form().Item(name)->trigger(); }
};

// The caret column right after the given text, counted in bytes, so it is meant for plain ASCII.
// For the opening tag of a link to "#" it is 12.
constexpr int Col(const char* prefix) { return static_cast<int>(std::char_traits<char>::length(prefix)); }

TEST_F(PicturesTest, APictureBesideThePageIsInsertedWithItsSize) {
    StartWithPage("index.html");
    const std::string picture = WriteImage("pic.png", 120, 80, "PNG");
    SetText("");
    Script.Open(picture);
    Click("ImgBtn");

    const std::string tag = "<img src=\"pic.png\" width=\"120\" height=\"80\" alt=\"\" />";
    // The picture lies in the page's own folder, so its address is the bare name.
    EXPECT_EQ(Line(0), tag);
    EXPECT_EQ(CaretCol(), Col(tag.c_str()));
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));

    ASSERT_EQ(Script.Shown().size(), 1u);
    const zt::TztFileDialog& dialog = LastDialog();
    EXPECT_EQ(Script.Shown().back().Kind, Kind::Open);
    EXPECT_EQ(dialog.Title, "Выбор рисунка");
    EXPECT_EQ(dialog.Filter,
              "Рисунки Web (*.gif;*.jpg;*.jpeg;*.png;*.svg;*.webp;*.avif)|*.gif;*.jpg;*.jpeg;*.png;*.svg;*.webp;*.avif|"
              "Все файлы (*.*)|*.*");
    EXPECT_EQ(dialog.DefaultExt, "gif");
    EXPECT_EQ(dialog.Options, zt::ofPathMustExist | zt::ofFileMustExist | zt::ofPicturePreview);
    EXPECT_EQ(dialog.InitialDir, WorkingDir) << "the dialog starts in the page's folder";
}

TEST_F(PicturesTest, ThePictureTagComesBeforeTheSelection) {
    StartWithPage("index.html");
    const std::string picture = WriteImage("img/a.jpg", 33, 44, "JPEG");
    SetText("say Hello now");
    Select("Hello");
    Script.Open(picture);
    Click("ImgBtn");
    const std::string tag = "say <img src=\"img/a.jpg\" width=\"33\" height=\"44\" alt=\"\" />Hello";
    EXPECT_EQ(Line(0), tag + " now");
    // The selection stays and the tag goes before it. The caret ends at 62: 4 for "say ", 53 for
    // the tag and 5 for Hello.
    EXPECT_EQ(CaretCol(), Col(tag.c_str())) << "with a size the caret ends after the selection";
}

// The pictures the filter lists besides GIF, JPG and PNG: a drawing measured by Qt's SVG reader,
// WebP, JPEG under its long name; AVIF with its size where an image plug-in reads it.
TEST_F(PicturesTest, TheNewerWebPicturesAreInsertedWithTheirSize) {
    StartWithPage("index.html");
    struct Case {
        std::string Name;
        std::string Size;
    };
    // The size has to come from the drawing's own width and height, as an SVG has no pixels to
    // count.
    const std::string drawing = Write("img/d.svg",
                                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                                      "<rect width=\"40\" height=\"30\" fill=\"red\"/></svg>");
    const std::string photo = WriteImage("img/p.webp", 64, 48, "WEBP");
    const std::string longName = WriteImage("img/l.jpeg", 5, 3, "JPEG");
    // The start of an AVIF file: its type box, and no picture a reader could take.
    const std::string avif = Write("img/a.avif", std::string("\0\0\0\x1C"
                                                             "ftypavif\0\0\0\0avifmif1miaf",
                                                             28));
    const Case cases[] = {
        {drawing, " width=\"40\" height=\"30\""},
        {photo, " width=\"64\" height=\"48\""},
        {longName, " width=\"5\" height=\"3\""},
        {avif, ""},
    };
    for (const Case& c : cases) {
        SetText("");
        Script.Open(c.Name);
        Click("ImgBtn");
        const std::string name = c.Name.substr(c.Name.rfind('/') + 1);
        // Without a size both attributes are left out, not written as zero.
        EXPECT_EQ(Line(0), "<img src=\"img/" + name + "\"" + c.Size + " alt=\"\" />") << name;
    }
}

TEST_F(PicturesTest, APictureThatCannotBeMeasuredIsInsertedWithoutSizeAndTheCaretAfterTheTag) {
    StartWithPage("site/index.html");
    struct Case {
        std::string Name;
        std::string Bytes;
    };
    const std::vector<Case> cases = {
        {"bad.png", "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDx" + std::string(8, '\x01')},
        {"short.png", "\x89PNG"},
        {"notes.txt", "not a picture at all"},
        {"broken.gif", "GIF8"},
    };
    for (const Case& c : cases) {
        const std::string picture = Write("site/img/" + c.Name, c.Bytes);
        SetText("say Hello");
        Select("Hello");
        Script.Open(picture);
        Click("IMG1");
        const std::string tag = "say <img src=\"img/" + c.Name + "\" alt=\"\" />";
        EXPECT_EQ(Line(0), tag + "Hello") << c.Name;
        // Without a size the caret stops before the selection. For short.png that is column 38, 4
        // for "say " and 34 for the tag, with Hello still to its right.
        EXPECT_EQ(CaretCol(), Col(tag.c_str())) << c.Name;
    }
    // Checked after the loop, so it covers all the cases above.
    EXPECT_TRUE(Dialogs.Errors.empty()) << "nothing is shown for a picture without size";
}

TEST_F(PicturesTest, APageNeverSavedGetsThePicturesNameAlone) {
    Start();
    ASSERT_TRUE(Form().PageFileName().empty());
    const std::string picture = WriteImage("deep/folder/cat.bmp", 7, 9, "BMP");
    Script.Open(picture);
    Click("ImgBtn");
    // Without a file name the page has no folder an address could start from, so the picture's
    // folders are dropped. The size is still read, although the dialog's filter does not list BMP.
    EXPECT_EQ(Line(0), "<img src=\"cat.bmp\" width=\"7\" height=\"9\" alt=\"\" />");
}

TEST_F(PicturesTest, TheShortcutOfThePictureItemRunsTheCommandAndTheWorkingFolderStays) {
    StartWithPage("sub/page.html");
    const std::string picture = WriteImage("img/a.png", 5, 6, "PNG");
    const QString before = QDir::currentPath();
    // Press sends the key to the focused control, so the editor needs the focus first.
    FocusEditor();
    SetText("");
    Script.Open(picture);
    Press(Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier);
    // The page is in sub and the picture in img beside it, so the address goes up one folder and
    // down again.
    EXPECT_EQ(Line(0), "<img src=\"../img/a.png\" width=\"5\" height=\"6\" alt=\"\" />");
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(PicturesTest, CancellingAnyDialogInsertsNothingAndKeepsTheSelection) {
    StartWithPage("index.html");
    Dialogs.ColorAnswers = {std::nullopt};
    for (const char* item : {"ImgBtn", "AnchorBtn", "FindFileBtn", "ColorBtn"}) {
        SetText("say Hello");
        Select("Hello");
        // The colour button opens no file dialog and takes the empty answer set above; one queued
        // here would be left over for the next file dialog.
        if (std::string(item) != "ColorBtn") Script.Open(std::nullopt);
        Click(item);
        EXPECT_EQ(Line(0), "say Hello") << item;
        EXPECT_EQ(Form().Editor().GetSelText(), "Hello") << item;
    }
    SetText("");
    Script.Open(std::nullopt);
    // Run by name with no sender, because this command has no item to click in this test.
    EXPECT_TRUE(Form().RunHandler("InsertPicturePath", nullptr));
    EXPECT_EQ(Line(0), "");
    // A cancelled command must not leave an undo step that changes nothing.
    EXPECT_FALSE(Form().Editor().CanUndo()) << "nothing was recorded";
}

TEST_F(PicturesTest, TheLinkDialogAsksForAPageOrForAFileAndStartsWithoutAName) {
    StartWithPage("index.html");
    const std::string other = Write("other.html");
    // Two answers in a row: the first click takes one, the second the other.
    Script.Open(other).Open(other);
    Click("AnchorBtn");
    Click("FindFileBtn");
    ASSERT_EQ(Script.Shown().size(), 2u);
    EXPECT_EQ(Script.Shown()[0].Dialog.Title, "Выбрать связанную Web-страницу");
    EXPECT_EQ(Script.Shown()[1].Dialog.Title, "Выбрать связанный файл");
    for (const auto& shown : Script.Shown()) {
        EXPECT_EQ(shown.Dialog.Filter,
                  "Web-страницы (*.htm,*.html)|*.htm;*.html|"
                  "Рисунки Web (*.gif,*.jpg,*.jpeg,*.png,*.svg,*.webp,*.avif)|"
                  "*.gif;*.jpg;*.jpeg;*.png;*.svg;*.webp;*.avif|Все файлы (*.*)|*.*");
        EXPECT_EQ(shown.Dialog.DefaultExt, "html");
        EXPECT_EQ(shown.Dialog.Options, zt::ofPathMustExist | zt::ofFileMustExist | zt::ofPicturePreview);
        // Checked for the second dialog too, which opens after a file has been chosen in the
        // first.
        EXPECT_EQ(shown.Dialog.FileName, "") << "the file chosen last is not proposed";
        EXPECT_EQ(shown.Dialog.InitialDir, WorkingDir);
    }
}

TEST_F(PicturesTest, ALinkAroundTheSelectionEndsWithTheCaretAfterIt) {
    StartWithPage("index.html");
    const std::string target = Write("docs/a.html");
    SetText("say Hello now");
    Select("Hello");
    Script.Open(target);
    Click("AnchorBtn");
    const std::string link = "say <a href=\"docs/a.html\">Hello</a>";
    EXPECT_EQ(Line(0), link + " now");
    // The caret lands behind the closing tag, at 35: 4 for "say " and 31 for the link with its
    // text.
    EXPECT_EQ(CaretCol(), Col(link.c_str()));
    // Unlike the picture commands tested here, this one moves the program's current folder.
    EXPECT_EQ(QDir::currentPath(), QString::fromStdString(PathOf("docs"))) << "the linked file's folder";
}

TEST_F(PicturesTest, ALinkToThePageItselfIsAFragmentMarkWithTheCaretForTheLinkText) {
    StartWithPage("index.html");
    SetText("");
    Script.Open(PathOf("index.html"));
    Click("A_MI");
    EXPECT_EQ(Line(0), "<a href=\"#\"></a>");
    // With no selection there is no link text yet, so the caret waits between the tags, at column
    // 12.
    EXPECT_EQ(CaretCol(), Col("<a href=\"#\">"));
}

TEST_F(PicturesTest, TheFileAddressButtonInsertsOnlyTheAddressInPlaceOfTheSelection) {
    StartWithPage("sub/page.html");
    // An empty file will do, since only its address is used and no size is asked for.
    const std::string target = Write("img/a.gif");
    SetText("url(Hello)");
    Select("Hello");
    Script.Open(target);
    Click("FindFileBtn");
    EXPECT_EQ(Line(0), "url(../img/a.gif)");
    // Only Hello is replaced and the brackets stay; the caret is at 16, just before the closing
    // one.
    EXPECT_EQ(CaretCol(), Col("url(../img/a.gif"));
}

TEST_F(PicturesTest, TheBackgroundFollowUpInsertsOnlyThePicturesAddress) {
    StartWithPage("index.html");
    const std::string picture = WriteImage("img/bg.png", 10, 10, "PNG");
    const QString before = QDir::currentPath();
    SetText(" background=\"\"");
    // Puts the caret at 13, between the empty quotes, where the attribute command would have left
    // it.
    Form().Editor().MoveCaret(Col(" background=\""), 0);
    Script.Open(picture);
    EXPECT_TRUE(Form().RunHandler("InsertPicturePath", nullptr));
    EXPECT_EQ(Line(0), " background=\"img/bg.png\"");
    // The address adds 10 columns to the 13 before it, so the caret is at 23, still inside the
    // quotes.
    EXPECT_EQ(CaretCol(), Col(" background=\"img/bg.png"));
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(PicturesTest, TheColourDialogOpensWithTheColourChosenLastAndInsertsANameOrACode) {
    Start();
    // One answer for each of the five clicks; the third cancels, the others choose.
    Dialogs.ColorAnswers = {QColor(255, 0, 0), QColor(255, 0, 1), std::nullopt, QColor(0, 255, 255),
                            QColor(139, 0, 139)};
    SetText("");
    for (int i = 0; i < 5; ++i) Click("ColorBtn");
    // Red, aqua and dark magenta have names; one step of blue away from red there is none, so the
    // code is written. The cancelled click adds nothing, and each insertion continues where the
    // last one ended.
    EXPECT_EQ(Line(0), "red#FF0001aquadarkmagenta");
    EXPECT_EQ(CaretCol(), Col("red#FF0001aquadarkmagenta"));
    ASSERT_EQ(Dialogs.ColorsOffered.size(), 5u);
    EXPECT_EQ(Dialogs.ColorsOffered[0], QColor(Qt::black));
    EXPECT_EQ(Dialogs.ColorsOffered[1], QColor(255, 0, 0));
    EXPECT_EQ(Dialogs.ColorsOffered[2], QColor(255, 0, 1));
    EXPECT_EQ(Dialogs.ColorsOffered[3], QColor(255, 0, 1)) << "a cancelled dialog keeps the last colour";
    // The fifth dialog starts from the aqua accepted in the fourth.
    EXPECT_EQ(Dialogs.ColorsOffered[4], QColor(0, 255, 255));
}

TEST_F(PicturesTest, TheColourFollowUpReplacesTheSelection) {
    Start();
    Dialogs.ColorAnswers = {QColor(0xAB, 0xCD, 0xEF)};
    SetText("color=\"old\"");
    Select("old");
    EXPECT_TRUE(Form().RunHandler("ColorBtnClick", nullptr));
    // The quotes are outside the selection and so remain; the code is written in capitals.
    EXPECT_EQ(Line(0), "color=\"#ABCDEF\"");
}

TEST_F(PicturesTest, TheAttributeItemsFillTheirEmptyValueFromTheColourOrPictureDialog) {
    StartWithPage("index.html");
    const std::string picture = WriteImage("img/bg.gif.png", 4, 4, "PNG");
    struct Case {
        const char* Item;
        const char* Tag;
        const char* Filled;
    };
    // Every item whose attribute names a colour, and the background pictures.
    const Case cases[] = {
        {"TEXT1", "<body", " text=\"navy"},
        {"BGCOLOR1", "<body", " bgcolor=\"navy"},
        {"LINK1", "<body", " link=\"navy"},
        {"ALINK1", "<body", " alink=\"navy"},
        {"VLINK1", "<body", " vlink=\"navy"},
        {"COLOR2", "<font", " color=\"navy"},
        {"BGCOLOR2", "<table", " bgcolor=\"navy"},
        {"BGCOLOR3", "<td", " bgcolor=\"navy"},
        {"BACKGROUND1", "<body", " background=\"img/bg.gif.png"},
        {"BACKGROUND2", "<table", " background=\"img/bg.gif.png"},
        {"BACKGROUND3", "<td", " background=\"img/bg.gif.png"},
    };
    for (const Case& c : cases) {
        // The expected text tells which dialog the item opens, and so which queue needs the
        // answer.
        const bool colour = std::string(c.Filled).find("navy") != std::string::npos;
        // Each item is run twice, once with a choice and once cancelled, on fresh text each time.
        for (const bool cancelled : {false, true}) {
            SetText(std::string(c.Tag) + ">");
            // The caret stands before the closing bracket, where a new attribute belongs: column 5
            // for "<body>".
            Form().Editor().MoveCaret(Col(c.Tag), 0);
            if (colour)
                Dialogs.ColorAnswers.push_back(cancelled ? std::nullopt : std::optional<QColor>(QColor(0, 0, 128)));
            else
                Script.Open(cancelled ? std::nullopt : std::optional<std::string>(picture));
            Click(c.Item);
            // Cancelled: the empty quotes stay with the caret between them.
            const std::string filled = cancelled ? std::string(c.Filled).substr(0, std::string(c.Filled).find('"') + 1)
                                                 : std::string(c.Filled);
            // For TEXT1 a choice gives <body text="navy"> and cancelling gives <body text="">.
            EXPECT_EQ(Line(0), c.Tag + filled + "\">") << c.Item << (cancelled ? " cancelled" : "");
            // The caret stays before the closing quote: for TEXT1 at 5 + 11 = 16 with the colour,
            // at 5 + 7 = 12 without it.
            EXPECT_EQ(CaretCol(), Col(c.Tag) + static_cast<int>(filled.size())) << c.Item;
            // The attribute and its value are one step: one Undo takes both.
            Form().UndoBtnClick();
            EXPECT_EQ(Line(0), std::string(c.Tag) + ">") << c.Item << (cancelled ? " cancelled" : "");
        }
    }
    // Eight colour items, each run twice; the three background items make the 6 picture dialogs
    // below in the same way.
    EXPECT_EQ(Dialogs.ColorsOffered.size(), 16u) << "the colour dialog for each colour item, and only for those";
    EXPECT_EQ(Script.Shown().size(), 6u) << "the picture dialog for each background";
}

TEST_F(PicturesTest, TheDialogsFollowTheFolderOfThePageOpenedLast) {
    StartWithPage("one/index.html");
    const std::string first = WriteImage("one/img/a.png", 2, 2, "PNG");
    // The first dialog gets a picture and the second is cancelled, which is enough to see what the
    // second one proposed.
    Script.Open(first).Open(std::nullopt);
    Click("ImgBtn");
    Click("ImgBtn");
    ASSERT_EQ(Script.Shown().size(), 2u);
    EXPECT_EQ(Script.Shown()[0].Dialog.InitialDir, PathOf("one"));
    EXPECT_EQ(Script.Shown()[1].Dialog.FileName, first) << "the picture dialog opens beside the last picture";

    ASSERT_TRUE(Documents().OpenFile(Write("two/page.html", "x")));
    Script.Open(std::nullopt).Open(std::nullopt);
    Click("ImgBtn");
    Click("AnchorBtn");
    EXPECT_EQ(Script.Shown()[2].Dialog.InitialDir, PathOf("two"));
    EXPECT_EQ(Script.Shown()[2].Dialog.FileName, "") << "a page elsewhere: the picture is looked for there";
    // The link dialog has not been opened before in this test, yet it starts in the same folder as
    // the picture dialog.
    EXPECT_EQ(Script.Shown()[3].Dialog.InitialDir, PathOf("two"));

    // Saved in a third folder, the page is looked for from there too.
    Script.Save(Write("three/saved.html"));
    Form().Item("SaveAsMI")->trigger();
    ASSERT_EQ(Form().PageFileName(), PathOf("three/saved.html"));
    Script.Open(std::nullopt).Open(std::nullopt);
    Click("ImgBtn");
    Click("FindFileBtn");
    // Two pictures, then a picture and a link, then the save dialog at index 4, then two more: the
    // dialogs after saving are 5 and 6.
    ASSERT_EQ(Script.Shown().size(), 7u);
    EXPECT_EQ(Script.Shown()[5].Dialog.InitialDir, PathOf("three"));
    EXPECT_EQ(Script.Shown()[6].Dialog.InitialDir, PathOf("three"));
}

TEST_F(PicturesTest, TheAddressIsTakenFromTheCurrentTabsPage) {
    StartWithPage("site/index.html");
    ASSERT_TRUE(Documents().OpenFile(Write("site/sub/page.html", "x")));
    const std::string picture = WriteImage("site/img/a.png", 3, 3, "PNG");
    SetText("");
    Script.Open(picture);
    Click("ImgBtn");
    // The file opened last is the current page, and from site/sub the picture is one folder up.
    EXPECT_EQ(Line(0), "<img src=\"../img/a.png\" width=\"3\" height=\"3\" alt=\"\" />");

    ClickTab(0);
    ASSERT_EQ(Form().PageFileName(), PathOf("site/index.html"));
    SetText("");
    Script.Open(picture);
    Click("ImgBtn");
    // The same picture, now addressed from site, so the way up is gone: the address follows the
    // tab, not the page opened last.
    EXPECT_EQ(Line(0), "<img src=\"img/a.png\" width=\"3\" height=\"3\" alt=\"\" />");
}

TEST_F(PicturesTest, ANameIsInsertedAsItReadsInTheDocumentsCodePage) {
    StartWithPage("index.html");
    // Cyrillic is in the code page; "é" is not, and a page gets its character reference.
    const std::string picture = Write("рисунки/кот é#1.gif", "GIF8");
    SetText("");
    Script.Open(picture);
    Click("FindFileBtn");
    // The "#" becomes %23, as it would otherwise start a fragment in the address, and "é", U+00E9,
    // becomes its decimal number 233. The expected text is converted because the editor's lines
    // hold code page bytes, not UTF-8.
    EXPECT_EQ(Line(0), utf8::Utf8ToCodePage("рисунки/кот &#233;%231.gif"));

    ASSERT_TRUE(Documents().OpenFile(Write("style.css", "")));
    SetText("");
    Script.Open(picture);
    Click("FindFileBtn");
    // The same name in a style sheet: CSS does not read character references, so the escape is a
    // backslash with six hex digits. Six is the longest CSS allows, so no blank is needed to end
    // it.
    EXPECT_EQ(Line(0), utf8::Utf8ToCodePage("рисунки/кот \\0000E9%231.gif")) << "a style sheet's CSS escape";
}

}  // namespace
}  // namespace tovu::testing
