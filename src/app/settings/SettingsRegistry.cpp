// The store the settings live in: the reads and writes every store shares.
#include "SettingsRegistry.h"

namespace settings {

std::optional<bool> TSettingsRegistry::ReadBool(std::string_view name) const {
    const std::optional<std::int32_t> n = ReadInteger(name);
    if (!n) return std::nullopt;
    return *n != 0;
}

}  // namespace settings
