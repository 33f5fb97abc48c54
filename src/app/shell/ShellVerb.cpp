// Offering the program on HTML files.
#include "ShellVerb.h"

#include <QCoreApplication>

namespace tovu {

settings::TDesktopEntryResult RegisterShellVerb() {
    const std::string folder = settings::DesktopApplicationsDir();
    if (folder.empty()) return settings::TDesktopEntryResult::NotWritten;
    return settings::EnsureDesktopEntry(QCoreApplication::applicationFilePath().toStdString(), folder);
}

}  // namespace tovu
