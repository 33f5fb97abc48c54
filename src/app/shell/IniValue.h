// The text a typed settings value takes in the INI file, where every value is text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "SettingsRegistry.h"

namespace tovu {

// A value read back from its text: Text holds a string or a binary value's bytes, Number an
// integer.
struct TIniValue {
    settings::TValueKind Kind = settings::TValueKind::None;
    std::string Text;
    std::int32_t Number = 0;
};

// The kind travels in front of the value: "str:" + text, "int:" + decimal, "bin:" + two
// lower-case hex digits a byte.
[[nodiscard]] std::string IniStringText(std::string_view value);
[[nodiscard]] std::string IniIntegerText(std::int32_t value);
[[nodiscard]] std::string IniBinaryText(std::string_view bytes);

// nullopt for text none of the three forms gives (a hand-edited or damaged value): such a value
// reads as no value of any kind.
[[nodiscard]] std::optional<TIniValue> ParseIniValue(std::string_view text);

}  // namespace tovu
