# The Debian package, built by CPack from what `cmake --install` puts in place (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovu)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The changelog's newest entry names the maintainer (data/CMakeLists.txt).
set(CPACK_PACKAGE_CONTACT "${TOVU_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT TOVU_HOMEPAGE_URL STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TOVU_HOMEPAGE_URL}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML and CSS editor for first web pages")
# Lines of at most 79 characters, as the package's control file takes them.
set(CPACK_PACKAGE_DESCRIPTION
    "TOVU is an editor of HTML and CSS for learners who write their first web
pages by hand. Its interface is in Russian. Each file opens in a tab of its
own, with its markup in colour; menus insert tags, attributes, character
entities and CSS properties at the caret or around the selection; a browser
beside the text shows the page. Hot keys insert the user's own snippets, a
preprocessor per file extension can turn a page template into the page, and
pages are read and written in Windows-1251 or UTF-8.")

# The libraries come from what the program and the module are linked to; what they load by name
# is listed here: the fonts that stand in for "Courier New" and "Arial Black", and Qt's Russian
# texts for its own dialogs. Picture formats beyond Qt's own and the Wayland platform are welcome.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, qt6-wayland")

set(CPACK_STRIP_FILES ON)
# The module is the program's own, in a folder of its own: the linker's cache has no use for it.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_LDCONFIG OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Whatever the builder's umask, the folders of the package are rwxr-xr-x.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
