// The preprocessor rules at work: which rule a document takes, how its program is run, which page
// it leaves behind and what the browser's status bar says about the run.
#pragma once

#include "SplitEntries.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovu {

// A preprocessor may run this long before the window goes on without it; it is never stopped.
inline constexpr int kPreprocessorTimeoutMs = 5000;

// The first rule whose mask is "*" followed by the extension of path (from its last dot), both
// compared in lower case. None for a path without an extension or without a matching rule.
[[nodiscard]] std::optional<settings::TRule> PreprocessorRuleFor(const std::vector<std::string>& rules,
                                                                 std::string_view path);

// A run of a rule's command on one document, in the document's folder. The command is split into
// the program and its arguments, and the document's path follows as one more argument: no shell
// ever sees the path.
struct TPreprocessorRun {
    std::string Command;
    std::string Document;
    std::string WorkingDir;
};

enum class TRunOutcome {
    Finished,    // ended with exit code 0
    NotStarted,  // no program to start, or it could not be started
    Failed,      // ended with another exit code
    Crashed,     // killed by a signal
    TimedOut,    // still running when the time ran out; it goes on by itself
};

struct TRunResult {
    TRunOutcome Outcome = TRunOutcome::Finished;
    int ExitCode = 0;
    // Why it could not be started or how it ended, in the words of the system (may be empty).
    std::string Reason;
};

using TRunAndWait = std::function<TRunResult(const TPreprocessorRun& run)>;
using TFileExists = std::function<bool(const std::string& path)>;

// The page a preprocessor leaves beside path: path with the extension ".htm" when that file
// exists, otherwise with ".html" when that exists, otherwise none.
[[nodiscard]] std::optional<std::string> PreprocessorOutput(std::string_view path, const TFileExists& fileExists);

struct TPreprocessed {
    // The rule's page, when one is there after the run (maybe left by an earlier run).
    std::optional<std::string> Output;
    // How the run went; none when path takes no rule.
    std::optional<TRunResult> Run;
    std::string Command;
};

// Runs the rule of path's extension on path, if it has one, and looks for its page; an empty
// path takes no rule.
[[nodiscard]] TPreprocessed RunPreprocessor(const std::string& path, const std::vector<std::string>& rules,
                                            const TRunAndWait& runAndWait, const TFileExists& fileExists);

// What the browser's status bar says after a run of command: empty when it went well, otherwise
// in Russian that the program could not be started, ended with an error or is still at work.
[[nodiscard]] std::string PreprocessorStatusText(const TRunResult& result, std::string_view command);

}  // namespace tovu
