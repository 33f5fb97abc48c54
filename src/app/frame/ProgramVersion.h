// The program's version and the project's address, as the build states them.
#pragma once

#include <string>
#include <string_view>

namespace tovu {

// The project's version from the build ("0.1"): the about box shows it, --version prints it.
[[nodiscard]] std::string_view ProgramVersion() noexcept;

// The project's address for the about box, as the build was told it (TOVU_HOMEPAGE_URL); empty
// when it was not.
[[nodiscard]] std::string_view ProgramHomePage() noexcept;

// What --version prints: the program's name and its version, in Russian ("TOVU, версия 0.1").
[[nodiscard]] std::string VersionText();

}  // namespace tovu
