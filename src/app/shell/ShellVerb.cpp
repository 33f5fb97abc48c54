// Offering the program on HTML files.
#include "ShellVerb.h"

#include <QCoreApplication>
#include <QFile>

#include "InstallLayout.h"

namespace tovu {

// Needs the QCoreApplication to exist, since both paths come from it. They are passed on as bytes
// in the file system's encoding, and EnsureDesktopEntry's result is returned unchanged.
settings::TDesktopEntryResult RegisterShellVerb() {
    const std::string program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const std::string programFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    return settings::EnsureDesktopEntry(program, settings::DesktopApplicationsDir(),
                                        InstalledDesktopEntry(programFolder));
}

}  // namespace tovu
