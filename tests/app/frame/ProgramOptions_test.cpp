// The command line read into an action and files, and the help that lists the options.
#include "ProgramOptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tovu {
namespace {

using TArgs = std::vector<std::string>;

// Options are matched whole and by case, so -help, --Help and --version=1 are all unknown. Empty
// arguments are dropped and do not become files.
TEST(ProgramOptions, CommandLinesReadIntoAnActionAndFiles) {
    struct TCase {
        TArgs Arguments;
        TProgramAction Action;
        TArgs Files;
        const char* Unknown;
    };
    constexpr auto Open = TProgramAction::OpenWindow;
    constexpr auto Help = TProgramAction::ShowHelp;
    constexpr auto Version = TProgramAction::ShowVersion;
    constexpr auto Check = TProgramAction::CheckFiles;
    const TCase cases[] = {
        {{}, Open, {}, ""},
        {{"page"}, Open, {"page"}, ""},
        {{"a.html", "b.css", "c"}, Open, {"a.html", "b.css", "c"}, ""},
        {{"", "b.html", ""}, Open, {"b.html"}, ""},
        {{"--help"}, Help, {}, ""},
        {{"-h"}, Help, {}, ""},
        {{"--version"}, Version, {}, ""},
        {{"-V"}, Version, {}, ""},
        // The first option with an action wins; files around it are kept.
        {{"a.html", "--version", "--help"}, Version, {"a.html"}, ""},
        {{"-h", "-V"}, Help, {}, ""},
        // The check works on the files named around it.
        {{"--check", "a.html", "b.css"}, Check, {"a.html", "b.css"}, ""},
        {{"a.html", "--check", "--", "-b.html"}, Check, {"a.html", "-b.html"}, ""},
        // After "--" everything is a file; a second "--" too.
        {{"--", "--help", "-reverse"}, Open, {"--help", "-reverse"}, ""},
        {{"a", "--", "--", "-x"}, Open, {"a", "--", "-x"}, ""},
        {{"--version", "--", "-x"}, Version, {"-x"}, ""},
        // "-" alone names a file; anything else with a "-" in front is an option.
        {{"-"}, Open, {"-"}, ""},
        {{"-x", "page", "--nothing"}, Open, {"page"}, "-x"},
        {{"-help"}, Open, {}, "-help"},
        {{"--Help"}, Open, {}, "--Help"},
        {{"--version=1"}, Open, {}, "--version=1"},
        {{"page", "--", "-x"}, Open, {"page", "-x"}, ""},
    };
    for (const TCase& c : cases) {
        // The brackets make empty arguments visible in a failure: an empty one, b.html and another
        // empty one are shown as [][b.html][].
        std::ostringstream shown;
        for (const std::string& a : c.Arguments) shown << '[' << a << ']';
        const TCommandLine line = ParseCommandLine(c.Arguments);
        EXPECT_EQ(line.Action, c.Action) << shown.str();
        EXPECT_EQ(line.Files, c.Files) << shown.str();
        // Of several unknown options the first is kept, -x and not --nothing. The action stays
        // OpenWindow in those rows, so a caller has to look at UnknownOption before it acts.
        EXPECT_EQ(line.UnknownOption, c.Unknown) << shown.str();
    }
}

// The count stops at the first "--" and leaves it out: of the four arguments in the third line,
// two are counted. The value of an option counts like any other argument, as Fusion does after
// -style.
TEST(ProgramOptions, OnlyWhatComesBeforeTheEndOfOptionsIsForQt) {
    EXPECT_EQ(OptionArgumentCount({}), 0u);
    EXPECT_EQ(OptionArgumentCount({"-reverse", "page"}), 2u);
    EXPECT_EQ(OptionArgumentCount({"-style", "Fusion", "--", "-reverse"}), 2u);
    EXPECT_EQ(OptionArgumentCount({"--", "--"}), 0u);
}

// Long and short names go into one list, because a short name must not repeat any other name
// either. Sorting puts equal names side by side, which is where adjacent_find looks for them.
TEST(ProgramOptions, EveryOptionHasOneLongNameAndAHelpLine) {
    std::vector<std::string_view> names;
    for (const TProgramOption& option : kProgramOptions) {
        EXPECT_TRUE(option.Long.starts_with("--")) << option.Long;
        EXPECT_TRUE(option.Short.empty() || (option.Short.size() == 2 && option.Short[0] == '-')) << option.Short;
        EXPECT_FALSE(option.Help.empty()) << option.Long;
        // A line break in the help would split the option's row in two and upset the rows that the
        // next tests count.
        EXPECT_EQ(option.Help.find('\n'), std::string_view::npos) << option.Long;
        names.push_back(option.Long);
        if (!option.Short.empty()) names.push_back(option.Short);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name is used twice";
}

// The lines of text from the one that starts with first to the next empty line.
std::vector<std::string> linesFrom(const std::string& text, std::string_view first) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(first)) {
            inside = true;
            // The heading itself is not part of the result.
            continue;
        }
        if (!inside) continue;
        // An empty line ends the list only after the heading was met; the ones before it are
        // skipped by the check above.
        if (line.empty()) break;
        lines.push_back(line);
    }
    return lines;
}

