# Where `cmake --install` and the package put the program's parts: the GNU folders (bin, lib,
# share) under the prefix, the web engine module in a folder of its own under lib.
include(GNUInstallDirs)

set(TOVU_APP_ID "ru.varen.tovu" CACHE STRING
    "The program's id: the name of its desktop entry, icon and software-centre data")
set(TOVU_HOMEPAGE_URL "" CACHE STRING
    "The project's address: a link in the about box, the package's home page, the screenshot's address")
set(TOVU_MODULE_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/tovu")
# Named after the package, as Debian wants it, not after the project (CMAKE_INSTALL_DOCDIR).
set(TOVU_DOC_INSTALL_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/tovu")

# The program finds its parts from its own folder, so the paths are relative to the program's:
# they hold for whatever prefix the install is given.
file(RELATIVE_PATH TOVU_MODULE_DIR_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${TOVU_MODULE_INSTALL_DIR}")
file(RELATIVE_PATH TOVU_DATA_DIR_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}")
