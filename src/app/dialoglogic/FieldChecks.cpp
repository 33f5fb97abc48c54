// The checks the rule and key editors make when they close with OK.
#include "FieldChecks.h"

namespace tovu {

namespace {

[[nodiscard]] bool IsBlankOrControl(char c) noexcept {
    // Bytes of UTF-8 sequences are 0x80 and above and never taken.
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
}

[[nodiscard]] bool HasBar(std::string_view text) noexcept { return text.find('|') != std::string_view::npos; }

}  // namespace

std::string TrimField(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::optional<TFieldError<TRuleField>> CheckRuleFields(TRuleFields& fields) {
    fields.Mask = TrimField(fields.Mask);
    // The list shows a rule as "*.htt": a mask typed that way would become "*.*.htt", which no
    // file has, so the rule would never run.
    std::string_view mask = fields.Mask;
    if (mask.starts_with("*."))
        mask.remove_prefix(2);
    else if (mask.starts_with('.'))
        mask.remove_prefix(1);
    fields.Mask = TrimField(mask);
    fields.Command = TrimField(fields.Command);
    fields.Description = TrimField(fields.Description);
    if (fields.Mask.empty()) return TFieldError<TRuleField>{TRuleField::Mask, kEmptyMaskMsg};
    if (HasBar(fields.Mask)) return TFieldError<TRuleField>{TRuleField::Mask, kBarInFieldMsg};
    if (fields.Command.empty()) return TFieldError<TRuleField>{TRuleField::Command, kEmptyCommandMsg};
    if (HasBar(fields.Command)) return TFieldError<TRuleField>{TRuleField::Command, kBarInFieldMsg};
    return std::nullopt;
}

std::optional<TFieldError<TMacroField>> CheckMacroFields(TMacroFields& fields) {
    fields.Key = TrimField(fields.Key);
    fields.Text = TrimField(fields.Text);
    if (fields.Key.empty()) return TFieldError<TMacroField>{TMacroField::Key, kEmptyKeyMsg};
    // Only the key's first character makes the shortcut.
    if (fields.Key.front() == '|') return TFieldError<TMacroField>{TMacroField::Key, kBarInFieldMsg};
    if (fields.Text.empty()) return TFieldError<TMacroField>{TMacroField::Text, kEmptyMacroMsg};
    return std::nullopt;
}

}  // namespace tovu
