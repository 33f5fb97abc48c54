// The program's version and the project's address, as the build states them.
#include "ProgramVersion.h"

#ifndef TOVU_VERSION
#error "the build defines TOVU_VERSION"
#endif
#ifndef TOVU_HOMEPAGE_URL
#define TOVU_HOMEPAGE_URL ""
#endif

namespace tovu {

std::string_view ProgramVersion() noexcept { return TOVU_VERSION; }

std::string_view ProgramHomePage() noexcept { return TOVU_HOMEPAGE_URL; }

std::string VersionText() { return "TOVU, версия " + std::string(ProgramVersion()); }

}  // namespace tovu
