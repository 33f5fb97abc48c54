// What the settings dialog edits, and the rows its lists show.
#include "ToolsSettings.h"

namespace tovu {

namespace {

constexpr std::string_view kMaskPrefix = "*.";

}  // namespace

std::string RuleCaption(std::string_view maskField) { return std::string(kMaskPrefix) + std::string(maskField); }

std::string MaskField(std::string_view caption) {
    // Entries written by hand may lack the prefix; cutting two characters then would lose them.
    if (caption.starts_with(kMaskPrefix)) caption.remove_prefix(kMaskPrefix.size());
    return std::string(caption);
}

std::string DeleteRuleQuestion(std::string_view caption) {
    return "Вы отменяете предварительную обработку файлов '" + std::string(caption) + "'. Продолжить?";
}

std::string DeleteKeyQuestion(std::string_view shortcut) {
    return "Вы удаляете сочетание клавиш '" + std::string(shortcut) + "'. Продолжить?";
}

}  // namespace tovu
