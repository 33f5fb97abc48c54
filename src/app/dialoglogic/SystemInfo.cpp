// What the about box tells about the program and the system.
#include "SystemInfo.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace tovu {

namespace {

// Gathers the about box's system figures and words its lines. ReadSystemInfo loads each file whole
// through ReadText, and the values are then picked out of the text line by line. What can't be
// read or found travels on as nullopt or an empty string, and the line builders put fixed words in
// its place. The parsers and line builders open no file and share no state, so each works on its
// arguments alone.
constexpr std::string_view kUnknown = "unknown";

[[nodiscard]] std::string_view TrimBlanks(std::string_view text) noexcept {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// A value of an os-release line: double quotes take the escapes \\ \" \$ \`, single quotes none.
[[nodiscard]] std::string Unquote(std::string_view value) {
    value = TrimBlanks(value);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return std::string(value.substr(1, value.size() - 2));
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    value = value.substr(1, value.size() - 2);
    constexpr std::string_view kEscaped = "\\\"$`";
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Skipping the backslash lets the next line append the character it protects: a\$b gives
        // a$b. Before any other character, or at the very end, the backslash is kept, so a\nb
        // stays four characters.
        if (value[i] == '\\' && i + 1 < value.size() && kEscaped.find(value[i + 1]) != std::string_view::npos) ++i;
        text += value[i];
    }
    return text;
}

// The value of key in a text of "KEY=value" lines; nullopt when no line sets it.
[[nodiscard]] std::optional<std::string> OsReleaseValue(std::string_view text, std::string_view key) {
    std::optional<std::string> found;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = TrimBlanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The first equals sign ends the key, so later ones stay in the value. The whole key is
        // compared, which keeps NAME from matching a PRETTY_NAME line.
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
        // As in a shell, a later line sets the value again.
        if (line.substr(0, equals) == key) found = Unquote(line.substr(equals + 1));
    }
    return found;
}

// The figure of a "Name:   1234 kB" line.
[[nodiscard]] std::optional<std::uint64_t> MemInfoValue(std::string_view text, std::string_view name) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The colon must follow the name at once, so a longer field name that begins the same way
        // is passed over.
        if (!line.starts_with(name) || line.size() == name.size() || line[name.size()] != ':') continue;
        line = TrimBlanks(line.substr(name.size() + 1));
        std::uint64_t value = 0;
        // from_chars skips no blanks, hence the trim before it, and stops at the first non-digit:
        // "1234 kB" gives 1234. With no digits, or a figure too large, the search ends in nullopt.
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || rest == line.data()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

[[nodiscard]] std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // Copying to the end of the stream needs no file size, which files under /proc report as 0. An
    // empty file gives an empty string, not nullopt.
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

std::string OsReleaseName(std::string_view osRelease) {
    for (const std::string_view key : {"PRETTY_NAME", "NAME"}) {
        if (std::optional<std::string> value = OsReleaseValue(osRelease, key); value && !value->empty()) return *value;
    }
    return "Linux";
}

std::optional<std::uint64_t> AvailableMemoryKb(std::string_view meminfo) {
    if (const std::optional<std::uint64_t> available = MemInfoValue(meminfo, "MemAvailable")) return available;
    return MemInfoValue(meminfo, "MemFree");
}

std::string VersionLine(std::string_view version) {
    return "Версия " + std::string(version.empty() ? kUnknown : version);
}

std::string SystemLine(const TSystemInfo& info) {
    const std::string_view release = info.KernelRelease.empty() ? kUnknown : info.KernelRelease;
    return info.Name + " (Build " + std::string(release) + ")";
}

std::string EngineLine(std::string_view engine) {
    if (engine.empty()) return "Браузер: модуль веб-просмотра не загружается";
    return "Браузер: " + std::string(engine);
}

std::string MemoryLine(const TSystemInfo& info) {
    if (!info.AvailableKb) return "Свободная память неизвестна";
    return "Свободная память " + std::to_string(*info.AvailableKb) + " Кб";
}

TSystemInfo ReadSystemInfo(const TSystemFiles& files) {
    TSystemInfo info;
    std::optional<std::string> osRelease;
    for (const std::string& path : files.OsRelease) {
        // The first readable file ends the search even when it sets no name; the name is then
        // "Linux".
        if ((osRelease = ReadText(path))) break;
    }
    info.Name = OsReleaseName(osRelease.value_or(std::string()));
    if (const std::optional<std::string> release = ReadText(files.KernelRelease))
        info.KernelRelease = std::string(TrimBlanks(release->substr(0, release->find('\n'))));
    if (const std::optional<std::string> meminfo = ReadText(files.MemInfo))
        info.AvailableKb = AvailableMemoryKb(*meminfo);
    return info;
}

}  // namespace tovu
