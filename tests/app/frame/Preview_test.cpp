// The preview command's steps, the browser's status text and the page's encoding.
#include "Preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovu {
namespace {

// The steps of a window whose answers the test sets; each step taken is noted.
struct TWindow {
    std::string Page;
    // A non-empty name replaces Page during the save step, as when an untitled page gets its name
    // there. Left empty, the save changes nothing.
    std::string PageAfterSave;
    // The answer of the toggle step. False means the editor is left alone on screen, and the
    // preview then ends without showing a page.
    bool BrowserShown = true;
    // What the preprocessor step returns. Without a value the preview shows the page's own file
    // instead of an output file.
    std::optional<std::string> Output;
    std::vector<std::string> Taken;

    // The steps capture this window by pointer, so it must stay alive and in place while they are
    // used. The tests keep the window in a local variable and pass the steps straight to Preview.
    [[nodiscard]] TPreviewSteps Steps() {
        TPreviewSteps steps;
        steps.SaveFile = [this] {
            Taken.push_back("save");
            if (!PageAfterSave.empty()) Page = PageAfterSave;
        };
        steps.TogglePane = [this] {
            Taken.push_back("toggle");
            return BrowserShown;
        };
        // Reads Page at the moment of the call, so a name set by the save step is seen. The
        // question itself is not noted in Taken, so the expected lists leave open how often it is
        // asked.
        steps.PageFileName = [this] { return Page; };
        steps.WriteTempCopy = [this] {
            Taken.push_back("copy");
            return std::string("/tmp/tovu-x/tovutemp.html");
        };
        steps.RunPreprocessor = [this](const std::string& path) {
            Taken.push_back("preprocess " + path);
            return Output;
        };
        steps.Navigate = [this](const std::string& file) { Taken.push_back("show " + file); };
        steps.Focus = [this] { Taken.push_back("focus"); };
        return steps;
    }
};

using TSteps = std::vector<std::string>;

TEST(Preview, ATitledPageIsSavedShownAndPreprocessedInThatOrder) {
    TWindow window;
    window.Page = "/s/a.htt";
    window.Output = "/s/a.htm";
    EXPECT_EQ(Preview(window.Steps()), "/s/a.htm");
    EXPECT_EQ(window.Taken, (TSteps{"save", "toggle", "preprocess /s/a.htt", "show /s/a.htm", "focus"}));

    TWindow plain;
    plain.Page = "/s/a.html";
    EXPECT_EQ(Preview(plain.Steps()), "/s/a.html") << "without a page of the rule the document itself";
    EXPECT_EQ(plain.Taken, (TSteps{"save", "toggle", "preprocess /s/a.html", "show /s/a.html", "focus"}));
}

// Page is left empty, which makes the window untitled. Output is set all the same, so a mistaken
// call of the preprocessor would show both in the result and in Taken.
TEST(Preview, AnUntitledPageShowsItsCopyAndNeverGoesToAPreprocessor) {
    TWindow window;
    window.Output = "/s/never.htm";
    EXPECT_EQ(Preview(window.Steps()), "/tmp/tovu-x/tovutemp.html");
    EXPECT_EQ(window.Taken, (TSteps{"save", "toggle", "copy", "show /tmp/tovu-x/tovutemp.html", "focus"}));
}

// Page is empty until the save step fills it. If the name were asked before the save, the preview
// would take the untitled branch and show the temporary copy.
TEST(Preview, APageNamedByItsSaveIsShownUnderItsNewName) {
    TWindow window;
    window.PageAfterSave = "/s/new.htt";
    window.Output = "/s/new.htm";
    EXPECT_EQ(Preview(window.Steps()), "/s/new.htm");
    EXPECT_EQ(window.Taken, (TSteps{"save", "toggle", "preprocess /s/new.htt", "show /s/new.htm", "focus"}));
}

// Page and Output are both usable here, so the toggle's answer alone ends the run. The result has
// no value, and neither navigation nor focus follows.
TEST(Preview, StopsAfterTheSaveWhenTheEditorIsShownAlone) {
    TWindow window;
    window.Page = "/s/a.htt";
    window.BrowserShown = false;
    window.Output = "/s/a.htm";
    EXPECT_EQ(Preview(window.Steps()), std::nullopt);
    EXPECT_EQ(window.Taken, (TSteps{"save", "toggle"}));
}

TEST(Preview, StatusTextHasOneBlankInFrontAndAtMost255Characters) {
    EXPECT_EQ(BrowserStatusText(""), " ");
    EXPECT_EQ(BrowserStatusText("file:///s/a.html"), " file:///s/a.html");
    // The blank counts towards the limit: 300 letters are cut to 254, which with the blank makes
    // 255.
    EXPECT_EQ(BrowserStatusText(std::string(300, 'x')), " " + std::string(254, 'x'));
    std::string cyrillic;
    // The Cyrillic letter takes two bytes in UTF-8, so 254 of them and the blank make 509 bytes. A
    // limit counted in bytes would keep only 127 letters.
    for (int i = 0; i < 300; ++i) cyrillic += "ж";
    std::string expected = " ";
    for (int i = 0; i < 254; ++i) expected += "ж";
    EXPECT_EQ(BrowserStatusText(cyrillic), expected) << "counted in characters, none cut in half";
}

TEST(Preview, PageEncodingFollowsTheBytesAndPlainAsciiTheDocument) {
    EXPECT_EQ(PageEncodingName(true), "UTF-8");
    EXPECT_EQ(PageEncodingName(false), "windows-1251");
    struct TCase {
        std::string Bytes;
        bool DocumentUtf8;
        bool Utf8;
    };
    // The first row is valid UTF-8 and wins over a document marked otherwise. In the second, CF
    // opens a two-byte sequence but F0 cannot continue it, so the bytes are not UTF-8 whatever the
    // document says. Plain ASCII and empty text fit both encodings, so there the document's flag
    // decides.
    const TCase cases[] = {
        {"\xD0\x9F\xD1\x80\xD0\xB8", false, true},
        {"\xCF\xF0\xE8\xE2\xE5\xF2", true, false},
        {"<p>plain</p>", true, true},
        {"<p>plain</p>", false, false},
        {"", false, false},
    };
    for (const TCase& c : cases) EXPECT_EQ(PageIsUtf8(c.Bytes, c.DocumentUtf8), c.Utf8) << c.Bytes;
}

TEST(Preview, CharsetMismatchIsToldOnlyWhenTheDeclarationContradictsTheDocument) {
    EXPECT_EQ(CharsetMismatchText("<meta charset=utf-8>", false),
              "Страница записана в Windows-1251, а её тег <meta> называет кодировку «utf-8»: браузер покажет русские "
              "буквы неверно");
    // The older http-equiv form is read too, and the message quotes the charset as the tag spells
    // it, cp1251 and not windows-1251.
    EXPECT_EQ(CharsetMismatchText("<meta http-equiv=Content-Type content='text/html; charset=cp1251'>", true),
              "Страница записана в UTF-8, а её тег <meta> называет кодировку «cp1251»: браузер покажет русские буквы "
              "неверно");
    // No message comes for a matching charset or a missing declaration, nor for koi8-r in a
    // document that is not UTF-8.
    const std::pair<const char*, bool> agree[] = {
        {"<meta charset=utf-8>", true},
        {"<meta charset=windows-1251>", false},
        {"<meta charset=koi8-r>", false},
        {"<p>no declaration</p>", true},
    };
    for (const auto& [page, utf8] : agree) EXPECT_EQ(CharsetMismatchText(page, utf8), "") << page << " " << utf8;
}

}  // namespace
}  // namespace tovu
