// The preprocessor rules at work.
#include "Preprocessor.h"

#include "ztPaths.h"
#include "ztTextCase.h"

namespace tovu {

// Finds the first rule for a document's extension, runs its command through a callback from the
// caller and then looks for the resulting page. RunPreprocessor ties these steps together, and the
// run has to come before the page lookup because the run may be what creates the page. Nothing is
// kept between calls; PreprocessorStatusText words a result separately.
std::optional<settings::TRule> PreprocessorRuleFor(const std::vector<std::string>& rules, std::string_view path) {
    const std::string ext = zt::Utf8Lower(zt::FileExt(path));
    if (ext.empty()) return std::nullopt;
    // The mask is compared as a plain string, not as a pattern: a path ending in ".PHP" looks for
    // "*.php", and a rule for "*.*" would not match it.
    const std::string mask = "*" + ext;
    for (const std::string& entry : rules) {
        settings::TRule rule = settings::SplitRule(entry);
        if (rule.Mask == mask) return rule;
    }
    return std::nullopt;
}

std::optional<std::string> PreprocessorOutput(std::string_view path, const TFileExists& fileExists) {
    const std::string stem = zt::WithoutExt(path);
    for (const char* ext : {".htm", ".html"}) {
        std::string page = stem + ext;
        if (fileExists(page)) return page;
    }
    return std::nullopt;
}

TPreprocessed RunPreprocessor(const std::string& path, const std::vector<std::string>& rules,
                              const TRunAndWait& runAndWait, const TFileExists& fileExists) {
    TPreprocessed answer;
    if (path.empty()) return answer;
    const std::optional<settings::TRule> rule = PreprocessorRuleFor(rules, path);
    if (!rule) return answer;
    answer.Command = rule->Command;
    answer.Run = runAndWait({rule->Command, path, zt::FolderOf(path)});
    // Looked up whatever the outcome was, so a failed or timed-out run can still yield a page.
    answer.Output = PreprocessorOutput(path, fileExists);
    return answer;
}

std::string PreprocessorStatusText(const TRunResult& result, std::string_view command) {
    const std::string name = "Препроцессор «" + std::string(command) + "»";
    switch (result.Outcome) {
        case TRunOutcome::Finished: return {};
        case TRunOutcome::NotStarted:
            return "Не удалось запустить препроцессор «" + std::string(command) + "»" +
                   (result.Reason.empty() ? std::string() : ": " + result.Reason);
        case TRunOutcome::Failed: return name + " завершился с ошибкой (код " + std::to_string(result.ExitCode) + ")";
        case TRunOutcome::Crashed:
            return name + " завершился аварийно" + (result.Reason.empty() ? std::string() : ": " + result.Reason);
        case TRunOutcome::TimedOut: return name + " ещё работает: показано то, что было готово";
    }
    // Reached only if Outcome holds a value outside the enumeration.
    return {};
}

}  // namespace tovu
