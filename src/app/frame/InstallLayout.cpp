// Where an installation puts the program's parts, seen from the folder of the program's file.
#include "InstallLayout.h"

#if !defined(TOVU_APP_ID) || !defined(TOVU_MODULE_DIR_FROM_BIN) || !defined(TOVU_DATA_DIR_FROM_BIN)
#error "the build defines TOVU_APP_ID, TOVU_MODULE_DIR_FROM_BIN and TOVU_DATA_DIR_FROM_BIN"
#endif

namespace tovu {

namespace {

std::string below(std::string_view folder, std::string_view relative) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') path += '/';
    return path + std::string(relative);
}

}  // namespace

std::string_view AppId() noexcept { return TOVU_APP_ID; }

std::string InstalledModuleFolder(std::string_view programFolder) {
    return below(programFolder, TOVU_MODULE_DIR_FROM_BIN);
}

std::string InstalledDesktopEntry(std::string_view programFolder) {
    return below(programFolder, TOVU_DATA_DIR_FROM_BIN "/applications/" TOVU_APP_ID ".desktop");
}

}  // namespace tovu
