// The recent-files list.
#include "FileHistory.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "SettingsKeys.h"
#include "SplitEntries.h"
#include "ztPaths.h"

namespace settings {

namespace {

// A caption's path: from its fourth character on, at most 999 characters.
std::string pathOf(std::string_view caption) {
    return caption.size() > 3 ? Utf8Prefix(caption.substr(3), 999) : std::string();
}

std::string captionFor(int n, std::string_view rest) { return "&" + std::to_string(n) + std::string(rest); }

// The path a stored value names: a caption's path ("&2 /a b.html"), or the whole value when it
// has no "&N " in front (a plain path, as a hand-edited file may hold).
std::string storedPath(std::string_view value) {
    const bool caption = value.size() >= 3 && value[0] == '&' && value[1] >= '0' && value[1] <= '9' && value[2] == ' ';
    return Utf8Prefix(caption ? value.substr(3) : value, 999);
}

// The stored values read as far as they can be: a value of another kind, or one the store fails
// to read, ends the list; a missing one names no file.
std::vector<std::string> storedPaths(const TSettingsRegistry& reg) {
    std::vector<std::string> paths;
    for (int k = 1; k <= TFileHistory::SlotCount; ++k) {
        const std::string name = std::string(kHistoryValuePrefix) + std::to_string(k);
        try {
            if (reg.ValueKind(name) == TValueKind::None) {
                paths.emplace_back();
                continue;
            }
            const std::optional<std::string> v = reg.ReadString(name);
            if (!v) break;
            paths.push_back(storedPath(*v));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tovu: recent file %s could not be read: %s\n", name.c_str(), error.what());
            break;
        }
    }
    return paths;
}

bool contains(const std::vector<std::string>& paths, const std::string& path) {
    for (const std::string& p : paths)
        if (p == path || zt::SamePath(p, path)) return true;
    return false;
}

// The caption with its digit made n ("&3 /a" -> "&2 /a").
std::string renumbered(const std::string& caption, int n) {
    std::string c = caption;
    if (c.size() >= 2 && c[0] == '&') c[1] = static_cast<char>('0' + n);
    return c;
}

}  // namespace

std::string TFileHistory::Path(int n) const { return pathOf(Slot(n).Caption); }

std::vector<std::string> TFileHistory::Paths() const {
    std::vector<std::string> paths;
    for (int n = 1; n <= SlotCount && Slot(n).Visible; ++n) paths.push_back(Path(n));
    return paths;
}

void TFileHistory::AddToHistory(const std::string& path) {
    int found = 0;
    for (int n = 1; n <= SlotCount && !found; ++n)
        if (Slot(n).Visible && Path(n) == path) found = n;
    auto& s = slots_;
    if (found) {
        for (int j = found; j >= 2; --j) s[j - 1].Caption = renumbered(s[j - 2].Caption, j);
    } else {
        separator_ = true;
        for (int j = SlotCount; j >= 2; --j) s[j - 1] = {renumbered(s[j - 2].Caption, j), s[j - 2].Visible};
        s[0].Visible = true;
    }
    s[0].Caption = captionFor(1, " " + path);
    if (std::find(added_.begin(), added_.end(), path) == added_.end()) added_.push_back(path);
}

void TFileHistory::Load(const TSettingsRegistry& reg, const TFileExists& fileExists) {
    int next = 1;
    std::vector<std::string> taken;
    // The path checked is the path shown and opened, so the list reads back the same at every
    // start.
    for (const std::string& path : storedPaths(reg)) {
        if (!fileExists(path)) continue;
        // Two spellings of one file (a link, "..") are one entry; on Linux letter case makes
        // another file, so it does not count here.
        if (contains(taken, path)) continue;
        slots_[static_cast<std::size_t>(next - 1)] = {captionFor(next, " " + path), true};
        ++next;
        taken.push_back(path);
        separator_ = true;
    }
}

std::vector<std::string> TFileHistory::Merged(const std::vector<std::string>& stored) const {
    const std::vector<std::string> own = Paths();
    std::vector<std::string> merged;
    auto take = [&](const std::string& path) {
        if (!path.empty() && merged.size() < SlotCount && !contains(merged, path)) merged.push_back(path);
    };
    for (const std::string& path : own)
        if (std::find(added_.begin(), added_.end(), path) != added_.end()) take(path);
    for (const std::string& path : stored) take(path);
    for (const std::string& path : own) take(path);
    return merged;
}

void TFileHistory::Save(TSettingsRegistry& reg) const {
    const std::vector<std::string> paths = Merged(storedPaths(reg));
    for (std::size_t i = 0; i < paths.size(); ++i)
        reg.WriteString(std::string(kHistoryValuePrefix) + std::to_string(i + 1),
                        captionFor(static_cast<int>(i) + 1, " " + paths[i]));
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::string FileNotFoundMessage(const std::string& path) { return "Не удалось найти файл ''" + path + "''."; }

void OpenRecentFile(TFileHistory& history, int slot, const TFileHistory::TFileExists& fileExists,
                    const std::function<void(const std::string& path)>& openFile,
                    const std::function<void(const std::string& message)>& showError) {
    if (slot < 1 || slot > TFileHistory::SlotCount || !history.Slot(slot).Visible) return;
    const std::string path = history.Path(slot);
    if (fileExists(path)) {
        if (openFile) openFile(path);
        history.AddToHistory(path);
    } else if (showError) {
        showError(FileNotFoundMessage(path));
    }
}

}  // namespace settings
