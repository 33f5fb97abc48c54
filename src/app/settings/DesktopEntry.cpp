// The desktop entry that offers the program on HTML files.
#include "DesktopEntry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ztAtomicFile.h"

namespace settings {

namespace fs = std::filesystem;

// The folder is built as text only and need not exist: EnsureDesktopEntry creates it. Trailing
// slashes are dropped first, so "/data//" gives "/data/applications".
std::string DesktopApplicationsDir(const std::function<const char*(const char*)>& getEnv) {
    auto env = [&](const char* name) -> std::string {
        // An unset variable and an empty one both come back as an empty string, so the callers
        // below test only for that.
        const char* v = getEnv ? getEnv(name) : std::getenv(name);
        return v ? std::string(v) : std::string();
    };
    // A relative value is invalid under the XDG base-directory rules and is ignored.
    std::string data = env("XDG_DATA_HOME");
    if (data.empty() || data.front() != '/') {
        const std::string home = env("HOME");
        // Without an absolute home there is no folder to name; EnsureDesktopEntry answers the
        // empty result with NotWritten.
        if (home.empty() || home.front() != '/') return {};
        data = home + (home.back() == '/' ? "" : "/") + ".local/share";
    }
    while (data.size() > 1 && data.back() == '/') data.pop_back();
    // The loop above leaves a lone "/" standing, and adding another slash to it would give
    // "//applications".
    return data + (data == "/" ? "" : "/") + "applications";
}

// Two layers of escaping, applied in this order: first the quoting of the argument, then the
// escapes of the file's strings. So /a$b becomes "/a\$b" in quotes and then "/a\\$b" in the file,
// and one backslash in a path ends up as four. DesktopEntryProgram undoes the layers in reverse; a
// change here needs the same change there.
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
    // %f stands outside the quoted argument, since QuoteExecArgument would double its percent sign
    // and make it plain text.
    text += "Exec=" + QuoteExecArgument(programPath) + " %f\n";
    text += "MimeType=text/html;\n";
    text += "NoDisplay=true\n";
    text += "Terminal=false\n";
    return text;
}

namespace {

// A value of the file format with its string escapes undone.
std::string unescapeValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (const char c = value[++i]) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            default: out += c;
        }
    }
    return out;
}

// The first argument of an Exec value, as QuoteExecArgument quotes it or bare up to a blank.
std::string firstArgument(std::string_view exec) {
    std::string arg;
    std::size_t i = 0;
    if (!exec.empty() && exec[0] == '"') {
        // A missing closing quote is tolerated: the argument then runs to the end of the value.
        for (i = 1; i < exec.size() && exec[i] != '"'; ++i) {
            if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
            arg += exec[i];
        }
    } else {
        arg = std::string(exec.substr(0, exec.find(' ')));
    }
    std::string out;
    for (std::size_t k = 0; k < arg.size(); ++k) {
        out += arg[k];
        // Only a doubled percent sign shrinks to one: "50%%" gives "50%", while a single one, as
        // in "%f", stays.
        if (arg[k] == '%' && k + 1 < arg.size() && arg[k + 1] == '%') ++k;
    }
    return out;
}

std::optional<std::string> readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::string> DesktopEntryProgram(std::string_view entryText) {
    bool inEntry = false;
    std::size_t start = 0;
    while (start < entryText.size()) {
        std::size_t end = entryText.find('\n', start);
        if (end == std::string_view::npos) end = entryText.size();
        std::string_view line = entryText.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            // Other groups may have Exec lines of their own; they are passed over until this exact
            // heading comes.
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry || !line.starts_with("Exec")) continue;
        std::string_view rest = line.substr(4);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        // Rejects longer keys that merely begin with Exec, such as "ExecX=".
        if (rest.empty() || rest.front() != '=') continue;
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        // The first Exec line decides. The file's escapes must go before the quotes are read, or
        // the doubled backslashes would be taken for quoting.
        return firstArgument(unescapeValue(rest));
    }
    return std::nullopt;
}

TDesktopEntryResult EnsureDesktopEntry(const std::string& programPath, const std::string& applicationsDir,
                                       const std::string& installedEntry) {
    std::error_code ec;
    if (!installedEntry.empty() && fs::is_regular_file(installedEntry, ec)) return TDesktopEntryResult::Installed;
    if (applicationsDir.empty() || programPath.empty()) return TDesktopEntryResult::NotWritten;
    const std::string file = applicationsDir + "/" + std::string(kDesktopEntryFile);
    // The link itself is looked at, not its target, so a dangling link counts as present too.
    if (fs::exists(fs::symlink_status(file, ec))) {
        const std::optional<std::string> text = readText(file);
        const std::optional<std::string> program = text ? DesktopEntryProgram(*text) : std::nullopt;
        // An entry that cannot be read has no program here and is kept as well. Paths are compared
        // as text: an entry for /old/tovu is rewritten when /new/tovu runs.
        if (!program || *program == programPath) return TDesktopEntryResult::AlreadyPresent;
    }
    fs::create_directories(applicationsDir, ec);
    if (ec) return TDesktopEntryResult::NotWritten;
    return zt::ReplaceFileContents(file, DesktopEntryText(programPath)) ? TDesktopEntryResult::Written
                                                                        : TDesktopEntryResult::NotWritten;
}

}  // namespace settings
