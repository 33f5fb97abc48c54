// The desktop entry that offers the program on HTML files, in place of the shell verb.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

inline constexpr std::string_view kDesktopEntryFile = "tovu.desktop";
inline constexpr std::string_view kShellVerbCaption = "Редактировать в TOVU";

// Where the user's desktop entries live: $XDG_DATA_HOME/applications, or
// $HOME/.local/share/applications when XDG_DATA_HOME is unset, empty or not absolute; empty
// when neither is known. getEnv reads the environment (std::getenv by default).
[[nodiscard]] std::string DesktopApplicationsDir(const std::function<const char*(const char*)>& getEnv = {});

// One argument of an Exec line, quoted as the freedesktop.org entry format asks: in double quotes,
// with '"', '`', '$' and '\' escaped by a backslash, '%' doubled, and then the string escapes of
// the file format ("\\", "\n", "\t", "\r") applied.
[[nodiscard]] std::string QuoteExecArgument(std::string_view arg);

// The entry's text: an application hidden from menus, named kShellVerbCaption, for text/html,
// running the program with the chosen file (%f).
[[nodiscard]] std::string DesktopEntryText(std::string_view programPath);

// The program the entry's Exec line runs (its first argument, unquoted and unescaped); nullopt
// when the entry has no Exec line in its [Desktop Entry] group.
[[nodiscard]] std::optional<std::string> DesktopEntryProgram(std::string_view entryText);

enum class TDesktopEntryResult { Written, AlreadyPresent, NotWritten, Installed };

// Writes kDesktopEntryFile into applicationsDir (creating the folder) when it is not there, or
// when its Exec line runs another program (one written from a build folder that has moved since);
// an entry that runs this program, or has no Exec line, is left alone. A folder or file the user
// may not write gives NotWritten, which is no error: the next start tries again.
// installedEntry names the entry the program's installation brings: when that file is there, the
// installation offers the program already and nothing is written (Installed). A program run from
// its build folder has none.
TDesktopEntryResult EnsureDesktopEntry(const std::string& programPath, const std::string& applicationsDir,
                                       const std::string& installedEntry = {});

}  // namespace settings
