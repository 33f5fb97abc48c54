// Where a registry-style key and value live in the INI file: a key is a group ("Software/Varen/
// Tovu/2.0/Parameters"), a value a name inside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovu {

// The full path of path ("Software\\Varen\\..."): with a leading backslash from the root, without
// from the key at current. Empty parts are dropped; the root is the empty path.
[[nodiscard]] std::string ResolveKeyPath(std::string_view current, std::string_view path);

// The group of a resolved key path: its parts escaped and joined by "/".
[[nodiscard]] std::string IniGroup(std::string_view keyPath);

// A value name as it stands in its group. "/" and "\\" would open groups of their own, so they
// are escaped ("%2F", "%5C"), and "%" with them ("%25"); the empty name, the key's default value,
// is kDefaultValueEntry.
[[nodiscard]] std::string IniEntryName(std::string_view valueName);
// The value name of an entry of a group; nullopt for kKeyEntry and anything escaping did not
// make.
[[nodiscard]] std::optional<std::string> ValueNameOfEntry(std::string_view entry);

// A "%" that is not one of the three escapes never comes from a name, so these two are free.
// Each key the program creates holds kKeyEntry: a group with no entries would not be in the
// file, and an empty key ("Preprocessors" with no rules) must stay.
inline constexpr std::string_view kKeyEntry = "%key";
inline constexpr std::string_view kDefaultValueEntry = "%default";

}  // namespace tovu