TEST(ProgramOptions, TheHelpListsEachOptionInOneColumnAndTheSettingsFile) {
    const std::string help = HelpText("/home/ученик/.config/Varen/Tovu.ini");
    EXPECT_TRUE(help.starts_with("Использование: tovu [ПАРАМЕТР]... [ФАЙЛ]...\n")) << help;
    EXPECT_NE(help.find("\nФайл настроек: /home/ученик/.config/Varen/Tovu.ini\n"), std::string::npos) << help;
    const std::vector<std::string> rows = linesFrom(help, "Параметры:");
    // One row more than there are options: the last describes "--", which is not in the table. The
    // count is asserted since the rows are then read by index.
    ASSERT_EQ(rows.size(), std::size(kProgramOptions) + 1) << help;
    EXPECT_EQ(rows[0], "  -h, --help           показать эту справку и выйти");
    EXPECT_EQ(rows[1], "  -V, --version        показать версию программы и выйти");
    // Without a short form, four blanks take the place of "-h, ", so the long names stay in one
    // column. This is the widest row: 21 characters and two blanks, so the descriptions start
    // after 23 characters in every row.
    EXPECT_EQ(rows[2], "      --check ФАЙЛ...  проверить страницы и вывести подсказки, не открывая окна");
    EXPECT_EQ(rows[3], "  --                   дальше только имена файлов, даже начинающиеся с «-»");
}

// A table passed to HelpText replaces the program's own, so this test of the layout holds when the
// real options change.
TEST(ProgramOptions, AnOptionWithOperandsAndNoShortFormLinesUpWithTheRest) {
    constexpr TProgramOption options[] = {
        {"--help", "-h", "", TProgramAction::ShowHelp, "справка"},
        {"--check", "", "ФАЙЛ...", TProgramAction::ShowHelp, "проверить файлы"},
    };
    const std::vector<std::string> rows = linesFrom(HelpText("/s.ini", options), "Параметры:");
    ASSERT_EQ(rows.size(), 3u);
    // Lined up by characters: "ФАЙЛ" is four letters, eight bytes.
    EXPECT_EQ(rows[0], "  -h, --help           справка");
    // The operand is 7 characters but 11 bytes; padding counted in bytes would move the other rows
    // four places to the right.
    EXPECT_EQ(rows[1], "      --check ФАЙЛ...  проверить файлы");
    EXPECT_EQ(rows[2], "  --                   дальше только имена файлов, даже начинающиеся с «-»");
}

// name as troff writes it: every "-" escaped.
std::string troff(std::string_view name) {
    std::string out;
    // --help becomes \-\-help.
    for (const char c : name) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

// The pages are searched as troff source, so an entry must be written in exactly this form, right
// after a .TP line. A new option in the table fails here until both pages describe it.
TEST(ProgramOptions, BothManualPagesDescribeEveryOption) {
    for (const char* page : {"tovu.1", "tovu.ru.1"}) {
        std::string file = TOVU_MAN_DIR;
        file.append("/").append(page);
        std::ifstream in(file);
        // A page that cannot be opened ends the test at once, before its empty text is reported as
        // lacking every option.
        ASSERT_TRUE(in) << page;
        std::ostringstream text;
        text << in.rdbuf();
        for (const TProgramOption& option : kProgramOptions) {
            // With a short form the entry has both names on a .BR line with a quoted comma between
            // them; without one it is a .B line with the long name alone.
            std::string names = ".BR " + troff(option.Short) + " \", \" " + troff(option.Long);
            if (option.Short.empty()) names = ".B " + troff(option.Long);
            EXPECT_NE(text.str().find(".TP\n" + names), std::string::npos) << page << " lacks " << option.Long;
        }
    }
}

// The option is repeated just as it was typed, and the text brings its own line break at the end.
TEST(ProgramOptions, AnUnknownOptionIsNamedWithTheWayToTheHelp) {
    EXPECT_EQ(UnknownOptionText("-x"), "tovu: неизвестный параметр «-x»\nСправка: tovu --help\n");
}

}  // namespace
}  // namespace tovu
