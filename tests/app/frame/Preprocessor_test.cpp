// The preprocessor rules: which rule a document takes, the run, the page it leaves, the status.
#include "Preprocessor.h"

#include <gtest/gtest.h>

#include <set>

namespace tovu {
namespace {

// Each entry is a mask, a command and a description separated by bars. The order matters: the
// first two masks are equal once lowered, so the second can never be chosen.
const std::vector<std::string> kRules = {
    "*.HTT|htt|Шаблоны для препроцессора HTT",
    "*.htt|second|never reached: the first rule of a mask wins",
    "*.ШАБ|шаблонщик -v|Кириллица",
    "*.md|pandoc -s|Markdown",
    "md|no star|a mask without its star matches nothing",
};

// Letter case is ignored on both sides, for Cyrillic as well, so "*.HTT" takes "a.htt" and "*.ШАБ"
// takes "страница.шаб". Only the last extension of the file name counts: "a.b.Htt" matches, while
// the dot in the folder "/site.htt/page" doesn't. The command comes back with its arguments.
TEST(Preprocessor, RuleIsTheFirstWhoseMaskIsTheExtensionInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/site/a.htt", "htt"},
        {"/site/A.HTT", "htt"},
        {"/site/a.b.Htt", "htt"},
        {"/сайт/страница.шаб", "шаблонщик -v"},
        {"/site/readme.md", "pandoc -s"},
        {"/site/a.html", nullptr},
        {"/site/md", nullptr},
        {"/site.htt/page", nullptr},
        {"", nullptr},
    };
    for (const auto& [path, command] : cases) {
        const std::optional<settings::TRule> rule = PreprocessorRuleFor(kRules, path);
        // A null command in the table means no rule. Both sides become optional strings, so a
        // missing rule compares as nullopt and no string is built from a null pointer.
        EXPECT_EQ(rule ? std::optional<std::string>(rule->Command) : std::nullopt,
                  command ? std::optional<std::string>(command) : std::nullopt)
            << path;
    }
}

// The document's last extension is replaced, not added to, which is why "/s/a.htt.htm" isn't
// found. The ".htm" page wins when both exist, and the case must match: "/s/a.HTM" doesn't count.
TEST(Preprocessor, OutputIsTheHtmThenTheHtmlBesideTheDocument) {
    struct TCase {
        std::set<std::string> Files;
        std::optional<std::string> Output;
    };
    const TCase cases[] = {
        {{"/s/a.htm", "/s/a.html"}, "/s/a.htm"},
        {{"/s/a.html"}, "/s/a.html"},
        {{"/s/a.HTM", "/s/b.htm", "/s/a.htt.htm"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const TCase& c : cases) {
        const auto exists = [&c](const std::string& path) { return c.Files.count(path) > 0; };
        EXPECT_EQ(PreprocessorOutput("/s/a.htt", exists), c.Output);
    }
    // Only the final ".htt" is cut off, so the earlier dot in "a.b" survives.
    EXPECT_EQ(PreprocessorOutput("/s/a.b.htt", [](const std::string& path) { return path == "/s/a.b.htm"; }),
              "/s/a.b.htm");
}

// The runner and the file check are passed in as functions, so the test starts no process and
// reads no disk.
TEST(Preprocessor, RunsTheRuleInTheDocumentsFolderAndLooksForThePageAfterwards) {
    std::set<std::string> files;
    std::vector<std::string> runs;
    // The page appears in files only when the runner is called, so it can be found only by looking
    // after the run. The result is a failure on purpose: the page must be returned all the same.
    const TRunAndWait runner = [&](const TPreprocessorRun& run) {
        runs.push_back(run.Command + " | " + run.Document + " | " + run.WorkingDir);
        files.insert("/my site/a b.htm");
        return TRunResult{TRunOutcome::Failed, 2, {}};
    };
    const auto exists = [&files](const std::string& path) { return files.count(path) > 0; };

    const TPreprocessed done = RunPreprocessor("/my site/a b.HTT", kRules, runner, exists);
    EXPECT_EQ(runs, std::vector<std::string>{"htt | /my site/a b.HTT | /my site"});
    EXPECT_EQ(done.Command, "htt");
    // Run is dereferenced on the next line, so the test has to stop here if it is empty.
    ASSERT_TRUE(done.Run.has_value());
    EXPECT_EQ(done.Run->ExitCode, 2);
    EXPECT_EQ(done.Output, "/my site/a b.htm") << "a failed run still shows what is there";

    // Drops the run recorded above, so that the final check sees only runs started by the two
    // paths without a rule.
    runs.clear();
    for (const char* path : {"", "/site/a.html"}) {
        const TPreprocessed none = RunPreprocessor(path, kRules, runner, exists);
        EXPECT_FALSE(none.Run.has_value()) << path;
        EXPECT_FALSE(none.Output.has_value()) << path;
    }
    EXPECT_TRUE(runs.empty()) << "no rule, no run";
}

// The detail text follows a colon only when there is one: NotStarted with an empty detail ends
// after the command's name. The exit code is shown for Failed alone, and a finished run gives an
// empty string.
TEST(Preprocessor, StatusSaysWhatWentWrongAndNothingWhenAllWentWell) {
    const std::pair<TRunResult, const char*> cases[] = {
        {{TRunOutcome::Finished, 0, {}}, ""},
        {{TRunOutcome::NotStarted, 0, "нет такой программы"},
         "Не удалось запустить препроцессор «htt»: нет такой программы"},
        {{TRunOutcome::NotStarted, 0, {}}, "Не удалось запустить препроцессор «htt»"},
        {{TRunOutcome::Failed, 3, {}}, "Препроцессор «htt» завершился с ошибкой (код 3)"},
        {{TRunOutcome::Crashed, 0, {}}, "Препроцессор «htt» завершился аварийно"},
        {{TRunOutcome::TimedOut, 0, {}}, "Препроцессор «htt» ещё работает: показано то, что было готово"},
    };
    for (const auto& [result, text] : cases) EXPECT_EQ(PreprocessorStatusText(result, "htt"), text);
}

}  // namespace
}  // namespace tovu
