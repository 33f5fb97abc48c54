// The teachers' check on the pages of check-pages/: its lines, its reasons and its status.
#include "PageCheckCommand.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tovu {
namespace {

// The path is expected without a slash at its end, as the tests add one before each name.
const std::string kPages = TOVU_CHECK_PAGES;

struct TRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Output and errors go into separate strings, so a test can tell which of the two a line was
// written to.
TRun Check(const std::vector<std::string>& files) {
    std::ostringstream out;
    std::ostringstream err;
    TRun run;
    run.Status = CheckFiles(files, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

// One page and one style sheet, so both kinds of file are shown to pass in silence.
TEST(PageCheckCommand, CleanFilesPrintNothingAndGiveZero) {
    const TRun run = Check({kPages + "/clean.html", kPages + "/style.css"});
    EXPECT_EQ(run.Status, kNoHints);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
}

// One clean file does not hide the hints of another: the status covers the whole run. Each line is
// the path as it was given, the line, the column and the text, and the hints of a file come in the
// order of their places.
TEST(PageCheckCommand, HintsArePrintedOneALineWithFileLineAndColumn) {
    const std::string hints = kPages + "/hints.html";
    const TRun run = Check({kPages + "/clean.html", hints});
    EXPECT_EQ(run.Status, kSomeHints);
    EXPECT_EQ(run.Out, hints + ":7:7: Атрибут bgcolor устарел: задайте цвет в CSS (background-color)\n" + hints +
                           ":8:12: Тег <b> открыт в строке 8, но не закрыт до </p>\n" + hints +
                           ":9:1: У рисунка нет атрибута alt: его прочтёт тот, кто не видит рисунка\n" + hints +
                           ":10:11: В CSS нет свойства colr: может быть, color?\n");
    EXPECT_EQ(run.Err, "");
}

TEST(PageCheckCommand, AStyleSheetWithWindowsLineBreaksAndAWindows1251Page) {
    const std::string css = kPages + "/crlf.css";
    const std::string old = kPages + "/windows-1251.html";
    const TRun run = Check({css, old});
    EXPECT_EQ(run.Status, kSomeHints);
    // The Windows-1251 page's letters are one column each, and its hints are written in UTF-8.
    EXPECT_EQ(run.Out, css + ":2:10: Цвета redd в CSS нет: проверьте название или задайте код, например #ff0000\n" +
                           css + ":3:10: У значения 100 нет единицы измерения: например, 100px\n" + old +
                           ":3:1: Нет <meta charset>: браузер может показать буквы неверно\n" + old +
                           ":5:12: Тег <b> открыт в строке 5, но не закрыт до </p>\n");
}

// A missing file and a folder given as a file have different reasons, both written to the errors.
// The run goes on to hints.html, but its hints do not change the status: an unreadable file
// outweighs them.
TEST(PageCheckCommand, AFileThatCannotBeReadIsNamedWithItsReasonAndTheOthersAreChecked) {
    const std::string missing = kPages + "/nonesuch.html";
    const TRun run = Check({missing, kPages, kPages + "/hints.html"});
    EXPECT_EQ(run.Status, kUnreadable);
    EXPECT_EQ(run.Err, "tovu: не удалось прочитать файл «" + missing + "»: файл не найден\n" +
                           "tovu: не удалось прочитать файл «" + kPages + "»: это папка, а не файл\n");
    // One hint is enough to show that the third file was checked.
    EXPECT_NE(run.Out.find("hints.html:8:12: "), std::string::npos) << run.Out;
}

// An empty list must not pass for a clean run, so it has the status of an unreadable file and a
// line that leads to the help.
TEST(PageCheckCommand, NoFileIsAnError) {
    const TRun run = Check({});
    EXPECT_EQ(run.Status, kUnreadable);
    EXPECT_EQ(run.Err, "tovu: не указаны файлы для проверки\nСправка: tovu --help\n");
}

}  // namespace
}  // namespace tovu
