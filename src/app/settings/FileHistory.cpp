// The recent-files list.
#include "FileHistory.h"

#include <filesystem>
#include <vector>

#include "SettingsKeys.h"
#include "SplitEntries.h"
#include "ztPaths.h"

namespace settings {

namespace {

// A caption's path: from its fourth character on, at most 999 characters.
std::string pathOf(std::string_view caption) { return caption.size() > 3 ? Utf8Prefix(caption.substr(3), 999) : std::string(); }

std::string captionFor(int n, std::string_view rest) { return "&" + std::to_string(n) + std::string(rest); }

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
}

void TFileHistory::Load(const TSettingsRegistry& reg, const TFileExists& fileExists) {
    int next = 1;
    std::vector<std::string> taken;
    for (int k = 1; k <= SlotCount; ++k) {
        const std::string name = std::string(kHistoryValuePrefix) + std::to_string(k);
        std::optional<std::string> v;
        try {
            // A missing value reads as empty and names no file; one of another kind is a failed read.
            v = reg.ValueKind(name) == TValueKind::None ? std::string() : reg.ReadString(name);
        } catch (...) {
            break;
        }
        if (!v) break;
        const std::string path = pathOf(*v);
        const std::size_t blank = v->find(' ');
        const std::string shown = blank == std::string::npos ? *v : v->substr(blank);
        if (!fileExists(path)) continue;
        // Two spellings of one file (a link, "..") are one entry; on Linux letter case makes
        // another file, so it does not count here.
        bool repeated = false;
        for (const std::string& t : taken) repeated = repeated || zt::SamePath(t, path);
        if (repeated) continue;
        slots_[static_cast<std::size_t>(next - 1)] = {captionFor(next, shown), true};
        ++next;
        taken.push_back(path);
        separator_ = true;
    }
}

void TFileHistory::Save(TSettingsRegistry& reg) const {
    for (int n = 1; n <= SlotCount && Slot(n).Visible; ++n)
        reg.WriteString(std::string(kHistoryValuePrefix) + std::to_string(n), Slot(n).Caption);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::string FileNotFoundMessage(const std::string& path) { return "Не удалось найти файл ''" + path + "''."; }

void FileName5Click(TFileHistory& history, int slot, const TFileHistory::TFileExists& fileExists,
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
