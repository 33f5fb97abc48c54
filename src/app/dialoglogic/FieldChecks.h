// The checks the rule and key editors make when they close with OK: the fields trimmed, then the
// first field that may not stay as it is, with the error the user is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovu {

inline constexpr std::string_view kEmptyMaskMsg =
    "Расширение имени файла не может быть пустым! Например, введите 'htt', чтобы обрабатывать файлы с "
    "расширением 'htt'.";
inline constexpr std::string_view kEmptyCommandMsg =
    "Командная строка не может быть пустой! Например, введите 'htt', чтобы указанные файлы обрабатывались "
    "программой 'htt.exe'.";
inline constexpr std::string_view kEmptyKeyMsg = "Поле 'Клавиша' нельзя оставлять пустым.";
inline constexpr std::string_view kEmptyMacroMsg =
    "Командная строка не может быть пустой! Например, введите '<code>#8#7</code>'.";
// The bar separates the parts of a stored entry: in the mask, the command or the key it would
// split the entry in the wrong place and change the rule or the macro.
inline constexpr std::string_view kBarInFieldMsg = "Символ '|' в этом поле недопустим.";

// Spaces and control characters taken from both ends.
[[nodiscard]] std::string TrimField(std::string_view text);

// What a field failed on: which field takes the focus, and the message.
template <typename Field>
struct TFieldError {
    Field Which;
    std::string_view Message;
};

// The rule editor's fields.
struct TRuleFields {
    std::string Mask;
    std::string Command;
    std::string Description;
};
enum class TRuleField { Mask, Command };

// Trims the three fields in place, and the mask of a leading "*." or "." (the extension is what
// it holds), then finds the first that fails: an empty or barred mask, else an empty or barred
// command. The description may be empty.
[[nodiscard]] std::optional<TFieldError<TRuleField>> CheckRuleFields(TRuleFields& fields);

// The key editor's fields.
struct TMacroFields {
    std::string Key;
    std::string Text;
};
enum class TMacroField { Key, Text };

// Trims both fields in place (a macro text never begins or ends with blanks), then finds the
// first that fails: an empty key or one that is the bar, else an empty text.
[[nodiscard]] std::optional<TFieldError<TMacroField>> CheckMacroFields(TMacroFields& fields);

}  // namespace tovu
