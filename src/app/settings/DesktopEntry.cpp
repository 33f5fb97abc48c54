// The desktop entry that offers the program on HTML files.
#include "DesktopEntry.h"

#include <cstdlib>
#include <filesystem>

#include "ztAtomicFile.h"

namespace settings {

namespace fs = std::filesystem;

std::string DesktopApplicationsDir(const std::function<const char*(const char*)>& getEnv) {
    auto env = [&](const char* name) -> std::string {
        const char* v = getEnv ? getEnv(name) : std::getenv(name);
        return v ? std::string(v) : std::string();
    };
    // A relative value is invalid under the XDG base-directory rules and is ignored.
    std::string data = env("XDG_DATA_HOME");
    if (data.empty() || data.front() != '/') {
        const std::string home = env("HOME");
        if (home.empty() || home.front() != '/') return {};
        data = home + (home.back() == '/' ? "" : "/") + ".local/share";
    }
    while (data.size() > 1 && data.back() == '/') data.pop_back();
    return data + (data == "/" ? "" : "/") + "applications";
}

std::string QuoteExecArgument(std::string_view arg) {
    std::string quoted = "\"";
    for (const char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    // The value is itself a string of the file format, whose escapes come on top.
    std::string escaped;
    for (const char c : quoted) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\t': escaped += "\\t"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string DesktopEntryText(std::string_view programPath) {
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + std::string(kShellVerbCaption) + "\n";
    text += "Exec=" + QuoteExecArgument(programPath) + " %f\n";
    text += "MimeType=text/html;\n";
    text += "NoDisplay=true\n";
    text += "Terminal=false\n";
    return text;
}

TDesktopEntryResult EnsureDesktopEntry(const std::string& programPath, const std::string& applicationsDir) {
    if (applicationsDir.empty() || programPath.empty()) return TDesktopEntryResult::NotWritten;
    const std::string file = applicationsDir + "/" + std::string(kDesktopEntryFile);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file, ec))) return TDesktopEntryResult::AlreadyPresent;
    fs::create_directories(applicationsDir, ec);
    if (ec) return TDesktopEntryResult::NotWritten;
    return zt::WriteFileAtomically(file, DesktopEntryText(programPath)) ? TDesktopEntryResult::Written
                                                                        : TDesktopEntryResult::NotWritten;
}

}  // namespace settings
