// The recent-files list: five menu slots, newest first, read at start and written at exit.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "SettingsRegistry.h"

namespace settings {

class TFileHistory {
public:
    static constexpr int SlotCount = 5;
    using TFileExists = std::function<bool(const std::string& path)>;

    // What a menu item shows: "&" + digit + " " + path, and whether it is shown.
    struct TSlot {
        std::string Caption;
        bool Visible = false;
        friend bool operator==(const TSlot&, const TSlot&) = default;
    };

    // Slot n, 1 to 5 from the top.
    [[nodiscard]] const TSlot& Slot(int n) const { return slots_.at(static_cast<std::size_t>(n - 1)); }
    // The slot's path: its caption from the fourth character on, at most 999 characters.
    [[nodiscard]] std::string Path(int n) const;
    // The separator above the slots, shown once the list has had an entry.
    [[nodiscard]] bool SeparatorVisible() const noexcept { return separator_; }
    // The paths of the visible slots, top first.
    [[nodiscard]] std::vector<std::string> Paths() const;

    // After every open and save: path moves to or enters slot 1 (an exact match, letter case
    // counting, moves; a new path pushes the rest down and the fifth drops out).
    void AddToHistory(const std::string& path);

    // Fills the slots from the open "FileHistory" key: entries whose files are gone and entries
    // naming a file already taken are dropped, the rest close up and are numbered anew. A value
    // is a caption ("&2 /a.html") or, without the "&N " in front, a plain path. A value that
    // cannot be read ends the reading.
    void Load(const TSettingsRegistry& reg, const TFileExists& fileExists);
    // Writes the list into the open key, top first, merged with what the key holds now (Merged),
    // so that another instance's files, written since this one started, are kept.
    void Save(TSettingsRegistry& reg) const;
    // The paths to write over a stored list: those opened or saved during this run, as the slots
    // order them, then the stored ones, then the slots' others; each file once, at most five.
    [[nodiscard]] std::vector<std::string> Merged(const std::vector<std::string>& stored) const;

private:
    std::array<TSlot, SlotCount> slots_{};
    bool separator_ = false;
    // Every path AddToHistory was given during this run.
    std::vector<std::string> added_;
};

// The click on slot n: an existing file is opened (openFile: OpenFile and UpdateCaption) and put
// at the top even when it was already open; a missing one gives the error box and the list stays.
void OpenRecentFile(TFileHistory& history, int slot, const TFileHistory::TFileExists& fileExists,
                    const std::function<void(const std::string& path)>& openFile,
                    const std::function<void(const std::string& message)>& showError);

// "Не удалось найти файл ''" + path + "''."
[[nodiscard]] std::string FileNotFoundMessage(const std::string& path);

// The file exists (whatever its kind).
[[nodiscard]] bool FileExists(const std::string& path);

}  // namespace settings
