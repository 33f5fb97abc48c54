// Where an installation puts the program's parts, seen from the folder of the program's file.
#pragma once

#include <string>
#include <string_view>

namespace tovu {

// The program's own id, which names its desktop entry, icon and software-centre data
// ("ru.varen.tovu"; the build may be given another).
[[nodiscard]] std::string_view AppId() noexcept;

// The folder an installation puts the browser engine module in, for a program whose file lies
// in programFolder (".../bin" gives ".../bin/../lib/tovu" for a usual layout). The path is the
// installation's own, relative to the program, so it holds for any prefix the install was given.
[[nodiscard]] std::string InstalledModuleFolder(std::string_view programFolder);

// The desktop entry an installation puts in the applications menu, for a program whose file
// lies in programFolder (".../bin/../share/applications/ru.varen.tovu.desktop").
[[nodiscard]] std::string InstalledDesktopEntry(std::string_view programFolder);

}  // namespace tovu
